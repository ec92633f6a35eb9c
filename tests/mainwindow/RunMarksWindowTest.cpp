/*
 * Runs the desktop program on a generated system and checks which pixels or bytes change when the
 * run state changes: on the game master's map, in the player window and in the shared picture. The
 * tests act on the document, or on a menu item that does, let pending events run, and compare the
 * result with an image or byte array taken before the action. Where something secret must stay
 * unseen, the two have to be equal. A later change that may be seen then shows that the comparison
 * can fail at all. The undo stack serves as the way back to the earlier picture.
 */
#include "DesktopProgram.h"
#include "ImageDifference.h"
#include "mainwindow/AlertClockBar.h"
#include "mainwindow/MapView.h"
#include "mainwindow/PlayerWindow.h"
#include "mainwindow/ViewCommands.h"
#include "model/MatrixGenerator.h"
#include "model/RandomSource.h"
#include "render/RunMarkRenderer.h"
#include "share/DocumentPictureSource.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <functional>

using namespace zelvorn;
using test::DesktopProgram;

namespace {

using test::differOnlyInside;

struct Program : DesktopProgram {
    Program() : DesktopProgram(77) {
        document().reset(guardedSystem());
        // A fixed time keeps what the document records independent of the hour at which the tests
        // run.
        document().setWallClock([] { return TWallTime(1767225600); });
    }
    // A Red system of rating 9 on 30 x 30, whose datastores carry ICE and files.
    static TMatrix guardedSystem() {
        // The settings have to be in the matrix before run(), which gets nothing else but the
        // random source. The fixed argument of MersenneRandom gives the tests the same system on
        // each run, so the nodes they look up stay the same.
        TMatrix matrix;
        matrix.Settings.GridWidth = 30;
        matrix.Settings.GridHeight = 30;
        matrix.Settings.SystemCode = scRed;
        matrix.Settings.SystemRating = 9;
        MersenneRandom random(3);
        MatrixGenerator().run(matrix, random);
        return matrix;
    }
    const TMatrix& matrix() { return document().matrix(); }
    PlayerWindow& player() { return *window.playerWindow(); }
    void openPlayerWindow() {
        // player() dereferences the window pointer unchecked, so the tests open the window here
        // before they use it.
        item("playerViewAction")->trigger();
        settle();
    }
    // The first node that `wanted` accepts.
    int nodeWhere(const std::function<bool(const TMatrixCell&)>& wanted) {
        // Indexes run row by row: on the 30 wide grid, cell 65 is column 65 % 30 = 5 in row 65 /
        // 30 = 2. The tests turn an index back into column and row in this way. Cells that hold no
        // node are skipped before `wanted` sees them.
        for (int index = 0; index < matrix().GridWidth() * matrix().GridHeight(); ++index)
            if (isNode(matrix().CellList[index].NodeType) && wanted(matrix().CellList[index]))
                return index;
        // No node fits. The value is no valid index into CellList.
        return -1;
    }
    // A DS with ICE and a first file: every run action can act on it.
    int richDatastore() {
        return nodeWhere([](const TMatrixCell& cell) {
            return cell.NodeType == ntDS && cell.IceType != 0 && datastoreHasFile(cell, 0);
        });
    }
    static QImage shot(QWidget& widget) {
        // One pixel format without alpha for all shots, so that comparing two of them compares
        // colours.
        return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static void settle() {
        // The second pass handles events that the handlers of the first pass have posted, for
        // example a repaint asked for by a queued slot.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

using RunAction = std::function<MatrixDocument::RunResult(MatrixDocument&, int cell)>;

RunAction mark(TNodeMark which) {
    // The mark is captured by value because the function object outlives this call: it is kept in
    // the test table and run later.
    return [which](MatrixDocument& document, int cell) { return document.toggleMark(cell, which); };
}

std::array<bool, FilesPerCell> firstFile() {
    // The braces set the whole array to false before the first entry is set. The same array serves
    // takeFiles() as its files to copy or, in the third argument, as its files to erase.
    std::array<bool, FilesPerCell> files{};
    files[0] = true;
    return files;
}

} // namespace

// Makes the function type known to Qt's meta-type system, through which addColumn and QFETCH pass
// it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(RunAction)

class RunMarksWindowTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each test function and before each row of its data.
    void init() { test::quietDialogs(); }

    void theGameMastersMapMarksEachStateAtEveryScale_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<RunAction>("action");
        const std::pair<const char*, RunAction> actions[] = {
            {"visited", mark(TNodeMark::Visited)},
            {"broken in", mark(TNodeMark::BrokenIn)},
            {"ICE defeated", mark(TNodeMark::IceDefeated)},
            {"crashed", mark(TNodeMark::Crashed)},
            {"files taken", [](MatrixDocument& document,
                               int cell) { return document.takeFiles(cell, firstFile(), {}); }},
            {"note",
             [](MatrixDocument& document, int cell) {
                 return document.setNote(cell, QStringLiteral("the sysop watches"));
             }},
            {"runner",
             [](MatrixDocument& document, int cell) { return document.moveRunnerHere(cell); }},
        };
        // Seven actions at five scales make 35 rows, with names such as "crashed at scale 3".
        for (int scale = 1; scale <= 5; ++scale)
            for (const auto& [name, action] : actions)
                QTest::addRow("%s at scale %d", name, scale) << scale << action;
    }

    // Pixels change where the state is set and only there, and undo takes them back.
    void theGameMastersMapMarksEachStateAtEveryScale() {
        QFETCH(int, scale);
        QFETCH(RunAction, action);
        Program program;
        // The scale is set and settled before the first shot; otherwise the change of scale itself
        // would count as a difference.
        program.window.view().setScale(scale);
        program.settle();
        const int cell = program.richDatastore();
        QVERIFY(cell >= 0);
        MapView& map = *program.window.mapView();
        const QImage before = Program::shot(map);
        QVERIFY(action(program.document(), cell).ok());
        program.settle();
        const int width = program.matrix().GridWidth();
        // The permitted area comes from the renderer itself, at the cell size of the current
        // scale, so the test holds no pixel numbers that a change of the drawing would make stale.
        const QRect reach =
            RunMarkRenderer(map.cellSize(), true).cellReach(cell % width, cell / width, 1);
        QVERIFY(differOnlyInside(before, Program::shot(map), reach));
        program.document().undoStack()->undo();
        program.settle();
        QCOMPARE(Program::shot(map), before);
    }

    // The game master's map is painted before the action returns, each map
    // only where the marks changed.
    void anActionRepaintsOnlyItsMarksInBothWindows() {
        Program program;
        MatrixDocument& document = program.document();
        document.revealAll();
        program.openPlayerWindow();
        program.settle();
        MapView& master = *program.window.mapView();
        MapView& players = *program.player().mapView();
        QRegion masterPainted, playersPainted;
        // The observers are set after both windows have settled, so their first painting is not
        // counted. From here on each region adds up what its map paints.
        master.setPaintObserver([&](const QRegion& region) { masterPainted += region; });
        players.setPaintObserver([&](const QRegion& region) { playersPainted += region; });
        const int cell = program.richDatastore();
        const int width = program.matrix().GridWidth();
        // The two maps may differ in cell size and origin, so the rectangle of the same cell is
        // worked out for each map.
        const auto reach = [&](const MapView& map) {
            return RunMarkRenderer(map.cellSize(), true)
                .cellReach(cell % width, cell / width, 1)
                .translated(map.origin());
        };

        QVERIFY(document.toggleMark(cell, TNodeMark::BrokenIn).ok());
        QVERIFY(!masterPainted.isEmpty());
        // Taking the reach away from the painted region must leave nothing, or something outside
        // the mark was painted.
        QVERIFY((masterPainted - reach(master)).isEmpty());
        // The players' map may be painted later by the event loop, so its region is read after
        // settling.
        program.settle();
        QVERIFY(!playersPainted.isEmpty());
        QVERIFY((playersPainted - (reach(players) & players.rect())).isEmpty());
    }

    // What the players must not know leaves no pixel on their window; what
    // they may know does.
    void thePlayerWindowShowsOnlyWhatThePlayersMaySee() {
        Program program;
        MatrixDocument& document = program.document();
        const int hidden = program.richDatastore();
        const int shown = program.nodeWhere(
            [](const TMatrixCell& cell) { return cell.NodeType == ntSPU && cell.IceType == 0; });
        // Looks for a second datastore. Comparing addresses works because nodeWhere() passes
        // references into the same CellList.
        const int datastore = program.nodeWhere([&](const TMatrixCell& cell) {
            return cell.NodeType == ntDS && datastoreHasFile(cell, 0) &&
                   &cell != &program.matrix().CellList[hidden];
        });
        QVERIFY(hidden >= 0 && shown >= 0 && datastore >= 0 && datastore != hidden);
        // The order matters: revealing everything after hiding the node would show it again.
        document.revealAll();
        QVERIFY(document.setRevealed(hidden, false));
        program.openPlayerWindow();
        MapView& players = *program.player().mapView();
        const QImage before = Program::shot(players);

        // The secret events pile up on one another and are compared once, at the end, against the
        // shot from before them.
        QVERIFY(document.toggleMark(hidden, TNodeMark::BrokenIn).ok());
        QVERIFY(document.toggleMark(hidden, TNodeMark::Crashed).ok());
        QVERIFY(document.toggleMark(hidden, TNodeMark::IceDefeated).ok());
        QVERIFY(document.takeFiles(hidden, firstFile(), {}).ok());
        QVERIFY(document.setNote(shown, QStringLiteral("a trap")).ok());
        QVERIFY(document.takeFiles(datastore, {}, firstFile()).ok()); // erased, not copied
        QVERIFY(document.raiseAlert().ok());                          // the clock is not shown
        QVERIFY(document.nextRound().ok());
        program.settle();
        QCOMPARE(Program::shot(players), before);

        // The counter-check: the mark that left no trace on the hidden node must show on a
        // revealed one. Without it, a window that does not repaint would pass the comparison
        // above.
        QVERIFY(document.toggleMark(shown, TNodeMark::BrokenIn).ok());
        program.settle();
        QVERIFY(Program::shot(players) != before);
    }

    // One setting of the run, from the player window's menu, as one undo step.
    void theClockIsShownFromThePlayerWindowsMenu() {
        Program program;
        program.openPlayerWindow();
        PlayerWindow& player = program.player();
        QAction* item = player.showClockItem();
        QVERIFY(player.actions().contains(item));
        QVERIFY(!item->isChecked());
        QVERIFY(!player.clockBar()->isVisible());
        // Raised while the clock is hidden, so the bar must later show an alert that it was not
        // visible for. The shot that follows is taken after this step, which is why the undo at
        // the end stops short of it.
        QVERIFY(program.document().raiseAlert().ok());
        const QImage before = Program::shot(player);

        item->trigger();
        program.settle();
        QVERIFY(program.document().run().Clock.ShownToPlayers);
        QVERIFY(item->isChecked());
        QVERIFY(player.clockBar()->isVisible());
        QCOMPARE(player.clockBar()->picture()->Alert, 1);
        QCOMPARE(player.clockBar()->accessibleName(), QString("Alert clock"));
        QCOMPARE(player.clockBar()->accessibleDescription(), QString("Alert 1 of 10, round 1"));
        QCOMPARE(program.document().undoStack()->undoText(), QString("Show Clock to Players"));
        QVERIFY(program.document().raiseAlert().ok());
        // There is no settle() here: the bar must have the new value when the document's call
        // returns.
        QCOMPARE(player.clockBar()->picture()->Alert, 2);
        QVERIFY(program.document().nextRound().ok());
        QCOMPARE(player.clockBar()->picture()->Round, QString("Round 2"));

        // Takes back the new round, the second alert and the showing of the clock, in that order.
        // The first alert stays, as in the shot `before`.
        program.document().undoStack()->undo();
        program.document().undoStack()->undo();
        program.document().undoStack()->undo();
        program.settle();
        QVERIFY(!program.document().run().Clock.ShownToPlayers);
        QVERIFY(!item->isChecked());
        QVERIFY(!player.clockBar()->isVisible());
        QCOMPARE(Program::shot(player), before);
    }

    // The picture the players' phones get follows every run event, and what
    // they must not know changes none of its bytes.
    void theSharedPictureFollowsTheRunAndKeepsItsSecrets() {
        Program program;
        MatrixDocument& document = program.document();
        const int hidden = program.richDatastore();
        const int shown = program.nodeWhere(
            [](const TMatrixCell& cell) { return cell.NodeType == ntSPU && cell.IceType == 0; });
        document.revealAll();
        QVERIFY(document.setRevealed(hidden, false));
        DocumentPictureSource source(document);
        QSignalSpy announced(&source, &PlayerPictureSource::pictureChanged);
        const QByteArray before = source.picture();

        QVERIFY(document.toggleMark(hidden, TNodeMark::BrokenIn).ok());
        QVERIFY(document.setNote(shown, QStringLiteral("a trap")).ok());
        QVERIFY(document.raiseAlert().ok());
        QCOMPARE(source.picture(), before);
        QVERIFY(!before.contains("a trap"));

        // Drops what the earlier events may have announced, so that the count below belongs to the
        // runner's move.
        announced.clear();
        QVERIFY(document.moveRunnerHere(shown).ok());
        // The signal may come after the call has returned, so this runs the event loop until it is
        // there or the time is up.
        QTRY_COMPARE(announced.size(), 1);
        const QByteArray withRunner = source.picture();
        QVERIFY(withRunner != before);
        // The runner's letter is looked for as the text of an element. Three spellings are
        // accepted, so the line breaks in the markup do not matter.
        QVERIFY(withRunner.contains(">R<") || withRunner.contains(">R\n") ||
                withRunner.contains("R</text>"));

        QVERIFY(!withRunner.contains("Round 1"));
        QVERIFY(document.showClockToPlayers(true).ok());
        QTRY_VERIFY(source.picture().contains("Round 1"));
        QVERIFY(source.picture().contains("Round 1"));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(RunMarksWindowTest)
#include "RunMarksWindowTest.moc"
