#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace zelvorn {

// Texts live in the cells and files as Windows-1252 bytes; these convert at the
// edges (window, tool output). Not Latin-1: 0x80..0x9F differ (0x80 is the euro sign).
QString fromWindows1252(std::string_view bytes);

// Characters the code page cannot hold become '?'.
std::string toWindows1252(const QString& text);

} // namespace zelvorn
