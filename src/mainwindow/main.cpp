/*
 * Answers information options before any application object exists, then sets the application up,
 * starts the program and runs the event loop.
 */
#include "MainWindow.h"
#include "ProgramStart.h"
#include "model/RandomSource.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    zelvorn::answerInformationOptions(argc, argv);
    QApplication app(argc, argv);
    zelvorn::setUpApplication();
    // Held in a local so that whatever it owns outlasts the event loop.
    const zelvorn::RunningProgram program =
        zelvorn::startProgram(zelvorn::seedFromClock(), zelvorn::programDataFolder(),
                              zelvorn::filesFromCommandLine(app.arguments()));
    return app.exec();
}
