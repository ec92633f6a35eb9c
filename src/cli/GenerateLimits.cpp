#include "GenerateLimits.h"

#include <sched.h>

#include <thread>

namespace zelvorn::cli {

// The cores this process may run on, asked of the scheduler: the usual way
// (std::thread::hardware_concurrency) reads a file under /sys, which costs
// `generate` more than making a small system.
int defaultJobs() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return JobsLimits.clamp(CPU_COUNT(&cores));
    return JobsLimits.clamp(std::thread::hardware_concurrency());
}

} // namespace zelvorn::cli
