#pragma once

#include "Result.h"
#include "Settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvorn {

// Everything that decides a generated system: the settings and the seed of
// the random source. Written as <W>x<H>-<M>-<C><R>[c][r]-<SEED>, for example
// 99x99-49-R9cr-1234567: grid width x height, minimal steps to the CPU, the
// security code's letter (B, G, O, R) and rating, "c" when node codes drift,
// "r" when node ratings drift, then the seed in decimal.
struct TSystemCode {
    TSettings Settings;
    uint32_t Seed = 0;

    bool operator==(const TSystemCode&) const = default;
};

// The code of the system that `settings` and `seed` give; nothing when a
// setting lies outside what the Preferences allow, which only a file brings.
std::optional<std::string> formatSystemCode(const TSettings& settings, uint32_t seed);

// Reads a code in any letter case, with blanks around it; every field is held
// to the limits of the Preferences. A refusal names the field at fault and the
// values it takes.
TResult<TSystemCode, std::string> readSystemCode(std::string_view text);

} // namespace zelvorn
