#include "GeneratedText.h"

#include "model/SystemCode.h"

#include <optional>

namespace zelvorn::cli {

std::string generatedText(const TGenerationResult& result, const TSettings& settings,
                          uint32_t seed) {
    std::string text = completionMessage(result) + "\n";
    // Settings from a file may lie outside what a code can carry.
    if (const std::optional<std::string> code = formatSystemCode(settings, seed))
        text += "System code: " + *code + "\n";
    return text;
}

std::string notGeneratedText(const TGenerationResult& result, const TSettings& settings) {
    return "zelvorn-cli generate: " + failureMessage(result, settings) + "\n";
}

} // namespace zelvorn::cli
