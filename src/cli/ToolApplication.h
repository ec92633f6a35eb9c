#pragma once

#include <QCoreApplication>

#include <memory>

namespace zelvorn::cli {

// The application the command line on argv needs: a GUI one, on the offscreen
// platform unless the user chose another, for the commands that draw (fonts
// and painting need it, a window never shows); a core one for the others.
// The tool speaks through its own messages from then on: Qt's notes on the
// platform it runs on (no XDG_RUNTIME_DIR, the offscreen platform's habits)
// tell its user nothing; only what stops Qt itself is let through.
std::unique_ptr<QCoreApplication> makeToolApplication(int& argc, char** argv);

} // namespace zelvorn::cli
