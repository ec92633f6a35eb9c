#include "ToolApplication.h"

#include <cstdio>

namespace zelvorn::cli {

void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace zelvorn::cli
