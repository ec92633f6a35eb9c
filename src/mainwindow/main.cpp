#include "ApplicationSetup.h"
#include "MainWindow.h"
#include "model/RandomSource.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zelvorn::setUpApplication();
    const QStringList files = zelvorn::filesFromCommandLine(QApplication::arguments());
    zelvorn::MainWindow window(zelvorn::SeedFromClock());
    window.show();
    // Once the window is up, so that a file it cannot read is reported over it.
    if (!files.isEmpty())
        QTimer::singleShot(0, &window, [&] { window.openMatrixFile(files.first()); });
    return app.exec();
}
