/*
 * Drives the complete desktop program through its menu items, map and dialogs and checks what a
 * user would see or find on disk. A test builds a Program, triggers actions by object name and
 * then reads the document, the map view, the status panels or the written files. File dialogs are
 * replaced by a handler set with FileDialog::answerWith, and message boxes are read back from
 * MessageBoxes::recorded. Modal dialogs block the call that opens them, so a zero timer that fills
 * in or closes the dialog has to be started before that call. The handler and the recorded
 * messages are shared by the whole process, which is why tests clear or replace them between
 * steps.
 */
#include "mainwindow/MainWindow.h"
#include "DesktopProgram.h"
#include "dialogs/CellPropertiesDialog.h"
#include "dialogs/DescriptionViewer.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/PreferencesDialog.h"
#include "dialogs/SpinEdit.h"
#include "files/MatrixFile.h"
#include "mainwindow/MapScrollArea.h"
#include "mainwindow/MapView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zelvorn;

// A running program with its main window on screen, built afresh by the tests that need one, so
// that undo history, scale and document do not carry over between them.
struct Program : test::DesktopProgram {
    // Popups, mouse moves and paint counts need a window that is really on screen, hence the wait.
    // A QVERIFY that fails in a constructor marks the test as failed but leaves just the
    // constructor, so the body of the test still runs.
    Program() : DesktopProgram(12345) { QVERIFY(QTest::qWaitForWindowExposed(&window)); }
    QString panel0() const { return window.statusPanel(0)->text(); }
    DescriptionViewer& viewer() { return dialog<DescriptionViewer>(); }
};

// Closes the next modal dialog as its own button would, once it is up.
static void closeNextModal(QString* title = nullptr) {
    // The timer fires in the next event loop to run, which is the dialog's own nested loop when a
    // modal dialog opens. Call this before the action that opens the dialog, or that action
    // blocks. The string behind title is written later, so it must outlive the timer.
    QTimer::singleShot(0, [title] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no dialog up, title is left as it was. A caller that cleared its string first can
        // therefore read "nothing opened" from a string that is still empty.
        if (!modal)
            return;
        if (title)
            *title = modal->windowTitle();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

// Qt Test runs the private slots as tests, and a slot named like another with _data added supplies
// that one's rows. One object serves the whole run, so state belongs in a local Program and not in
// members.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row. Tests that compare
    // the number of recorded messages with 1 count on a record that is empty when they start.
    void init() { test::quietDialogs(); }

    // One row per menu or command: object name, caption, status hint and shortcut. An empty hint
    // or shortcut is checked as well, so giving such an item a hint or a key means changing its
    // row.
    void menuItems_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("shortcut");
        // The object name doubles as the row's tag, so a failure names the menu item and a single
        // row can be run by that name.
        auto row = [](const char* name, const char* caption, const char* hint,
                      const char* shortcut) {
            QTest::newRow(name) << name << caption << hint << shortcut;
        };
        row("fileMenu", "&File", "File Menu", "");
        row("saveAction", "&Save...", "Save matrix in .mat format", "Ctrl+S");
        row("openAction", "&Open...", "Open .mat files", "Ctrl+O");
        row("exportLtgAction", "Save as Datavane (.LTG) format...",
            "Save as Datavane format (wow!!)", "Ctrl+L");
        row("exportImageAction", "Export &Image...",
            "Export the map as a PNG image, an SVG drawing or a PDF page", "Ctrl+E");
        row("exportPlayerMapAction", "Export &Player Map...",
            "Export what the players have been shown, as the player view draws it", "");
        row("exportHandoutAction", "Export PDF &Handout...",
            "Export the pages Print would print as one PDF", "");
        row("exportJsonAction", "Export &JSON...", "Export the system as JSON for other programs",
            "");
        row("printAction", "&Print...", "Print matrix and diverse information", "Ctrl+P");
        row("exitAction", "&Exit", "Exit the program", "Alt+F4");
        row("editMenu", "&Edit", "Edit menu", "");
        row("undoAction", "&Undo", "Undo the last change", "Ctrl+Z");
        row("redoAction", "&Redo", "Redo the change last undone", "Ctrl+Shift+Z");
        row("matrixMenu", "&Matrix", "Matrix menu", "");
        row("createMatrixAction", "Create Matrix", "Create a matrix with the actual preferences",
            "Ctrl+M");
        row("createDescriptionAction", "Create description (spanish yet)",
            "Create a text description", "");
        row("viewDescriptionAction", "View description", "View the text description", "");
        row("createFromCodeAction", "Create from &Code...",
            "Create the matrix a system code stands for", "Ctrl+Shift+M");
        row("copySystemCodeAction", "Cop&y System Code", "Copy the code that makes this matrix again",
            "Ctrl+Shift+C");
        row("viewMenu", "&View", "View menu", "");
        row("legendAction", "&Legend", "Show what the map's shapes, colours and labels mean", "");
        row("zoomInAction", "Zoom &In", "Larger cells, the centre of the view kept", "Ctrl++");
        row("zoomOutAction", "Zoom &Out", "Smaller cells, the centre of the view kept", "Ctrl+-");
        row("fitSystemAction", "&Fit System", "The largest scale that shows the whole system",
            "Ctrl+0");
        row("playerViewAction", "&Player View",
            "Open the window that shows the players what they have found", "Ctrl+Shift+P");
        row("revealAllAction", "Reveal &All", "Show the players every node and connector", "");
        row("hideAllAction", "&Hide All", "Hide every cell from the players", "");
        row("scaleMenu", "&Scale", "Scale", "");
        row("scale1Action", "&1", "Scale 1:1", "Ctrl+1");
        row("scale2Action", "&2", "Scale 1:2", "Ctrl+2");
        row("scale3Action", "&3", "Scale 1:3", "Ctrl+3");
        row("scale4Action", "&4", "Scale 1:4", "Ctrl+4");
        row("scale5Action", "&5", "Scale 1:5", "Ctrl+5");
        row("optionsMenu", "&Options", "Options menu", "");
        row("preferencesAction", "&Preferences...", "!!! WARNING!!! This menu erase actual matrix.",
            "Ctrl+J");
        row("viewProcessAction", "View the process!!! (slow)", "", "");
        row("helpMenu", "Help", "", "");
        row("miniHelpAction", "MiniHelp", "", "");
        row("aboutAction", "About", "", "");
    }

    // Looks the action up by object name and compares its texts. The shortcut is turned into Qt's
    // portable form, so "Ctrl+S" matches on whatever platform the test runs. shortcut() gives just
    // the first key of an action; a second one, such as Ctrl+Y for Redo, is checked in
    // menuOrderAndStartState.
    void menuItems() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QString, shortcut);
        Program program;
        QAction* action = program.item(name.toLatin1().constData());
        // Stops here with the missing name, since the lines below would dereference a null
        // pointer.
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->statusTip(), hint);
        QCOMPARE(action->shortcut().toString(), shortcut);
    }

    // Checks the order of the menus and of the items in three of them, then a program in which
    // nothing has been done yet. Adding, moving or regrouping an item in these menus means
    // changing the lists here.
    void menuOrderAndStartState() {
        Program program;
        QStringList menus;
        for (QAction* action : program.window.menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "&Matrix", "&Run", "&Scale", "&View",
                                     "&Options", "Help"}));
        QStringList matrix;
        // Separators are written as "-", so the grouping of the items is compared along with their
        // order.
        for (QAction* action : program.window.findChild<QMenu*>("matrixMenu")->actions())
            matrix << (action->isSeparator() ? "-" : action->objectName());
        QCOMPARE(matrix,
                 (QStringList{"createMatrixAction", "createFromCodeAction", "copySystemCodeAction", "-",
                              "createDescriptionAction", "viewDescriptionAction"}));
        QStringList view;
        for (QAction* action : program.window.findChild<QMenu*>("viewMenu")->actions())
            view << (action->isSeparator() ? "-" : action->objectName());
        QCOMPARE(view,
                 (QStringList{"legendAction", "nodePanelAction", "systemCheckAction", "runPanelAction", "-",
                              "zoomInAction", "zoomOutAction", "fitSystemAction", "-", "playerViewAction",
                              "revealAllAction", "hideAllAction", "-", "sharePlayerViewAction"}));
        QStringList file;
        for (QAction* action : program.window.findChild<QMenu*>("fileMenu")->actions())
            file << (action->isSeparator() ? "-" : action->objectName());
        QCOMPARE(file,
                 (QStringList{"saveAction", "openAction", "recentMenu", "-", "exportLtgAction",
                              "exportImageAction", "exportPlayerMapAction", "exportHandoutAction",
                              "exportJsonAction", "-", "printAction", "-", "exitAction"}));
        QVERIFY(program.item("scale1Action")->isChecked());
        QVERIFY(!program.item("viewProcessAction")->isChecked());
        QCOMPARE(program.window.mapView()->cellSize(), 10);
        QCOMPARE(program.panel0(), QString());
        QCOMPARE(program.window.statusPanel(1)->text(), QString());
        QCOMPARE(program.window.statusPanel(2)->text(), QString());
        QCOMPARE(program.window.windowTitle(), QString("Zelvorn"));
        QVERIFY(!program.item("undoAction")->isEnabled());
        QVERIFY(!program.item("redoAction")->isEnabled());
        // Redo has two keys. The first, Ctrl+Shift+Z, is compared in menuItems, and this looks for
        // the second anywhere in the list.
        QVERIFY(program.item("redoAction")->shortcuts().contains(QKeySequence("Ctrl+Y")));
    }

    // Each command through the menus, undone and redone: Save and the LTG export
    // write what they wrote before it, then what they wrote after it.
    void undoAndRedoGiveBackTheFilesOfEachCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("undoCaption");
        QTest::newRow("Create Matrix") << "createMatrixAction"
                                       << "&Undo Create Matrix";
        QTest::newRow("Open") << "openAction"
                              << "&Undo Open generated-20x10-seed11.mat";
        QTest::newRow("Preferences") << "preferencesAction"
                                     << "&Undo Preferences";
        // "cell" is no menu item: runCommand knows the word and opens a cell of the map instead of
        // triggering an action.
        QTest::newRow("Cell Properties") << "cell"
                                         << "&Undo Cell Properties";
    }

    // Takes the two files before and after the command, then compares them byte for byte after
    // undo and after redo. What the files hold is thus what undo has to bring back exactly.
    void undoAndRedoGiveBackTheFilesOfEachCommand() {
        QFETCH(QString, command);
        QFETCH(QString, undoCaption);
        QTemporaryDir dir;
        Program program;
        // Gives the commands a generated system to change. The cell command needs it most, because
        // runCommand searches the map for a numbered node.
        program.item("createMatrixAction")->trigger();
        const Files before = savedFiles(program, dir);
        runCommand(program, command);
        const Files after = savedFiles(program, dir);
        // Without a difference here the comparisons after undo and redo would pass even if both
        // did nothing. Two failed reads would also be caught, as both give an empty pair.
        QVERIFY(after != before);
        QCOMPARE(program.item("undoAction")->text(), undoCaption);
        QCOMPARE(program.item("redoAction")->text(), QString("&Redo"));

        program.item("undoAction")->trigger();
        QVERIFY(savedFiles(program, dir) == before);
        // The view has to follow the undo too. At 10 pixels a cell the 30 x 30 system measures 300
        // x 300, whereas the opened 20 x 10 file measures 200 x 100 and the Preferences row, with
        // height 40, 300 x 400.
        QCOMPARE(program.window.mapView()->mapExtent(), QSize(300, 300));
        // replace() changes undoCaption itself, so the variable holds the redo caption from here
        // on: "&Undo Preferences" becomes "&Redo Preferences".
        QCOMPARE(program.item("redoAction")->text(), undoCaption.replace("&Undo", "&Redo"));
        program.item("redoAction")->trigger();
        QVERIFY(savedFiles(program, dir) == after);
    }

    // The icon is the map's CPU: a white hexagon round one in the code colour.
    void windowShowsTheProgramIcon() {
        Program program;
        const QIcon icon = program.window.windowIcon();
        for (const int size : {16, 32, 48, 64})
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QString::number(size)));
        // The samples run along row 15 from the left edge: black outline at x = 0, white at 2,
        // blue at 15, with the corner at (0, 0) fully transparent. qRgb gives an alpha of 255, so
        // these three pixels must be opaque as well.
        const QImage image = icon.pixmap(QSize(32, 32)).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(image.pixel(2, 15), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(15, 15), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(0, 15), qRgb(0, 0, 0));
    }

    // Moves the highlight through open menus and reads the first status panel after each move,
    // including the cases in which the panel has to become empty again.
    void hintsFollowTheHighlightedItem() {
        Program program;
        QMenu* matrix = program.window.findChild<QMenu*>("matrixMenu");
        // popup() returns at once, unlike exec(), so the test can go on to move the highlight. The
        // wait after it makes sure that the menu is on screen first.
        matrix->popup(program.window.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(matrix));
        matrix->setActiveAction(program.item("createMatrixAction"));
        QCOMPARE(program.panel0(), QString("Create a matrix with the actual preferences"));
        matrix->hide();
        QCOMPARE(program.panel0(), QString());

        QMenu* options = program.window.findChild<QMenu*>("optionsMenu");
        options->popup(program.window.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(options));
        options->setActiveAction(program.item("preferencesAction"));
        QCOMPARE(program.panel0(), QString("!!! WARNING!!! This menu erase actual matrix."));
        // This item has no hint. Coming from one that has, the panel must be emptied and not go on
        // showing the Preferences warning.
        options->setActiveAction(program.item("viewProcessAction"));
        QCOMPARE(program.panel0(), QString());
        // A submenu's items too.
        QMenu* language = program.window.findChild<QMenu*>("descriptionLanguageMenu");
        // Highlighting the submenu's entry does not open it; the Right key does, as for a user at
        // the keyboard. The items inside can then be highlighted in turn.
        options->setActiveAction(language->menuAction());
        QTest::keyClick(options, Qt::Key_Right);
        QVERIFY(QTest::qWaitForWindowExposed(language));
        language->setActiveAction(program.item("descriptionEnglishAction"));
        QCOMPARE(program.panel0(), QString("Write the description in English"));
        options->hide();
    }

    // Scale n makes a cell 10 * n pixels wide, so the five rows expect 10, 20, 30, 40 and 50.
    void scaleCommandSetsCellSizeRangesAndSteps_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("cellSize");
        for (int i = 1; i <= 5; ++i)
            QTest::newRow(qPrintable(QString("scale%1Action").arg(i)))
                << QString("scale%1Action").arg(i) << 10 * i;
    }

    void scaleCommandSetsCellSizeRangesAndSteps() {
        QFETCH(QString, item);
        QFETCH(int, cellSize);
        Program program;
        // Uses a 99 x 99 grid, whose map is 990 pixels wide at the smallest scale and 4950 at the
        // largest, to give the scroll bars a range to check.
        TMatrix large;
        large.Settings.GridWidth = 99;
        large.Settings.GridHeight = 99;
        program.document().reset(large);
        program.item(item.toLatin1().constData())->trigger();
        QCOMPARE(program.window.mapView()->cellSize(), cellSize);
        // Looks at all five items: the chosen one must be checked and the other four unchecked.
        for (const char* name :
             {"scale1Action", "scale2Action", "scale3Action", "scale4Action", "scale5Action"})
            QCOMPARE(program.item(name)->isChecked(), item == name);
        QCOMPARE(program.window.mapView()->mapExtent(), QSize(99 * cellSize, 99 * cellSize));
        QScrollArea* area = program.window.scrollArea();
        QCOMPARE(area->horizontalScrollBar()->singleStep(), cellSize);
        QCOMPARE(area->verticalScrollBar()->singleStep(), cellSize);
        // The range is what does not fit in the viewport: at scale 3 the map is 99 * 30 = 2970
        // pixels wide, less the viewport's width. qMax covers a window wider than the map, where
        // nothing is left to scroll.
        QCOMPARE(area->horizontalScrollBar()->maximum(),
                 qMax(0, 99 * cellSize - area->viewport()->width()));
    }

    // A successful run reports once, in an information box, and leaves exactly one CPU. Just the
    // start of the text is compared, as the rest depends on the run.
    void createMatrixGeneratesAndReports() {
        Program program;
        program.item("createMatrixAction")->trigger();
        const auto& shown = MessageBoxes::recorded();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].Text.startsWith("Hecho en: "), qPrintable(shown[0].Text));
        QCOMPARE(shown[0].Kind, MessageBoxes::Icon::Information);
        int cpus = 0;
        // 900 is the 30 x 30 cells of the grid a new document has. A different default size would
        // need a different bound.
        for (int i = 0; i < 900; ++i)
            cpus += program.document().matrix().CellList[i].NodeType == ntCPU;
        QCOMPARE(cpus, 1);
    }

    // Counts the paint events of the map during two runs, first with the option off and then with
    // it on.
    void viewTheProcessRepaintsAtEveryStep() {
        Program program;
        int paints = 0;
        // An event filter sees the map's events before the map does. Returning false passes them
        // on, so the map still paints while it is counted. Declared after program, the counter is
        // destroyed first, and Qt then drops the filter by itself.
        struct Counter : QObject {
            int* count;
            explicit Counter(int* c) : count(c) {}
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    ++*count;
                return false;
            }
        } counter(&paints);
        program.window.mapView()->installEventFilter(&counter);
        program.item("createMatrixAction")->trigger();
        const int quiet = paints;
        QVERIFY(quiet <= 2);
        program.item("viewProcessAction")->trigger();
        QVERIFY(program.item("viewProcessAction")->isChecked());
        // Starts the second count from zero, so that paints of the first run and of the menu
        // command do not help it past 10.
        paints = 0;
        program.item("createMatrixAction")->trigger();
        QVERIFY2(paints > 10, qPrintable(QString::number(paints)));
        program.item("viewProcessAction")->trigger();
        QVERIFY(!program.item("viewProcessAction")->isChecked());
    }

    // Puts in settings with which the generator has to give up. The single message must then be a
    // warning that names the preference to change, in place of the usual "Hecho en: " report.
    void aRunThatCannotSucceedSaysWhatToChange() {
        Program program;
        TMatrix small;
        small.Settings = TSettings{10, 10, 30, 0, 4, true, true};
        program.document().reset(small);
        program.item("createMatrixAction")->trigger();
        const auto& shown = MessageBoxes::recorded();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].Kind, MessageBoxes::Icon::Warning);
        QVERIFY(shown[0].Text.contains("Minimal steps to CPU:"));
    }

    // Points at cells of a hand-made system. A node and a connector open Cell Properties, while a
    // pending cell, an empty one and a point outside the grid open nothing.
    void pointerMarksTheCellAndOpensNodesOnly() {
        Program program;
        TMatrix system;
        // cell() takes the row first, whereas points are x before y. At 10 pixels a cell the
        // pointer at (45, 25) is in column 4 and row 2, which is this cell(2, 4), and the hovered
        // cell is reported as QPoint(4, 2).
        system.cell(2, 4).NodeType = ntSAN;
        system.cell(2, 4).NodeNumber = 1;
        system.cell(3, 4).NodeType = ntVertConnector;
        system.cell(3, 4).NodeNumber = -1;
        system.cell(5, 5).NodeType = ntPending;
        program.document().reset(system);
        const TMatrix& matrix = program.document().matrix();
        // A copy, because matrix refers to the live document and would show a moved cursor on both
        // sides of the later comparison.
        const TCellCursor cursor = matrix.Cursor;
        MapView* map = program.window.mapView();

        QTest::mouseMove(map, QPoint(45, 25));
        QCOMPARE(program.panel0(), QString("Double-click to write/modify this cell"));
        QCOMPARE(map->hoveredCell(), std::optional<QPoint>(QPoint(4, 2)));

        QString opened;
        closeNextModal(&opened);
        QTest::mouseDClick(map, Qt::LeftButton, Qt::NoModifier, QPoint(45, 25));
        QCOMPARE(opened, QString("Cell Properties"));

        opened.clear();
        closeNextModal(&opened);
        // The press alone opens the dialog, and the title is compared before the button is
        // released. The point (41, 35) is column 4, row 3: the connector.
        QTest::mousePress(map, Qt::RightButton, Qt::NoModifier, QPoint(41, 35));
        QCOMPARE(opened, QString("Cell Properties"));
        QTest::mouseRelease(map, Qt::RightButton, Qt::NoModifier, QPoint(41, 35));
        // The pointer marks and opens cells without moving the system's cursor.
        QCOMPARE(matrix.Cursor, cursor);

        // (55, 55) falls in cell(5, 5), (5, 5) in cell(0, 0), and (305, 5) in column 30, one past
        // the last column of a grid numbered from 0 to 29.
        for (QPoint empty : {QPoint(55, 55) /*pending*/, QPoint(5, 5) /*empty*/,
                             QPoint(305, 5) /*beyond the grid*/}) {
            opened.clear();
            closeNextModal(&opened);
            QTest::mousePress(map, Qt::RightButton, Qt::NoModifier, empty);
            QTest::mouseRelease(map, Qt::RightButton, Qt::NoModifier, empty);
            QVERIFY2(opened.isEmpty(), qPrintable(opened));
            // No dialog opened, so the timer of closeNextModal is still waiting. Running it here,
            // where it finds no modal widget, keeps it from closing a later dialog or writing to
            // opened after the test has ended.
            QApplication::processEvents();
        }
    }

    void preferencesEmptiesTheMatrixAndFollowsTheNewGridSize() {
        Program program;
        program.item("createMatrixAction")->trigger();
        // Fills in the dialog from inside its own event loop, so the timer has to be started
        // before the action is triggered. Clicking OK ends that loop and lets trigger() return.
        QTimer::singleShot(0, [&] {
            auto* form2 = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
            QVERIFY(form2);
            form2->widthBox()->setValue(60);
            form2->okButton()->click();
        });
        program.item("preferencesAction")->trigger();
        const TMatrix& matrix = program.document().matrix();
        // Goes over the whole cell array and not just the cells inside the new grid, so that
        // nothing of the old system is left behind outside it.
        for (int i = 0; i < CellCount; ++i)
            QVERIFY(matrix.CellList[i].isEmpty());
        QCOMPARE(matrix.Settings.GridWidth, 60);
        QCOMPARE(program.window.mapView()->mapExtent(), QSize(600, 300));
    }

    // Saves a system, opens it over an empty one, then tries a broken file and a dialog without an
    // answer. The cells must equal the generated ones after all three.
    void saveAndOpenRoundTripAndAFailedOpenKeepsTheSystem() {
        QTemporaryDir dir;
        Program program;
        program.item("createMatrixAction")->trigger();
        // Held by value: the document is reset and reloaded below, and a reference would change
        // with it.
        const TCellList generated = program.document().matrix().CellList;
        const QString path = dir.filePath("saved.mat");
        // The handler stays in place for the Open further down, so Open's dialog is checked for
        // the same filter and extension and is given the file just saved.
        FileDialog::answerWith([&](const FileDialog& dialog) {
            expectFilter(dialog, "Archivos de Matriz|*.mat", "mat");
            return path;
        });
        program.item("saveAction")->trigger();
        // The size follows from the grid: 900 cells and one more block, at 206 bytes each, make
        // 185606 bytes.
        QCOMPARE(QFile(path).size(), qint64(206 * (1 + 30 * 30)));

        // LockRating is switched off before the file is opened and must still be off afterwards,
        // so opening a file replaces the cells but keeps this setting of the document.
        TMatrix unlocked;
        unlocked.Settings.LockRating = false;
        program.document().reset(unlocked);
        program.item("openAction")->trigger();
        QVERIFY(program.document().matrix().CellList == generated);
        QVERIFY(!program.document().matrix().Settings.LockRating);

        QFile broken(dir.filePath("broken.mat"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // 100 bytes are less than a single block of 206, so the file cannot hold a system.
        broken.write(QByteArray(100, '\0'));
        broken.close();
        FileDialog::answerWith([&](const FileDialog&) { return broken.fileName(); });
        program.item("openAction")->trigger();
        // The first message is the report of Create Matrix, the second the refusal, which has to
        // name the file.
        QCOMPARE(MessageBoxes::recorded().size(), 2);
        QVERIFY(MessageBoxes::recorded().last().Text.contains("broken.mat"));
        QVERIFY(program.document().matrix().CellList == generated);

        FileDialog::answerWith([](const FileDialog&) { return QString(); });
        program.item("openAction")->trigger();
        QVERIFY(program.document().matrix().CellList == generated);
    }

    // A file named on the command line, or double-clicked in a file manager,
    // opens without the dialog: read as "&Open..." reads it, refused with the
    // same message.
    void openMatrixFileNamedWithoutTheDialog_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a saved system")
            << QString(ZELVORN_TEST_DATA_DIR "/generated-20x10-seed11.mat") << true;
        QTest::newRow("no such file") << QString(ZELVORN_TEST_DATA_DIR "/missing.mat") << false;
    }

    void openMatrixFileNamedWithoutTheDialog() {
        QFETCH(QString, path);
        QFETCH(bool, opens);
        Program program;
        program.item("createMatrixAction")->trigger();
        // Removes the report of Create Matrix, so that the counts below cover just the opening of
        // the file.
        MessageBoxes::clearRecorded();
        // Copied before the call, because a reference to the document's matrix would show the new
        // cells and the check for a refused file would compare them with themselves.
        const TMatrix before = program.document().matrix();
        bool dialogShown = false;
        FileDialog::answerWith([&](const FileDialog&) {
            dialogShown = true;
            return QString();
        });

        program.window.openMatrixFile(path);

        QVERIFY(!dialogShown);
        const TMatrix& after = program.document().matrix();
        if (opens) {
            // Reads the same file directly, without the window, to have something independent to
            // compare the document with. The file is 20 x 10, hence the map of 200 x 100 pixels.
            const auto file = MatrixFileReader().read(path);
            QVERIFY(file);
            QVERIFY(after.CellList == file->CellList);
            QCOMPARE(after.Settings.GridWidth, 20);
            QVERIFY(MessageBoxes::recorded().isEmpty());
            QCOMPARE(program.window.mapView()->mapExtent(), QSize(200, 100));
        } else {
            QCOMPARE(MessageBoxes::recorded().size(), 1);
            QVERIFY(MessageBoxes::recorded().first().Text.contains("missing.mat"));
            QVERIFY(after.CellList == before.CellList);
        }
    }

    // Save and the LTG export share one dialog object. The export must put back the filter and
    // extension it changed, with or without a chosen file, while the chosen name stays in the
    // dialog.
    void exportSwapsTheSaveDialogAndPutsItBack() {
        QTemporaryDir dir;
        Program program;
        program.item("createMatrixAction")->trigger();
        QString seenFilter;
        QString seenExt;
        QString seenName;
        const QString target = dir.filePath("system.ltg");
        // Copies what the dialog holds while the export is using it; after the export the filter
        // and extension are back to those of Save.
        FileDialog::answerWith([&](const FileDialog& dialog) {
            seenFilter = dialog.Filter;
            seenExt = dialog.DefaultExt;
            seenName = dialog.FileName;
            return target;
        });
        program.item("exportLtgAction")->trigger();
        QCOMPARE(seenFilter, QString("Matrix(*.ltg)|*.ltg"));
        QCOMPARE(seenExt, QString("ltg"));
        QCOMPARE(seenName, QString("untitled.ltg"));
        QVERIFY(QFile(target).size() > 0);
        QCOMPARE(program.window.saveDialog().Filter, QString("Archivos de Matriz|*.mat"));
        QCOMPARE(program.window.saveDialog().DefaultExt, QString("mat"));
        QCOMPARE(program.window.saveDialog().FileName, target);

        // Save proposes the name chosen for the export as a matrix file, so
        // confirming it never writes the system over the export.
        const QByteArray exported = [&] {
            QFile file(target);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        FileDialog::answerWith([&](const FileDialog& dialog) {
            seenName = dialog.FileName;
            // Answers with the name the dialog proposes, as a user does who confirms without
            // typing. After an export to system.ltg that must be system.mat.
            return dialog.FileName;
        });
        program.item("saveAction")->trigger();
        QCOMPARE(seenName, dir.filePath("system.mat"));
        QVERIFY(QFile::exists(dir.filePath("system.mat")));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), exported);
        QCOMPARE(program.window.windowTitle(), QString::fromUtf8("system.mat — Zelvorn"));

        FileDialog::answerWith([](const FileDialog&) { return QString(); });
        program.item("exportLtgAction")->trigger();
        QCOMPARE(program.window.saveDialog().Filter, QString("Archivos de Matriz|*.mat"));
    }

    // A pending cell that carries a node number cannot be exported as it stands. The export
    // reports it in a box with the caption "Error" and no icon.
    void exportWarnsOfDamagedCells() {
        QTemporaryDir dir;
        Program program;
        TMatrix damaged;
        damaged.cell(0, 0).NodeType = ntPending;
        damaged.cell(0, 0).NodeNumber = 1;
        program.document().reset(damaged);
        FileDialog::answerWith([&](const FileDialog&) { return dir.filePath("d.ltg"); });
        program.item("exportLtgAction")->trigger();
        QCOMPARE(MessageBoxes::recorded().size(), 1);
        QCOMPARE(MessageBoxes::recorded()[0].Text, QString("Invalid Export Code 1"));
        QCOMPARE(MessageBoxes::recorded()[0].Caption, QString("Error"));
        QCOMPARE(MessageBoxes::recorded()[0].Kind, MessageBoxes::Icon::None);

        // A write that fails tells of the damage first, then names the file and
        // the system's reason.
        MessageBoxes::clearRecorded();
        // The folder does not exist, so the file cannot be created there.
        const QString missing = dir.filePath("no such folder/d.ltg");
        FileDialog::answerWith([&](const FileDialog&) { return missing; });
        program.item("exportLtgAction")->trigger();
        const auto& shown = MessageBoxes::recorded();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].Text, QString("Invalid Export Code 1"));
        QCOMPARE(shown[1].Kind, MessageBoxes::Icon::Error);
        QCOMPARE(shown[1].Text, QString("Cannot write %1: No such file or directory")
                                    .arg(QDir::toNativeSeparators(missing)));
        QVERIFY(!QFile::exists(missing));
    }

    // Nodes 1, 2 and 3 stand in row 0 at columns 2, 4 and 6. Nodes 1 and 3 get texts with
    // characters that must be blanked; node 2 keeps none and must be absent from the message.
    void exportNamesTheNodesWhoseLineBreaksWereBlanked() {
        QTemporaryDir dir;
        Program program;
        TMatrix shared;
        for (int node = 1; node <= 3; ++node) {
            TMatrixCell& cell = shared.cell(0, 2 * node);
            cell.NodeType = ntSPU;
            cell.NodeNumber = node;
        }
        // Written unchanged, this text would put "[Matrix]" at the start of a line of its own in
        // the exported file. The check below makes sure that it does not.
        shared.cell(0, 2).Message.assign("ok\r\n[Matrix]");
        // The length is given because a plain literal would be cut at the NUL: three characters,
        // the NUL and four more make 8.
        shared.cell(0, 6).Message.assign(std::string_view("nul\0here", 8));
        program.document().reset(shared);
        const QString target = dir.filePath("s.ltg");
        FileDialog::answerWith([&](const FileDialog&) { return target; });
        program.item("exportLtgAction")->trigger();

        QCOMPARE(MessageBoxes::recorded().size(), 1);
        QCOMPARE(MessageBoxes::recorded()[0].Kind, MessageBoxes::Icon::Warning);
        QCOMPARE(MessageBoxes::recorded()[0].Text,
                 QString("Line breaks and NUL characters were written as blanks in the texts of "
                         "nodes 1, 3."));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("\r\n[Matrix]"));

        // An undamaged system exports without a word.
        MessageBoxes::clearRecorded();
        program.item("createMatrixAction")->trigger();
        MessageBoxes::clearRecorded();
        program.item("exportLtgAction")->trigger();
        QVERIFY(MessageBoxes::recorded().isEmpty());
    }

    // View description fills an empty viewer but leaves text that is already there, even after a
    // new matrix was created. Create description replaces the text in either case.
    void descriptionIsBuiltOnlyWhenTheViewerIsEmpty() {
        Program program;
        QPlainTextEdit* memo = program.viewer().memo();
        QString title;
        closeNextModal(&title);
        program.item("viewDescriptionAction")->trigger();
        QCOMPARE(title, QString("Matrix description"));
        QCOMPARE(program.viewer().lines().size(), 8);

        program.item("createMatrixAction")->trigger();
        // Stands for text typed by the user, which a description built anew would overwrite.
        memo->setPlainText("my own notes");
        closeNextModal();
        program.item("viewDescriptionAction")->trigger();
        QCOMPARE(memo->toPlainText(), QString("my own notes"));

        program.item("createDescriptionAction")->trigger();
        QVERIFY(program.viewer().lines().size() > 8);
        QCOMPARE(program.viewer().lines()[4],
                 QString::fromUtf8("Código de Seguridad del Sistema: 0"));
    }

    void helpItemsSayWhatTheProgramIs() {
        Program program;
        program.item("miniHelpAction")->trigger();
        program.item("aboutAction")->trigger();
        const auto& shown = MessageBoxes::recorded();
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[0].Text.contains("Ctrl+M"));
        QVERIFY(shown[1].Text.contains("Zelvorn"));
    }

private:
    using Files = QPair<QByteArray, QByteArray>; // the .mat and the .ltg file

    // What "&Save..." and the LTG export write for the system as it stands.
    static Files savedFiles(Program& program, const QTemporaryDir& dir) {
        const QString mat = dir.filePath("saved.mat");
        const QString ltg = dir.filePath("saved.ltg");
        // One handler serves both commands: the export sets the dialog's extension to "ltg" while
        // it runs, and that tells the two apart.
        FileDialog::answerWith(
            [&](const FileDialog& dialog) { return dialog.DefaultExt == "ltg" ? ltg : mat; });
        program.item("saveAction")->trigger();
        program.item("exportLtgAction")->trigger();
        // The handler refers to the local paths, which end with this function, so it must not stay
        // installed.
        FileDialog::answerWith({});
        QFile matFile(mat);
        QFile ltgFile(ltg);
        if (!matFile.open(QIODevice::ReadOnly) || !ltgFile.open(QIODevice::ReadOnly))
            return {};
        return {matFile.readAll(), ltgFile.readAll()};
    }

    // Runs a command through its menu item and dialog, changing something in it.
    static void runCommand(Program& program, const QString& command) {
        if (command == "openAction") {
            FileDialog::answerWith([](const FileDialog&) {
                return QString(ZELVORN_TEST_DATA_DIR "/generated-20x10-seed11.mat");
            });
        } else if (command == "preferencesAction") {
            QTimer::singleShot(0, [] {
                auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->heightBox()->setValue(40);
                dialog->okButton()->click();
            });
        } else if (command == "cell") {
            // The first node of the map, as the right button opens it.
            const TMatrix& matrix = program.document().matrix();
            int index = 0;
            // Stops at the first cell with a positive node number, so the system must contain one.
            // Connectors, numbered -1 in the pointer test, are passed over.
            while (matrix.CellList[index].NodeNumber <= 0)
                ++index;
            QTimer::singleShot(0, [] {
                auto* dialog =
                    qobject_cast<CellPropertiesDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                // The type's code serves as its index in the list, so the order of the list has to
                // match the codes.
                dialog->typeList()->setCurrentIndex(ntSM);
                dialog->exitButton()->click();
            });
            // Turns the index into column and row, as cells are stored row by row: with 30
            // columns, index 64 is column 4, row 2. This call takes the column first, unlike
            // cell().
            program.window.openCellAt(index % matrix.GridWidth(), index / matrix.GridWidth());
            return;
        }
        program.item(command.toLatin1().constData())->trigger();
        FileDialog::answerWith({});
    }

    // A QCOMPARE that fails here leaves just this helper. The test is marked as failed, but the
    // calling handler still returns its path and the dialog is answered.
    static void expectFilter(const FileDialog& dialog, const char* filter, const char* ext) {
        QCOMPARE(dialog.Filter, QString(filter));
        QCOMPARE(dialog.DefaultExt, QString(ext));
    }
};

// Supplies a main() that creates the QApplication which the widgets need. The moc file is included
// below it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
