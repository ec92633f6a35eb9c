#pragma once

#include "ExitCodes.h"

#include <QStringList>
#include <QTextStream>

namespace zelvorn::cli {

// One command: takes the arguments after the command word, as a command line of
// its own, and returns the exit status.
using TCommand = int (*)(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The commands that draw need Qt Gui, which the others must not pay for loading:
// they live in a library of their own that the tool opens only for them.
struct TDrawingCommands {
    TCommand Map = nullptr;
    TCommand Handout = nullptr;
};

// Runs one command line (arguments[0] is the program name); text for the user
// goes to `out`, errors and warnings to `err`. Returns the exit status.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err,
           const TDrawingCommands& drawing = {});

} // namespace zelvorn::cli
