#include "ApplicationSetup.h"

#include "ProgramIcon.h"

#include <QApplication>

namespace zelvorn {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Zelvorn"));
    // What the window remembers between runs lies under ~/.config/Zelvorn/.
    QApplication::setOrganizationName(QStringLiteral("Zelvorn"));
    QApplication::setApplicationVersion(QStringLiteral(ZELVORN_VERSION));
    QApplication::setWindowIcon(programIcon());
}

} // namespace zelvorn
