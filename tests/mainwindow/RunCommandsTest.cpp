// The Run menu's commands through their keys on the map: what each records,
// what panel 0 says, the undo step it makes and what undo leaves.
#include "DesktopProgram.h"
#include "RunWindowSystem.h"
#include "dialogs/NodeNoteDialog.h"
#include "dialogs/TakeFilesDialog.h"
#include "document/CellSelection.h"
#include "mainwindow/MapView.h"
#include "mainwindow/NodePanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace zelvorn;

namespace {

using Vault = test::RunWindowSystem;
// Cell indices in a grid 10 wide: the expected texts below show the SPU at 2, the DS at 4 and the
// CPU at 22, which is row 2, column 2.
constexpr int Spu = Vault::Spu, Ds = Vault::Ds, Cpu = Vault::Cpu, Empty = Vault::Empty;

// Replaces the opened document with the small test system and fixes the clock, so recorded times
// do not depend on when the test runs. The window has to be shown and active before the map can
// hold the focus, and the key presses rely on that focus.
struct Program : test::DesktopProgram {
    Program() : DesktopProgram(5) {
        test::quietDialogs();
        document().reset(Vault::matrix());
        document().setWallClock([] { return Vault::Now; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.mapView()->setFocus();
        QTRY_VERIFY(window.mapView()->hasFocus());
    }
    // The pointer moves over the cell on the map; for -1 it never came there.
    void pointAt(int index) {
        if (index < 0)
            return;
        MapView& map = *window.mapView();
        const int s = map.cellSize();
        // The centre of the cell in a grid 10 wide: index 22 with cells of 20 pixels gives 2 * 20
        // + 10 = 50 both ways.
        const QPoint point(index % 10 * s + s / 2, index / 10 * s + s / 2);
        QMouseEvent move(QEvent::MouseMove, QPointF(point), map.mapToGlobal(QPointF(point)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&map, &move);
    }
    // One key click per character, in order, so "m+r" is three commands. An empty string presses
    // nothing, which the data rows use for "no preparation".
    void press(const QString& keys) {
        for (QChar key : keys)
            QTest::keyClick(window.mapView(), key.toLatin1());
    }
    QString hint() { return window.statusPanel(0)->text(); }
    // A reference to the live run, which changes with each command. Tests that compare before and
    // after therefore copy it into a TRun first.
    const TRun& run() { return document().run(); }
};

// The run in a few words: each node's marks, the revealed cells, the alert,
// the round and where the runner stands.
QString summary(const TRun& run) {
    // Only nodes with an entry in the run's states appear, in the order the run holds them. With
    // nothing revealed the joined list is empty, which leaves two spaces after "shown": "2:B shown
    // alert 0 round 1 at -1". The expected texts depend on that double space. The first runner is
    // read without a check, so the run must have one.
    QStringList words;
    for (const auto& [cell, state] : run.NodeStates) {
        QString marks = QString::number(cell) + QLatin1Char(':');
        marks += state.Visited ? "V" : "";
        marks += state.BrokenIn ? "B" : "";
        marks += state.IceDefeated ? "D" : "";
        marks += state.Crashed ? "C" : "";
        words << marks;
    }
    QStringList revealed;
    // The test grid has 100 cells, so this covers all of it, in ascending order.
    for (int cell = 0; cell < 100; ++cell)
        if (run.Revealed.isRevealed(cell))
            revealed << QString::number(cell);
    words << "shown " + revealed.join(',') << QStringLiteral("alert %1").arg(run.Alert)
          << QStringLiteral("round %1").arg(run.Round)
          << QStringLiteral("at %1").arg(run.Runners.front().Cell);
    return words.join(' ');
}

// Runs `answer` on the dialog of type Dialog once it is up, then presses its OK.
template <class Dialog> void answerDialog(std::function<void(Dialog&)> answer) {
    // Has to be called before the command that opens the dialog, because that command does not
    // return until the dialog closes. The timer fires once events are handled again, which is then
    // inside the dialog's own loop. The answer is copied into the timer's function, so the
    // caller's temporary may be gone by then.
    QTimer::singleShot(0, [answer] {
        // The cast gives null when another kind of dialog, or none, is up, so the check below also
        // confirms the type.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(*dialog);
        dialog->template findChild<QPushButton*>("okButton")->click();
    });
}

} // namespace

class RunCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row.
    void init() { test::quietDialogs(); }
    void eachKeyIsOneStepThatUndoTakesBack_data();
    void eachKeyIsOneStepThatUndoTakesBack();
    void refusalsSayWhyAndChangeNothing_data();
    void refusalsSayWhyAndChangeNothing();
    void everyItemSaysWhatItDoes();
    void lettersTypedInAFieldStayThere();
    void newRunKeepsTheRunnersAndIsOneStep();
    void filesAndNotesAreRecordedThroughTheirDialogs();
    void exportRecapWritesTheChosenFile();
};

// Each row gives the cell pointed at, the keys that prepare the run, the key under test and what
// it should leave. The values must follow the order of the columns.
void RunCommandsTest::eachKeyIsOneStepThatUndoTakesBack_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("before"); // keys pressed on the cell first
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QString>("after");

    // A visit also reveals the cell, hence "shown 2" beside the mark.
    QTest::newRow("visited") << Spu << ""
                             << "v"
                             << "Runner reached SPU 2"
                             << "Visited SPU 2"
                             << "2:V shown 2 alert 0 round 1 at -1";
    // The same key takes the mark off again. The node then drops out of the summary, but its cell
    // stays revealed.
    QTest::newRow("visited again") << Spu << "v"
                                   << "v"
                                   << "Runner: SPU 2 no longer visited"
                                   << "Not Visited SPU 2"
                                   << "shown 2 alert 0 round 1 at -1";
    // Unlike a visit, breaking in sets its own mark alone: nothing is revealed and the runner
    // stays where it was.
    QTest::newRow("broken in") << Spu << ""
                               << "b"
                               << "Runner broke into SPU 2 (Green 5)"
                               << "Broken In SPU 2"
                               << "2:B shown  alert 0 round 1 at -1";
    QTest::newRow("ice defeated") << Spu << ""
                                  << "d"
                                  << "Runner defeated Gray Killer (rating 7) on SPU 2"
                                  << "ICE Defeated SPU 2"
                                  << "2:D shown  alert 0 round 1 at -1";
    QTest::newRow("crashed") << Cpu << ""
                             << "c"
                             << "Runner crashed CPU 4"
                             << "Crashed CPU 4"
                             << "22:C shown  alert 0 round 1 at -1";
    // Moving does three things in one step: it marks the node visited, reveals its cell and places
    // the runner there. The -1 in the other rows means the runner stands on no cell yet.
    QTest::newRow("runner moved") << Ds << ""
                                  << "m"
                                  << "Runner moved to DS 3"
                                  << "Move Runner to DS 3"
                                  << "4:V shown 4 alert 0 round 1 at 4";
    QTest::newRow("alert raised") << Spu << ""
                                  << "+"
                                  << "Runner: alert raised to 1"
                                  << "Raise Alert"
                                  << "shown  alert 1 round 1 at -1";
    // Three presses bring the alert to 3. The fourth makes it 4, and the hint then names the
    // threshold reached instead of the plain "raised to" text.
    QTest::newRow("threshold crossed") << Spu << "+++"
                                       << "+"
                                       << "The alert reached Suspicious (4)"
                                       << "Raise Alert"
                                       << "shown  alert 4 round 1 at -1";
    QTest::newRow("alert lowered") << Spu << "++"
                                   << "-"
                                   << "Runner: alert lowered to 1"
                                   << "Lower Alert"
                                   << "shown  alert 1 round 1 at -1";
    // Nothing is pointed at here, which shows that this command needs no node.
    QTest::newRow("next round") << -1 << ""
                                << "r"
                                << "Round 2 begins"
                                << "Next Round"
                                << "shown  alert 0 round 2 at -1";
}

void RunCommandsTest::eachKeyIsOneStepThatUndoTakesBack() {
    QFETCH(int, cell);
    QFETCH(QString, before);
    QFETCH(QString, key);
    Program program;
    program.pointAt(cell);
    program.press(before);
    // Copied after the preparing keys, so that undo is held to the state just before the key under
    // test and not to a fresh run.
    const TRun was = program.run();
    const size_t events = was.Events.size();
    const int steps = program.document().undoStack()->count();

    program.press(key);
    // QTEST compares with the data column of that name, which is why the expected texts are not
    // fetched above.
    QTEST(program.hint(), "hint");
    QTEST(program.document().undoStack()->undoText(), "undoText");
    QTEST(summary(program.run()), "after");
    QCOMPARE(program.document().undoStack()->count(), steps + 1);
    // Only growth is asked for, which leaves room for a key that records more than one event,
    // while the undo stack must gain exactly one step.
    QVERIFY(program.run().Events.size() > events);
    QCOMPARE(program.run().Events.back().Runner, std::string("Runner"));

    program.document().undoStack()->undo();
    // Compares the whole run, so the recorded events have to be gone as well, not just the marks
    // that the summary shows.
    QVERIFY(program.run() == was);
}

// Rows where the command must not act. The hint has to give the reason, so each row pairs a cause
// with its own text.
void RunCommandsTest::refusalsSayWhyAndChangeNothing_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("hint");

    // Cell 0 is a node, so this gets past the node check and is refused for the missing ICE.
    QTest::newRow("no ICE") << 0 << ""
                            << "d"
                            << "This node has no ICE to defeat";
    QTest::newRow("no node") << Empty << ""
                             << "v"
                             << "That cell is no node: point at a node on the map";
    // A connector gets the same answer as an empty cell.
    QTest::newRow("connector") << 1 << ""
                               << "c"
                               << "That cell is no node: point at a node on the map";
    // With -1 the pointer never came over the map and no cell is selected, so there is nothing to
    // fall back on.
    QTest::newRow("nothing pointed at") << -1 << ""
                                        << "b"
                                        << "Point at a node on the map, or select one, first";
    QTest::newRow("clock at zero") << Spu << ""
                                   << "-"
                                   << "The alert clock is at zero";
    // Ten presses have to fill the clock; the eleventh is the one refused.
    QTest::newRow("clock full") << Spu << "++++++++++"
                                << "+"
                                << "The alert clock is full";
}

void RunCommandsTest::refusalsSayWhyAndChangeNothing() {
    QFETCH(int, cell);
    QFETCH(QString, before);
    QFETCH(QString, key);
    Program program;
    program.pointAt(cell);
    program.press(before);
    const TRun was = program.run();
    const int steps = program.document().undoStack()->count();
    program.press(key);
    QTEST(program.hint(), "hint");
    // A refusal must not leave an empty step, or the next undo would seem to do nothing.
    QCOMPARE(program.document().undoStack()->count(), steps);
    QVERIFY(program.run() == was);
}

void RunCommandsTest::everyItemSaysWhatItDoes() {
    Program program;
    // Separators carry no text and are let through. On failure the item's own name is printed,
    // since the loop has no data rows to tell items apart.
    for (QAction* item : program.window.findChild<QMenu*>("runMenu")->actions())
        QVERIFY2(item->isSeparator() || !item->statusTip().isEmpty(), qPrintable(item->text()));
}

void RunCommandsTest::lettersTypedInAFieldStayThere() {
    Program program;
    // Row 0, column 2 is cell 2, the SPU. It is both selected and pointed at, so a key that
    // reached the Run commands would have a node to act on and would show up in the run.
    program.document().selection()->select(0, 2);
    program.pointAt(Spu);
    program.window.nodePanel()->show();
    auto* message =
        qobject_cast<QLineEdit*>(program.window.nodePanel()->fieldWidget({TNodeField::Message, 0}));
    QVERIFY(message);
    message->setFocus();
    // The string holds each of the run keys tried in the rows above.
    QTest::keyClicks(message, QStringLiteral("vbdcmr+-"));
    QCOMPARE(message->text(), QStringLiteral("vbdcmr+-"));
    // Comparing with a default run also catches commands that cancel out: "+" and "-" would return
    // the alert to 0 but leave their events behind.
    QVERIFY(program.run() == TRun{});
}

void RunCommandsTest::newRunKeepsTheRunnersAndIsOneStep() {
    Program program;
    program.pointAt(Ds);
    // Leaves the runner on the DS with the alert at 1 and the round at 2, so each of those values
    // has something to be reset from.
    program.press("m+r");
    const TRun played = program.run();
    const int steps = program.document().undoStack()->count();
    program.item("newRunAction")->trigger();
    QCOMPARE(summary(program.run()), QStringLiteral("shown  alert 0 round 1 at -1"));
    QVERIFY(program.run().Events.empty());
    // The runner is kept by name, while its place goes back to -1 as the summary above shows.
    QCOMPARE(program.run().Runners.front().Name, std::string("Runner"));
    QCOMPARE(program.document().undoStack()->count(), steps + 1);
    QCOMPARE(program.document().undoStack()->undoText(), QStringLiteral("New Run"));
    program.document().undoStack()->undo();
    QVERIFY(program.run() == played);
}

void RunCommandsTest::filesAndNotesAreRecordedThroughTheirDialogs() {
    Program program;
    program.pointAt(Ds);
    // Set up before the command is triggered, as the dialog holds up the trigger call until its OK
    // is pressed.
    answerDialog<TakeFilesDialog>([](TakeFilesDialog& dialog) {
        // Boxes are numbered from 1, and a number past the last file has no box.
        QVERIFY(!dialog.copiedBox(3)); // the DS has two files
        dialog.copiedBox(1)->setChecked(true);
        dialog.erasedBox(2)->setChecked(true);
    });
    program.item("takeFilesAction")->trigger();
    QCOMPARE(program.hint(),
             QStringLiteral("Runner took files from DS 3: copied 1 (3500 NY); erased 2"));
    QCOMPARE(program.document().undoStack()->undoText(), QStringLiteral("Take Files DS 3"));
    const TNodeState& state = program.run().stateOf(Ds);
    // Box 1 is element 0 of the array and box 2 is element 1. Elements left out of the braces are
    // false, so these also check that no other file was marked.
    QVERIFY(state.FilesCopied == (std::array<bool, 6>{true}));
    QVERIFY(state.FilesErased == (std::array<bool, 6>{false, true}));

    answerDialog<NodeNoteDialog>(
        [](NodeNoteDialog& dialog) { dialog.noteBox()->setText(QStringLiteral("Trap on exit")); });
    // The pointer has not moved since, so the note goes to the same DS.
    program.item("nodeNoteAction")->trigger();
    QCOMPARE(program.run().stateOf(Ds).Note, std::string("Trap on exit"));
    QCOMPARE(program.document().undoStack()->undoText(), QStringLiteral("Node Note DS 3"));

    // Files are a DS's alone: no dialog shows for another node.
    program.pointAt(Spu);
    // No answer is prepared this time: the command has to refuse before it opens a dialog.
    const int steps = program.document().undoStack()->count();
    program.item("takeFilesAction")->trigger();
    QCOMPARE(program.hint(), QStringLiteral("Only a DS holds files to take"));
    QCOMPARE(program.document().undoStack()->count(), steps);
}

void RunCommandsTest::exportRecapWritesTheChosenFile() {
    Program program;
    program.pointAt(Spu);
    // Two events, a visit and a break-in, give the recap something to tell.
    program.press("vb");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vault-recap.md"));
    QString proposed;
    // Takes the place of the file chooser: it keeps the name the program proposed and returns the
    // path to write to.
    FileDialog::answerWith([&](const FileDialog& dialog) {
        proposed = dialog.FileName;
        return path;
    });
    // Any dialog fits the type QDialog, so the object name is checked to be sure the right one
    // came up. The Spanish choice is made here, and OK is pressed by the helper afterwards.
    answerDialog<QDialog>([](QDialog& dialog) {
        QCOMPARE(dialog.objectName(), QStringLiteral("exportRecapDialog"));
        dialog.findChild<QAbstractButton*>("spanishRecapButton")->click();
    });
    program.item("exportRecapAction")->trigger();
    QCOMPARE(proposed, QStringLiteral("untitled-recap.md"));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString recap = QString::fromUtf8(written.readAll());
    // The Spanish sentence shows that the choice in the dialog reached the text, and its accent
    // that the file is written as UTF-8. A mismatch prints the whole recap.
    QVERIFY2(recap.contains(QStringLiteral("Runner entró en SPU 2")), qPrintable(recap));
    // The hint gives the file's name alone, without its folder.
    QCOMPARE(program.hint(), QStringLiteral("Recap written to vault-recap.md"));
}

QTEST_MAIN(RunCommandsTest)
#include "RunCommandsTest.moc"
