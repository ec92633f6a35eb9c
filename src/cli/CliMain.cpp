#include "Cli.h"

#include <QCoreApplication>
#ifdef ZELVORN_CLI_HAS_MAP
#include <QGuiApplication>
#endif

#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
    std::unique_ptr<QCoreApplication> app;
#ifdef ZELVORN_CLI_HAS_MAP
    // Drawing needs fonts, hence a GUI application, but the tool never shows a
    // window; the other commands stay free of any display.
    if (argc > 1 && std::strcmp(argv[1], "map") == 0) {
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
    const int status = zelvorn::cli::RunCli(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return status;
}
