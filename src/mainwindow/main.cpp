#include "ApplicationSetup.h"
#include "MainWindow.h"
#include "model/RandomSource.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zelvorn::setUpApplication();
    zelvorn::MainWindow window(zelvorn::SeedFromClock());
    window.show();
    return app.exec();
}
