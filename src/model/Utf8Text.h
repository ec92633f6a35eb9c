#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace zelvorn {

// The characters of `text` when it is sound UTF-8 (no overlong forms, no
// surrogates, nothing past U+10FFFF); nothing otherwise.
std::optional<size_t> utf8Characters(std::string_view text);

// True when sound UTF-8 `text` holds a control character (C0, DEL or C1), which
// would break a line of a log, a file or a recap apart.
bool holdsControlCharacter(std::string_view text);

} // namespace zelvorn
