#include "DrawingCommands.h"
#include "ToolApplication.h"
#include "ToolModules.h"

#include <QGuiApplication>

#include <type_traits>

// Drawing needs fonts, hence a GUI application, but the tool never shows a
// window: the offscreen platform unless the user chose another.
extern "C" Q_DECL_EXPORT int zelvornCliDraw(int* argc, char** argv) {
    static_assert(std::is_same_v<decltype(&zelvornCliDraw), zelvorn::cli::TModuleEntry>);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return zelvorn::cli::runToolApplication<QGuiApplication>(argc, argv,
                                                             zelvorn::cli::drawingCommands());
}
