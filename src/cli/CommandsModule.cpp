/*
 * Exports the C entry point that runs the tool under a QCoreApplication, without drawing commands.
 */
#include "ToolApplication.h"
#include "ToolModules.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT int zelvornCliRun(int* argc, char** argv) {
    static_assert(std::is_same_v<decltype(&zelvornCliRun), zelvorn::cli::TModuleEntry>);
    return zelvorn::cli::runToolApplication<QCoreApplication>(argc, argv);
}
