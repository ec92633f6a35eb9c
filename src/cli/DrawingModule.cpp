#include "DrawingCommands.h"
#include "DrawingModule.h"

#include <QGuiApplication>

// Drawing needs fonts, hence a GUI application, but the tool never shows a
// window: the offscreen platform unless the user chose another.
extern "C" Q_DECL_EXPORT int zelvornCliDraw(int* argc, char** argv) {
    static_assert(std::is_same_v<decltype(&zelvornCliDraw), zelvorn::cli::TDrawingEntry>);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(*argc, argv);
    QCoreApplication::setApplicationName("zelvorn-cli");
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = zelvorn::cli::runCli(QCoreApplication::arguments(), out, err,
                                            zelvorn::cli::drawingCommands());
    out.flush();
    err.flush();
    return status;
}
