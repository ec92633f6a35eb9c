#include "Cli.h"

#include <QCoreApplication>
#ifdef ZELVORN_CLI_HAS_MAP
#include <QGuiApplication>
#endif

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// The tool speaks through its own messages. Qt's notes on the platform it runs
// on (no XDG_RUNTIME_DIR, the offscreen platform's habits) tell its user nothing;
// only what stops Qt itself is let through.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

#ifdef ZELVORN_CLI_HAS_MAP
// Commands that draw, and so need fonts.
bool draws(const char* command) {
    return std::strcmp(command, "map") == 0 || std::strcmp(command, "handout") == 0;
}
#endif
} // namespace

int main(int argc, char* argv[]) {
    // A file-size limit (ulimit -f) is then an ordinary write error: the save says
    // why it failed and the previous file stays, instead of the shell's "File size
    // limit exceeded".
    std::signal(SIGXFSZ, SIG_IGN);
    qInstallMessageHandler(keepQtQuiet);
    std::unique_ptr<QCoreApplication> app;
#ifdef ZELVORN_CLI_HAS_MAP
    // Drawing needs fonts, hence a GUI application, but the tool never shows a
    // window; the other commands stay free of any display.
    if (argc > 1 && draws(argv[1])) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("zelvorn-cli");
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = zelvorn::cli::runCli(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return status;
}
