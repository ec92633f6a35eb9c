#pragma once

#include <QStringList>

namespace zelvorn {

// The program's name, version and icon on the running QApplication; the dialogs
// show the icon too.
void setUpApplication();

// The files named on the command line (zelvorn [FILE.mat]). --help and
// --version are answered here and end the program, as does an unknown option.
QStringList filesFromCommandLine(const QStringList& arguments);

} // namespace zelvorn
