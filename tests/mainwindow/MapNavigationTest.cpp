// The selected cell on the main map: chosen by pointer and keys, framed, read
// to screen readers; and a view that shows a new system.
#include "DesktopProgram.h"
#include "HandMadeMatrix.h"
#include "dialogs/CellPropertiesDialog.h"
#include "document/CellSelection.h"
#include "files/MatrixFile.h"
#include "mainwindow/MapScrollArea.h"
#include "mainwindow/MapView.h"
#include "mainwindow/PlayerWindow.h"
#include "mainwindow/ViewCommands.h"
#include "model/Vocabulary.h"
#include "reports/CellDetails.h"

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace zelvorn;

namespace {

// Leaves Cell Properties at once each time it shows, noting the node it showed.
struct CellPropertiesWatch : QObject {
    // One entry for each time the dialog showed, in order, so a test can check both which cells
    // opened it and which did not.
    QStringList shown;
    // The filter sees the dialog's events before the dialog does. The tests declare the watch
    // after Program, so it is destroyed first, and Qt then drops the filter by itself.
    explicit CellPropertiesWatch(QWidget* dialog) { dialog->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = static_cast<QWidget*>(watched);
            // Filled as it shows, after this filter.
            QTimer::singleShot(0, dialog, [this, dialog] {
                shown << dialog->findChild<QLabel*>("nodeLabel")->text();
                dialog->findChild<QPushButton*>("exitButton")->click();
            });
        }
        // False lets the Show event go on to the dialog, which fills its label from it before the
        // timer reads the text.
        return false;
    }
};

// Main window with a small known system on a 30 x 30 grid, at 10 pixels a cell to begin with.
// Matrix and selection calls take the row first, while the QPoints here hold the column in x and
// the row in y: node(4, 3) is the cell {3, 4}.
struct Program : test::DesktopProgram {
    Program() : DesktopProgram(5) {
        test::quietDialogs();
        test::HandMadeMatrix made;
        made.node(0, 0, ntSAN, 5); // a SAN, but not the first one
        made.node(2, 3, ntSAN, 1);
        made.vertical(3, 3);
        made.node(4, 3, ntDS, 25);
        made.node(6, 8, ntCPU, 7); // the first CPU row by row
        made.node(8, 1, ntCPU, 9);
        document().reset(made.matrix());
        window.show();
        // In an inactive window the hasFocus check would fail even after the map had taken the
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    MapView& map() { return *window.mapView(); }
    CellSelection& selection() { return *document().selection(); }
    QPoint selected() { return {selection().column(), selection().row()}; }
    // Uses the scale of the moment: cell {6, 4} gives (65, 45) at 10 pixels a cell and (130, 90)
    // at 20. A point taken before a change of scale is stale after it.
    QPoint centreOf(QPoint cell) {
        const int s = map().cellSize();
        return cell * s + QPoint(s / 2, s / 2);
    }
    // Sent to the map itself, so a test need not give it the focus first.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&map(), key, modifiers);
    }
    // The visible part of the map in surface pixels. The bars' values are the surface point at the
    // viewport's top left corner, so cell rectangles can be compared with the result directly.
    QRect viewed() {
        QScrollArea& area = *window.scrollArea();
        return QRect(QPoint(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()),
                     area.viewport()->size());
    }
};

} // namespace

// Each test builds a Program of its own, so selection, scale and undo history do not carry over
// from one to the next.
class MapNavigationTest : public QObject {
    Q_OBJECT

private slots:
    void init() { test::quietDialogs(); }
    void aClickOrTheKeysSelectOneCell();
    void enterOpensTheSelectedCellAsADoubleClickDoes();
    void aDoubleClickOpensTheCellUnderItAfterTheScaleChanged();
    void theFrameShowsOnTheMapAloneAndFollowsTheScale();
    void spaceActsOnTheCellPointedAtLast();
    void screenReadersHearTheSelectedCell();
    void theKeysKeepTheSelectionInView();
    void aNewSystemOutOfViewIsBroughtIntoIt();
};

void MapNavigationTest::aClickOrTheKeysSelectOneCell() {
    Program program;
    // Before anything is selected, an arrow starts at the top-left cell.
    program.key(Qt::Key_Down);
    QCOMPARE(program.selected(), QPoint(0, 0));

    QTest::mouseClick(&program.map(), Qt::LeftButton, {}, program.centreOf({6, 4}));
    QCOMPARE(program.selected(), QPoint(6, 4));
    QVERIFY(program.map().hasFocus());

    // Each move starts where the one before it ended, so the order matters: the arrows walk a
    // square from {6, 4} back to it. Home then goes to SAN number 1 in row 2, not to SAN 5, which
    // comes first row by row. End goes to CPU 7 in row 6, the earlier of the two.
    const struct {
        Qt::Key key;
        QPoint to;
    } moves[] = {
        {Qt::Key_Right, {7, 4}}, {Qt::Key_Down, {7, 5}}, {Qt::Key_Left, {6, 5}},
        {Qt::Key_Up, {6, 4}},    {Qt::Key_Home, {3, 2}}, {Qt::Key_End, {8, 6}},
    };
    for (const auto& move : moves) {
        program.key(move.key);
        QCOMPARE(program.selected(), move.to);
    }
    // The grid's edges hold it.
    program.selection().select(0, 29);
    // Row 0, column 29 is the top right corner, so Right and Up both have nowhere to go. A wrap to
    // column 0 or row 29 would show in the cell compared.
    program.key(Qt::Key_Right);
    program.key(Qt::Key_Up);
    QCOMPARE(program.selected(), QPoint(29, 0));
    program.selection().select(29, 0);
    program.key(Qt::Key_Left);
    program.key(Qt::Key_Down);
    QCOMPARE(program.selected(), QPoint(0, 29));
    // A click beyond the grid selects nothing.
    program.window.resize(900, 700);
    // Thirty columns of 10 pixels end at x = 299, so 305 lies past the last one. The click must
    // also drop the selection left at row 29, column 0.
    QTest::mouseClick(&program.map(), Qt::LeftButton, {}, QPoint(305, 5));
    QVERIFY(program.selection().isEmpty());
    // Selecting is no edit: after these clicks and keys there is nothing to undo and nothing to
    // save.
    QCOMPARE(program.document().undoStack()->count(), 0);
    QVERIFY(!program.document().isModified());
}

// The scale changed under a pointer that has not moved since: the cell it
// hovered before is not the one under it now.
void MapNavigationTest::aDoubleClickOpensTheCellUnderItAfterTheScaleChanged() {
    Program program;
    CellPropertiesWatch watch(program.window.findChild<CellPropertiesDialog*>());
    // One point, two cells: at 10 pixels a cell (65, 45) is column 6, row 4; at 20 it is column 3,
    // row 2.
    const QPoint pointer(65, 45);
    QTest::mouseMove(&program.map(), pointer); // an empty cell at 10 pixels a cell
    QCOMPARE(program.map().hoveredCell(), std::optional<QPoint>(QPoint(6, 4)));
    // The action changes the scale without a pointer event, so the map has to forget the hovered
    // cell by itself.
    program.window.findChild<QAction*>("scale2Action")->trigger();
    QVERIFY(!program.map().hoveredCell());
    // At 20 pixels a cell the SAN numbered 1 lies there.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(pointer),
                            program.map().mapToGlobal(QPointF(pointer)), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    // No move is sent before the double click, so no hovered cell is on record and the right one
    // has to be found at the new scale.
    QCoreApplication::sendEvent(&program.map(), &doubleClick);
    QTRY_COMPARE(watch.shown, QStringList{"Node: 1"});
}

void MapNavigationTest::enterOpensTheSelectedCellAsADoubleClickDoes() {
    Program program;
    CellPropertiesWatch watch(program.window.findChild<CellPropertiesDialog*>());
    // A copy taken before the keys, because opening a cell from the keyboard must leave the
    // matrix's own cursor where it was.
    const TCellCursor cursor = program.document().matrix().Cursor;
    program.key(Qt::Key_Return); // nothing selected
    program.selection().select(4, 3);
    program.key(Qt::Key_Return);
    program.selection().select(3, 3); // the connector
    // The keypad's Enter has a key code of its own, apart from Return, so it is tried as well.
    program.key(Qt::Key_Enter, Qt::KeypadModifier);
    program.selection().select(5, 5); // empty
    program.key(Qt::Key_Return);
    // Four presses, two openings. The first entry is the DS, so the press with nothing selected
    // opened nothing. The list is compared without waiting: each opening must be over when its key
    // call returns.
    QCOMPARE(watch.shown, (QStringList{"Node: 25", "Node: -1"}));
    QCOMPARE(program.document().matrix().Cursor, cursor);
}

void MapNavigationTest::theFrameShowsOnTheMapAloneAndFollowsTheScale() {
    Program program;
    program.item("playerViewAction")->trigger();
    // With hidden cells the players' picture might stay the same for the wrong reason.
    program.document().revealAll();
    MapView& players = *program.window.playerWindow()->mapView();
    // Both pictures are taken at the starting scale with nothing selected. The comparisons at the
    // end hold only because the scale is set back to 1 first.
    const QImage playersBefore = players.grab().toImage();
    const QImage before = program.map().grab().toImage();

    for (int scale = 1; scale <= 5; ++scale) {
        program.window.view().setScale(scale);
        program.selection().select(4, 3);
        const int s = scale * 10;
        const QImage framed = program.map().grab().toImage();
        // Black, white, black across the cell's edge, over the DS's colour too.
        const int x = 3 * s + s / 2;
        // At scale 2 a cell is 20 pixels and row 4 begins at y = 80: y = 78 is black, 79 white and
        // 80 black. The frame thus lies two pixels outside the cell and one inside.
        QCOMPARE(framed.pixel(x, 4 * s - 2), qRgb(0, 0, 0));
        QCOMPARE(framed.pixel(x, 4 * s - 1), qRgb(255, 255, 255));
        QCOMPARE(framed.pixel(x, 4 * s), qRgb(0, 0, 0));
        // The left side has its white line one pixel outside the cell too, at x = 59 for scale 2.
        QCOMPARE(framed.pixel(3 * s - 1, 4 * s + s / 2), qRgb(255, 255, 255));
        program.selection().clear();
    }
    program.window.view().setScale(1);
    program.selection().select(4, 3);
    // Compared while the main map has a selected cell, since without one there would be no frame
    // to leak into the players' view.
    QCOMPARE(players.grab().toImage(), playersBefore);
    program.selection().clear();
    QCOMPARE(program.map().grab().toImage(), before);
}

void MapNavigationTest::spaceActsOnTheCellPointedAtLast() {
    Program program;
    // Cell indexes run row by row over 30 columns: the DS is 123 and the CPU 188.
    const int ds = 4 * 30 + 3;
    const int cpu = 6 * 30 + 8;
    QTest::mouseMove(&program.map(), program.centreOf({8, 6}));
    program.item("revealCellAction")->trigger();
    QVERIFY(program.document().isRevealed(cpu));

    // The keys moved the selection after the pointer: Space acts there.
    program.selection().select(3, 3);
    // Down goes from the connector in row 3 to the DS in row 4, while the pointer still rests on
    // the CPU.
    program.key(Qt::Key_Down);
    program.item("revealCellAction")->trigger();
    QVERIFY(program.document().isRevealed(ds));
    // The action is a toggle, so a second turn hides the DS again. That leaves it hidden for the
    // path action, which must pick the same cell.
    program.item("revealCellAction")->trigger();
    QVERIFY(!program.document().isRevealed(ds));
    program.item("revealPathAction")->trigger();
    QVERIFY(program.document().isRevealed(ds));

    // The pointer moved again: it is the pointer's cell once more.
    QTest::mouseMove(&program.map(), program.centreOf({8, 6}) + QPoint(1, 0));
    // The pointer moved one pixel inside the same cell, and that is enough to take over from the
    // keys. The CPU was revealed at the start, so the toggle now hides it and leaves the DS alone.
    program.item("revealCellAction")->trigger();
    QVERIFY(!program.document().isRevealed(cpu));
    QVERIFY(program.document().isRevealed(ds));
}

void MapNavigationTest::screenReadersHearTheSelectedCell() {
    Program program;
    // Asked for once and read again after each step, so the texts must be worked out afresh and
    // not kept from the first query.
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(&program.map());
    QCOMPARE(map->text(QAccessible::Name), QStringLiteral("Map"));
    QCOMPARE(map->text(QAccessible::Description), QString());

    program.selection().select(4, 2);
    program.key(Qt::Key_Right);
    QCOMPARE(map->text(QAccessible::Description),
             QStringLiteral("DS 25 · Green 5 · No ICE · no files"));
    // What the status bar says of the cell under the pointer.
    QTest::mouseMove(&program.map(), program.centreOf({3, 4}));
    QCOMPARE(map->text(QAccessible::Description), program.window.statusPanel(1)->text());
    // The pointer still rests on the DS, so this text can come only from the selection.
    program.key(Qt::Key_Right);
    QCOMPARE(map->text(QAccessible::Description), QStringLiteral("Empty cell, row 4, column 4"));
    // The selected node changed: it is told anew.
    program.key(Qt::Key_Left);
    program.document().editNodeField(4 * 30 + 3, {TNodeField::SecurityRating}, int32_t(9));
    QCOMPARE(map->text(QAccessible::Description),
             QStringLiteral("DS 25 · Green 9 · No ICE · no files"));
    // Nothing selected in a new system; the pointer is away, so no tool tip
    // stands in for the description either.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&program.map(), &leave);
    program.item("createMatrixAction")->trigger();
    QCOMPARE(map->text(QAccessible::Description), QString());
}

void MapNavigationTest::theKeysKeepTheSelectionInView() {
    Program program;
    // At 50 pixels a cell this grid is 4950 pixels each way, far more than the window shows, so
    // the keys must scroll it.
    test::HandMadeMatrix big(99, 99);
    program.document().reset(big.matrix());
    program.window.view().setScale(5);
    program.selection().select(0, 0);
    for (int i = 0; i < 60; ++i)
        program.key(Qt::Key_Right);
    for (int i = 0; i < 70; ++i)
        program.key(Qt::Key_Down);
    QCOMPARE(program.selected(), QPoint(60, 70));
    // The whole frame has to be in view, not just a part of the cell.
    QVERIFY(program.viewed().contains(program.map().selectionFrame()));
}

void MapNavigationTest::aNewSystemOutOfViewIsBroughtIntoIt() {
    // Declared before Program, so the folder is removed after the program is gone.
    QTemporaryDir dir;
    Program program;
    // The grid must be large before the file is opened, or scrollAway could not push row 2, column
    // 3 out of view.
    TSettings large = program.document().settings();
    large.GridWidth = large.GridHeight = 99;
    program.document().setSettings(large);
    program.document().clearCells();
    test::HandMadeMatrix made(99, 99);
    made.node(2, 3, ntSAN, 1);
    const QString vault = dir.filePath("vault.mat");
    QVERIFY(MatrixFileWriter().write(made.matrix(), vault));
    program.window.view().setScale(5);
    const QRect san(3 * 50, 2 * 50, 50, 50);
    const auto scrollAway = [&] {
        // Pending layout work runs first, because a scroll bar cuts a value down to the range it
        // has at that moment.
        QCoreApplication::processEvents();
        program.window.scrollArea()->horizontalScrollBar()->setValue(4000);
        program.window.scrollArea()->verticalScrollBar()->setValue(4000);
        // Without this check, a node that had been in view throughout would pass for one brought
        // into view.
        QVERIFY(!program.viewed().intersects(san));
    };
    scrollAway();

    program.window.openMatrixFile(vault);
    QCOMPARE(program.window.view().scale(), 5);
    QVERIFY(program.viewed().contains(san));

    // A system in view stays where it is.
    program.window.scrollArea()->horizontalScrollBar()->setValue(60);
    // The SAN spans x = 150 to 199, so it stays in view with the bar at 60. Neither undo nor redo
    // may then move the view.
    const QPoint kept = program.viewed().topLeft();
    program.item("undoAction")->trigger();
    program.item("redoAction")->trigger();
    QCOMPARE(program.viewed().topLeft(), kept);

    // Redo of the opening, and a new system, come into view too.
    program.item("undoAction")->trigger();
    // Scrolled after the undo, so that the redo is the step that has to bring the SAN back.
    scrollAway();
    program.item("redoAction")->trigger();
    QVERIFY(program.viewed().contains(san));
    program.document().setSettings(large);
    scrollAway();
    program.item("createMatrixAction")->trigger();
    // The test does not know where the new system puts its SAN number 1, so it searches the cells.
    // Index 201, for one, is 201 % 99 = 3 and 201 / 99 = 2: column 3, row 2, at (150, 100).
    const TMatrix& matrix = program.document().matrix();
    int shown = 0;
    for (int index = 0; index < 99 * 99; ++index)
        if (matrix.CellList[index].NodeType == ntSAN && matrix.CellList[index].NodeNumber == 1)
            shown += program.viewed().contains(QRect(index % 99 * 50, index / 99 * 50, 50, 50));
    QCOMPARE(shown, 1);
}

QTEST_MAIN(MapNavigationTest)
#include "MapNavigationTest.moc"
