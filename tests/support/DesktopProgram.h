#pragma once

#include "dialogs/MessageBoxes.h"
#include "document/MatrixDocument.h"
#include "mainwindow/ApplicationSetup.h"
#include "mainwindow/MainWindow.h"

#include <QAction>

#include <cstdint>

namespace zelvorn::test {

// What main() sets up before it makes the window; message boxes are recorded
// instead of shown.
struct ApplicationReady {
    ApplicationReady() {
        setUpApplication();
        MessageBoxes::recordInsteadOfShowing(true);
    }
};

// The program as main() builds it.
struct DesktopProgram : private ApplicationReady {
    MainWindow window;

    explicit DesktopProgram(uint32_t seed) : window(seed) { window.show(); }

    MatrixDocument& document() { return window.document(); }
    QAction* item(const char* name) { return window.findChild<QAction*>(name); }
    // One of the window's own dialogs.
    template <class Dialog> Dialog& dialog() { return *window.findChild<Dialog*>(); }
};

} // namespace zelvorn::test
