#pragma once

#include <QString>

namespace zelvorn {

// What "MiniHelp" and "About" show.
QString MiniHelpText();
QString AboutText();

} // namespace zelvorn
