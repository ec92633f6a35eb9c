#pragma once

#include "Cli.h"

#include <QCoreApplication>
#include <QTextStream>

namespace zelvorn::cli {

// The tool speaks through its own messages. Qt's notes on the platform it runs
// on (no XDG_RUNTIME_DIR, the offscreen platform's habits) tell its user nothing;
// only what stops Qt itself is let through.
void keepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message);

// A module's whole run: the application, then the command line on stdout and stderr.
template <typename Application>
int runToolApplication(int* argc, char** argv, const TDrawingCommands& drawing = {}) {
    qInstallMessageHandler(keepQtQuiet);
    Application app(*argc, argv);
    QCoreApplication::setApplicationName("zelvorn-cli");
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = runCli(QCoreApplication::arguments(), out, err, drawing);
    out.flush();
    err.flush();
    return status;
}

} // namespace zelvorn::cli
