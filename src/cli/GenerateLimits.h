#pragma once

#include "model/Limits.h"

namespace zelvorn::cli {

// --count: systems in one batch.
inline constexpr TLimits CountLimits{1, 1000000};

// --jobs: from one thread to more than any machine that runs the tool has cores.
inline constexpr TLimits JobsLimits{1, 256};

// One thread per core, as far as JobsLimits allows.
int defaultJobs();

} // namespace zelvorn::cli
