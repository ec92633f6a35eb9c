// The Run panel: the log as it grows and shrinks, the totals, the runners,
// and the line the game master adds.
#include "mainwindow/RunPanel.h"
#include "DesktopProgram.h"
#include "SystemPicture.h"
#include "document/CellSelection.h"
#include "mainwindow/AlertClockView.h"
#include "mainwindow/NodePanel.h"
#include "mainwindow/NodeRunState.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace zelvorn;

namespace {

const std::vector<std::string> System = {
    "S1 - P2 - D3",  //
    ".  .  |  .  .", //
    ".  .  C4 .  .", //
};
// Cell indexes in the grid of 10 x 10 that Program asks for, row * 10 + column: C4 stands in row
// 2, column 2, which gives 22. Columns count the connectors too, so P2 is at 2 and D3 at 4.
constexpr int Spu = 2, Ds = 4, Cpu = 22;
constexpr TWallTime Now = 1800000000;

// Adds to the picture what the tests count and name: ICE on the SPU and the CPU but not on the
// SAN, and two files in the DS. The second file gets no name, so the panel has to call it "File
// 2". A FileValue counts hundreds of NY: 35 shows as 3,500.
struct Program : test::DesktopProgram {
    Program() : DesktopProgram(5) {
        test::quietDialogs();
        TMatrix matrix = test::systemFromPicture(System, 10, 10);
        matrix.CellList[Spu].IceType = 9;
        matrix.CellList[Spu].IceRating = 7;
        matrix.CellList[Cpu].IceType = 18;
        TMatrixCell& ds = matrix.CellList[Ds];
        ds.FileCount = 2;
        ds.FileName[0].assign("Payroll");
        ds.FileValue[0] = 35;
        ds.FileValue[1] = 8;
        document().reset(matrix);
        document().setWallClock([] { return Now; });
        panel().show();
    }
    RunPanel& panel() { return *window.runPanel(); }
    QStringList log() {
        QStringList lines;
        // Reads the model behind the view, so the test sees lines that are scrolled out of sight
        // as well.
        QAbstractItemModel& model = *panel().logView()->model();
        for (int row = 0; row < model.rowCount(); ++row)
            lines << model.index(row, 0).data().toString();
        return lines;
    }
};

// "Round 1 · 21:14 · …", at Now in this machine's time zone.
QString line(int round, const QString& text) {
    // The round fills %1 first. The time and the text then go in together in one call, so a
    // percent sign in the text is not taken for a place marker.
    return QStringLiteral("Round %1 · %2 · %3")
        .arg(round)
        .arg(QDateTime::fromSecsSinceEpoch(Now).toString(QStringLiteral("HH:mm")), text);
}

} // namespace

class RunPanelTest : public QObject {
    Q_OBJECT

private slots:
    void init() { test::quietDialogs(); }
    void theLogFollowsEveryStepAndItsUndo();
    void totalsCountWhatTheRunnersDid();
    void clickingALineSelectsItsNode();
    void aLineOfOneselfJoinsTheLog();
    void choosingARunnerMakesItCurrent();
    void aLongLogGrowsByTheLineAdded();
    void theNodePanelShowsAndEditsTheRunState();
};

void RunPanelTest::theLogFollowsEveryStepAndItsUndo() {
    Program program;
    MatrixDocument& document = program.document();
    QVERIFY(document.toggleMark(Spu, TNodeMark::BrokenIn));
    QVERIFY(document.nextRound());
    QVERIFY(document.moveRunnerHere(Ds));
    // A line keeps the round in which it was logged: the first still says round 1 after the second
    // has begun round 2.
    QCOMPARE(program.log(),
             (QStringList{line(1, "Runner broke into SPU 2 (Green 5)"), line(2, "Round 2 begins"),
                          line(2, "Runner moved to DS 3")}));
    // One undo takes back the move and its log line together, and the runner list follows. Redo
    // must bring both back.
    document.undoStack()->undo();
    QCOMPARE(program.log().size(), 2);
    QCOMPARE(program.panel().runnerList()->item(0)->text(),
             QStringLiteral("Runner (R): not on the map"));
    document.undoStack()->redo();
    QCOMPARE(program.log().last(), line(2, "Runner moved to DS 3"));
    QCOMPARE(program.panel().runnerList()->item(0)->text(), QStringLiteral("Runner (R): DS 3"));
    document.newRun();
    QVERIFY(program.log().isEmpty());
}

void RunPanelTest::totalsCountWhatTheRunnersDid() {
    Program program;
    MatrixDocument& document = program.document();
    QVERIFY(document.toggleMark(Spu, TNodeMark::Visited));
    QVERIFY(document.toggleMark(Spu, TNodeMark::IceDefeated));
    QVERIFY(document.toggleMark(Cpu, TNodeMark::Visited));
    QVERIFY(document.toggleMark(Cpu, TNodeMark::Crashed));
    QVERIFY(document.takeFiles(Ds, {true, true}, {}));
    QVERIFY(document.raiseAlert());
    // Both ICE nodes were visited, and one of them crashed. The SPU's ICE is defeated, which
    // leaves the CPU's as the active one. The files add up to 35 + 8 = 43, shown as 4,300 NY.
    QCOMPARE(program.panel().totalsLabel()->text(),
             QStringLiteral("Visited 2 · broken in 0 · crashed 1\n"
                            "ICE defeated 1 · ICE active 1\n"
                            "Files taken 2, worth 4,300 NY"));
    QCOMPARE(program.panel().thresholdsLabel()->text(),
             QStringLiteral("Alert 1 of 10: Suspicious at 4 · Alert at 7 · Lockdown at 10"));
    QCOMPARE(program.panel().clockView()->clock().Alert, 1);
    QCOMPARE(program.panel().clockView()->accessibleDescription(), QStringLiteral("Alert 1 of 10"));
}

void RunPanelTest::clickingALineSelectsItsNode() {
    Program program;
    // The new round becomes row 0 and the crash row 1, which gives one line without a node and one
    // with a node.
    QVERIFY(program.document().nextRound());
    QVERIFY(program.document().toggleMark(Cpu, TNodeMark::Crashed));
    QListView& log = *program.panel().logView();
    // The signal is emitted directly, so the test does not depend on where the view places its
    // rows.
    emit log.clicked(log.model()->index(0, 0)); // a line about no node
    QVERIFY(program.document().selection()->isEmpty());
    emit log.clicked(log.model()->index(1, 0));
    QCOMPARE(program.document().selection()->selectedCell(), Cpu);
}

void RunPanelTest::aLineOfOneselfJoinsTheLog() {
    Program program;
    QLineEdit& box = *program.panel().lineBox();
    QTest::keyClicks(&box, QStringLiteral("  Dex is out of ammo "));
    QTest::keyClick(&box, Qt::Key_Return);
    // The blanks typed around the text are gone from the line, and Return has emptied the box for
    // the next one.
    QCOMPARE(program.log(), QStringList{line(1, "Dex is out of ammo")});
    QVERIFY(box.text().isEmpty());
    QCOMPARE(program.document().undoStack()->undoText(), QStringLiteral("Log Line"));
    // Nothing typed, nothing logged.
    QTest::keyClicks(&box, QStringLiteral("   "));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(program.log().size(), 1);
}

void RunPanelTest::choosingARunnerMakesItCurrent() {
    Program program;
    // The last argument is the index of the current runner, which the list must show as its
    // current row.
    QVERIFY(
        program.document().setRunners({{"Kira", "K", 0xff0000, -1}, {"Dex", "D", 0xff, -1}}, 0));
    QListWidget& runners = *program.panel().runnerList();
    QCOMPARE(runners.count(), 2);
    QCOMPARE(runners.currentRow(), 0);
    // Checks both directions: the row chosen in the list reaches the document as an undo step, and
    // undoing that step moves the row back.
    runners.setCurrentRow(1);
    QCOMPARE(program.document().run().CurrentRunner, 1);
    QCOMPARE(program.document().undoStack()->undoText(), QStringLiteral("Current Runner Dex"));
    program.document().undoStack()->undo();
    QCOMPARE(runners.currentRow(), 0);
}

void RunPanelTest::aLongLogGrowsByTheLineAdded() {
    Program program;
    for (int i = 0; i < 10000; ++i)
        QVERIFY(program.document().addLogLine(QStringLiteral("line %1").arg(i)));
    QAbstractItemModel& model = *program.panel().logView()->model();
    QCOMPARE(model.rowCount(), 10000);
    // The spies are made after the loop, so they count the signals of the one line that follows.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QVERIFY(program.document().nextRound());
    QCOMPARE(inserted.size(), 1);
    // rowsInserted carries the parent, the first and the last row. First and last are both 10000,
    // so exactly one row was added behind the 10000 present ones. Together with the missing reset,
    // this shows that the list is not rebuilt for each line.
    QCOMPARE(inserted.front().at(1).toInt(), 10000);
    QCOMPARE(inserted.front().at(2).toInt(), 10000);
    QCOMPARE(reset.size(), 0);
    QCOMPARE(model.index(10000, 0).data().toString(), line(2, "Round 2 begins"));
}

void RunPanelTest::theNodePanelShowsAndEditsTheRunState() {
    Program program;
    MatrixDocument& document = program.document();
    // select() takes row and column: (0, 0) is the SAN, (0, 2) the SPU, (0, 4) the DS and (0, 1)
    // the connector between the first two.
    program.window.nodePanel()->show();
    NodeRunState& state = *program.window.nodePanel()->runState();
    document.selection()->select(0, 0);
    QVERIFY(!state.markBox(TNodeMark::IceDefeated)->isEnabled()); // the SAN has no ICE
    document.selection()->select(0, 2);
    QCheckBox& broken = *state.markBox(TNodeMark::BrokenIn);
    // click() acts like the user's mouse, so the box itself has to pass the change to the
    // document. The undo below tests the way back, from the document to the box.
    broken.click();
    QVERIFY(document.run().stateOf(Spu).BrokenIn);
    QCOMPARE(document.undoStack()->undoText(), QStringLiteral("Broken In SPU 2"));
    document.undoStack()->undo();
    QVERIFY(!broken.isChecked());
    // What the Run menu records shows at once.
    QVERIFY(document.toggleMark(Spu, TNodeMark::Crashed));
    QVERIFY(state.markBox(TNodeMark::Crashed)->isChecked());

    QLineEdit& note = *state.noteBox();
    note.setFocus();
    QTest::keyClicks(&note, QStringLiteral("Guard asleep"));
    QTest::keyClick(&note, Qt::Key_Return);
    QCOMPARE(document.run().stateOf(Spu).Note, std::string("Guard asleep"));
    QCOMPARE(document.undoStack()->undoText(), QStringLiteral("Node Note SPU 2"));

    // The second argument lists the files copied, the third those erased: the first file is copied
    // and the second erased.
    QVERIFY(document.takeFiles(Ds, {true}, {false, true}));
    document.selection()->select(0, 4);
    QCOMPARE(state.filesLabel()->text(),
             QStringLiteral("Copied: Payroll (3,500 NY)\nErased: File 2"));
    // The note belongs to the SPU, so the box must be empty once the DS is selected.
    QVERIFY(state.noteBox()->text().isEmpty());
    // A connector has no run state.
    document.selection()->select(0, 1);
    // isVisibleTo() asks whether the widget would show if the panel did, so the answer does not
    // depend on the main window being on the screen.
    QVERIFY(!state.isVisibleTo(program.window.nodePanel()));
}

QTEST_MAIN(RunPanelTest)
#include "RunPanelTest.moc"
