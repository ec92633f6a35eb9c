#pragma once

#include "model/GenerationResult.h"
#include "model/Settings.h"

#include <cstdint>
#include <string>

namespace zelvorn::cli {

// What `generate` prints for one system made: its completion line, then the
// code that makes it again when the settings fit in one.
std::string generatedText(const TGenerationResult& result, const TSettings& settings,
                          uint32_t seed);

// The line on stderr for a run that gave no system.
std::string notGeneratedText(const TGenerationResult& result, const TSettings& settings);

} // namespace zelvorn::cli
