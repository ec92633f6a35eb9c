#include "ApplicationSetup.h"

#include "ProgramIcon.h"

#include <QApplication>
#include <QCommandLineParser>

namespace zelvorn {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Zelvorn"));
    QApplication::setApplicationVersion(QStringLiteral(ZELVORN_VERSION));
    QApplication::setWindowIcon(programIcon());
    // Ties the windows to the installed menu entry, zelvorn.desktop.
    QApplication::setDesktopFileName(QStringLiteral("zelvorn"));
}

QStringList filesFromCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds, shows, edits and prints matrix systems."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE.mat"),
                                 QStringLiteral("A matrix file to open at start."),
                                 QStringLiteral("[FILE.mat]"));
    parser.process(arguments);
    return parser.positionalArguments();
}

} // namespace zelvorn
