#pragma once

#include "model/Settings.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

namespace zelvorn::cli {

// `zelvorn-cli generate` when it saves nothing: settings, seed, count and jobs.
// The tool runs it without loading Qt, which costs more than making a few
// hundred small systems.
struct TQuickGenerate {
    TSettings Settings;
    std::optional<uint32_t> Seed; // none: take one from the clock and print it
    int Count = 1;
    int Jobs = 1;
};

// The arguments after the command word, when each is a setting, --seed,
// --count, --jobs or --system-code given once with a plainly valid value. Any
// other command line (saving files, --like, --help, a value to refuse) gives
// none: the full command reads it and says what is wrong. What it does give,
// the full command would read the same.
std::optional<TQuickGenerate> readQuickGenerate(std::span<const std::string_view> arguments);

// Makes the systems as the full command does and prints the same lines: the
// completion and the system code of each to `out`, in seed order; the first
// failure to `err`, which ends the run. Returns the exit status.
int runQuickGenerate(const TQuickGenerate& request, std::FILE* out, std::FILE* err);

} // namespace zelvorn::cli
