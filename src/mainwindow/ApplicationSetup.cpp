/*
 * Sets the running QApplication's name, version and default window icon through Qt's static
 * setters.
 */
#include "ApplicationSetup.h"

#include "ProgramIcon.h"

#include <QApplication>

namespace zelvorn {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Zelvorn"));
    QApplication::setApplicationVersion(QStringLiteral(ZELVORN_VERSION));
    QApplication::setWindowIcon(programIcon());
}

} // namespace zelvorn
