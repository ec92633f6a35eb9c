#include "Cli.h"

#ifdef ZELVORN_CLI_HAS_MAP
#include <QGuiApplication>
#else
#include <QCoreApplication>
#endif

int main(int argc, char* argv[]) {
#ifdef ZELVORN_CLI_HAS_MAP
    // Drawing needs fonts, hence a GUI application, but the tool never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QCoreApplication::setApplicationName("zelvorn-cli");
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = zelvorn::cli::RunCli(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return status;
}
