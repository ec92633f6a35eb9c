#pragma once

#include "CommandResult.h"

#include <QStringList>
#include <QTextStream>

namespace zelvorn::cli {

// Runs one command line (arguments[0] is the program name); text for the user
// goes to `out`, errors and warnings to `err`. Returns the exit status.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

// Whether `command` draws (map files, the handout), and so needs Qt Gui's
// fonts and painting: a GUI application, where the others need a core one.
bool commandDraws(const QString& command);

} // namespace zelvorn::cli
