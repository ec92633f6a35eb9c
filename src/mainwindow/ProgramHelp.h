#pragma once

#include <QString>

namespace zelvorn {

// What "MiniHelp" and "About" show.
QString miniHelpText();
QString aboutText();

} // namespace zelvorn
