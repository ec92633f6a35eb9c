/*
 * Creates the Qt application object of the command-line tool. The order matters: the message
 * handler is installed first so that it also covers Qt's own start-up, and the platform variable
 * is set before the GUI application is constructed, which is when Qt reads it.
 */
#include "ToolApplication.h"

#include "Cli.h"

#ifdef ZELVORN_CLI_HAS_MAP
#include <QGuiApplication>
#endif

#include <cstdio>

namespace zelvorn::cli {

namespace {

void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

std::unique_ptr<QCoreApplication> makeToolApplication(int& argc, char** argv) {
    qInstallMessageHandler(keepQtQuiet);
    std::unique_ptr<QCoreApplication> app;
#ifdef ZELVORN_CLI_HAS_MAP
    // Without a command word, the core application is enough.
    if (argc > 1 && commandDraws(QString::fromLocal8Bit(argv[1]))) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("zelvorn-cli");
    return app;
}

} // namespace zelvorn::cli
