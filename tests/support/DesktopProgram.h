#pragma once

#include "dialogs/ChoiceMenu.h"
#include "dialogs/MessageBoxes.h"
#include "document/MatrixDocument.h"
#include "mainwindow/FileDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramStart.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

namespace zelvorn::test {

// What main() sets up before it starts the program; message boxes are recorded
// instead of shown.
struct ApplicationReady {
    ApplicationReady() {
        setUpApplication();
        MessageBoxes::recordInsteadOfShowing(true);
    }
};

// Each window test starts with message boxes recorded instead of shown, none
// left from the test before, and file dialogs and choice menus cancelled
// unless it answers them.
inline void quietDialogs() {
    MessageBoxes::recordInsteadOfShowing(true);
    MessageBoxes::clearRecorded();
    FileDialog::answerWith({});
    ChoiceMenu::answerWith([](const QString&, const QStringList&) { return -1; });
}

// The program as main() starts it, remembering what it keeps between runs in
// `dataFolder`: a fresh folder of its own unless one is given, so that a second
// program can start where a first one ended.
struct DesktopProgram : private ApplicationReady {
    QTemporaryDir ownDataFolder;
    const QString dataFolder;
    RunningProgram started;
    MainWindow& window;

    explicit DesktopProgram(uint32_t seed, const QString& folder = QString(),
                            const QStringList& files = QStringList())
        : dataFolder(folder.isEmpty() ? ownDataFolder.path() : folder),
          started(startProgram(seed, dataFolder, files)), window(*started.Window) {}

    MatrixDocument& document() { return window.document(); }
    QAction* item(const char* name) { return window.findChild<QAction*>(name); }

    // The items of "Open &Recent" as the user sees them when it opens.
    QStringList recentItems() {
        auto* menu = window.findChild<QMenu*>("recentMenu");
        emit menu->aboutToShow();
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        return texts;
    }
    // One of them, by name, once the menu has been filled.
    QAction* recentItem(const QString& name) {
        recentItems();
        // The items the menu replaced are gone, not only on their way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.findChild<QAction*>(name);
    }

    // One of the window's own dialogs.
    template <class Dialog> Dialog& dialog() { return *window.findChild<Dialog*>(); }
};

} // namespace zelvorn::test
