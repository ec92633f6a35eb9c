// View > System Check: the problems of the open system, following every change.
#include "mainwindow/SystemCheckDock.h"
#include "DesktopProgram.h"
#include "SystemPicture.h"
#include "document/CellSelection.h"
#include "mainwindow/MapScrollArea.h"
#include "mainwindow/MapView.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace zelvorn;

namespace {

// Four links from the SAN to the CPU, in a grid of `size` x `size`.
TMatrix chain(int32_t minSteps, int32_t size = 10) {
    TMatrix matrix = test::systemFromPicture({"S1 - P2 - P3 - P4 - C5"}, size, size);
    matrix.Settings.MinStepsToCPU = minSteps;
    return matrix;
}

struct Program : test::DesktopProgram {
    explicit Program(const QString& folder = QString()) : DesktopProgram(9, folder) {
        test::quietDialogs();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    SystemCheckDock& dock() { return *window.systemCheck(); }
    QListWidget& list() { return *dock().problemList(); }
    void showDock() {
        if (!dock().isVisible())
            item("systemCheckAction")->trigger();
        QVERIFY(dock().isVisible());
    }
    QStringList rows() {
        QStringList texts;
        for (int i = 0; i < list().count(); ++i)
            texts << list().item(i)->text();
        return texts;
    }
    QListWidgetItem* rowStarting(const QString& start) {
        for (int i = 0; i < list().count(); ++i)
            if (list().item(i)->text().startsWith(start))
                return list().item(i);
        return nullptr;
    }
    int selected() { return document().selection()->selectedCell(); }
};

const QStringList NoProblems{"No problems found"};

} // namespace

class SystemCheckDockTest : public QObject {
    Q_OBJECT

private slots:
    void init() { test::quietDialogs(); }
    void rowsFollowEveryChange();
    void activatingARowSelectsItsCellAndGivesTheMapTheFocus();
    void remembersWhereAndWhetherItShows();
};

void SystemCheckDockTest::rowsFollowEveryChange() {
    Program program;
    program.showDock();
    QCOMPARE(program.rows(), QStringList{"The grid is empty: there is no system to check"});
    program.document().reset(chain(4));
    QCOMPARE(program.rows(), NoProblems);

    // Deleting the SPU 3 cuts the two nodes behind it off.
    const QStringList cutOff{"Row 0, column 6: SPU 4: not linked to SAN 1",
                             "Row 0, column 8: CPU 5: not linked to SAN 1"};
    program.document().selection()->select(0, 4);
    program.item("deleteAction")->trigger();
    QCOMPARE(program.rows(), cutOff);
    program.item("undoAction")->trigger();
    QCOMPARE(program.rows(), NoProblems);
    program.item("redoAction")->trigger();
    QCOMPARE(program.rows(), cutOff);

    // Hidden, it catches up as it shows again.
    program.item("systemCheckAction")->trigger();
    QVERIFY(!program.dock().isVisible());
    program.item("undoAction")->trigger();
    program.showDock();
    QCOMPARE(program.rows(), NoProblems);

    // A warning is marked as one.
    TSettings settings = program.document().settings();
    settings.MinStepsToCPU = 15;
    program.document().setSettings(settings);
    QCOMPARE(program.rows(),
             QStringList{"Row 0, column 8, warning: CPU 5: 4 links from SAN 1, fewer than the 15 "
                         "minimal steps"});
}

void SystemCheckDockTest::activatingARowSelectsItsCellAndGivesTheMapTheFocus() {
    Program program;
    program.showDock();
    // A node far from the rest, out of the map's sight at the start.
    TMatrix matrix = chain(15, 60);
    matrix.cell(55, 50) = test::cellFromWord("P9");
    program.document().reset(matrix);
    QListWidget& list = program.list();

    QListWidgetItem* far = program.rowStarting("Row 55, column 50: ");
    QVERIFY(far);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(far).center());
    QCOMPARE(program.selected(), matrix.indexOf(55, 50));
    QVERIFY(program.window.mapView()->hasFocus());
    // The map shows the selected cell.
    MapScrollArea& map = *program.window.scrollArea();
    const QRect seen(QPoint(map.horizontalScrollBar()->value(), map.verticalScrollBar()->value()),
                     map.viewport()->size());
    QVERIFY(seen.contains(program.window.mapView()->selectionFrame()));

    QListWidgetItem* cpu = program.rowStarting("Row 0, column 8, warning: ");
    QVERIFY(cpu);
    list.setFocus();
    list.setCurrentItem(cpu);
    QCOMPARE(program.selected(), matrix.indexOf(55, 50)); // moving through rows selects nothing
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(program.selected(), matrix.indexOf(0, 8));
    // The map has the focus, so the shape keys act on the row's cell; the
    // list keeps its place as its rows change.
    QVERIFY(program.window.mapView()->hasFocus());
    const int place = list.currentRow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(program.document().cellAt(matrix.indexOf(0, 8)).NodeType, int32_t(ntEmpty));
    QCOMPARE(program.rows().size(), 2);
    QCOMPARE(list.currentRow(), place);

    // Screen readers know the dock and its list by name.
    QCOMPARE(QAccessible::queryAccessibleInterface(&program.dock())->text(QAccessible::Name),
             QStringLiteral("System Check"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&list)->text(QAccessible::Name),
             QStringLiteral("Problems of the system"));
}

void SystemCheckDockTest::remembersWhereAndWhetherItShows() {
    QTemporaryDir folder;
    {
        Program program(folder.path());
        QVERIFY(!program.dock().isVisible());
        program.showDock();
        QCOMPARE(program.window.dockWidgetArea(&program.dock()), Qt::BottomDockWidgetArea);
        program.window.addDockWidget(Qt::LeftDockWidgetArea, &program.dock());
    }
    {
        Program program(folder.path());
        QVERIFY(program.dock().isVisible());
        QVERIFY(program.item("systemCheckAction")->isChecked());
        QCOMPARE(program.window.dockWidgetArea(&program.dock()), Qt::LeftDockWidgetArea);
        // Its own close button hides it for the next run too.
        program.dock().close();
    }
    Program program(folder.path());
    QVERIFY(!program.dock().isVisible());
    QVERIFY(!program.item("systemCheckAction")->isChecked());
}

QTEST_MAIN(SystemCheckDockTest)
#include "SystemCheckDockTest.moc"
