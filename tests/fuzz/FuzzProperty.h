#pragma once

#include <cstdio>
#include <cstdlib>

namespace zelvorn::fuzz {

// Stops the run loudly on a broken property; the fuzzer keeps the input.
[[noreturn]] inline void fail(const char* property) {
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

} // namespace zelvorn::fuzz
