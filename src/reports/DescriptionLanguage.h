#pragma once

#include <optional>
#include <string_view>

namespace zelvorn {

// The language the system description is written in. Spanish is the one the
// program has always written; English states the same facts line for line.
enum class TDescriptionLanguage { Spanish, English };

// "es" or "en", as the tool's --language and the remembered choice spell it.
const char* descriptionLanguageCode(TDescriptionLanguage language);
std::optional<TDescriptionLanguage> descriptionLanguageFromCode(std::string_view code);

} // namespace zelvorn
