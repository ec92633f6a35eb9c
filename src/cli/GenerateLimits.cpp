#include "GenerateLimits.h"

#include <sched.h>

#include <thread>

namespace zelvorn::cli {

// The cores this process may run on, as the scheduler has them: fewer than the
// machine's under taskset or a container's CPU set.
int defaultJobs() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return JobsLimits.clamp(CPU_COUNT(&cores));
    return JobsLimits.clamp(std::thread::hardware_concurrency());
}

} // namespace zelvorn::cli
