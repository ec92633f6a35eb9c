/*
 * Converts between a description language and its two-letter code; matching is exact, so "EN" or
 * an empty string yields no language.
 */
#include "DescriptionLanguage.h"

namespace zelvorn {

const char* descriptionLanguageCode(TDescriptionLanguage language) {
    return language == TDescriptionLanguage::English ? "en" : "es";
}

std::optional<TDescriptionLanguage> descriptionLanguageFromCode(std::string_view code) {
    if (code == "es")
        return TDescriptionLanguage::Spanish;
    if (code == "en")
        return TDescriptionLanguage::English;
    return std::nullopt;
}

} // namespace zelvorn
