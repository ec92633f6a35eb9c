#include "GenerateLimits.h"

#include <thread>

namespace zelvorn::cli {

int defaultJobs() {
    return JobsLimits.clamp(std::thread::hardware_concurrency());
}

} // namespace zelvorn::cli
