/*
 * Exercises the run that a MatrixDocument keeps beside its system: node marks, notes, runners, the
 * alert clock, rounds and the event log. The tests start from one small drawn system with a fixed
 * clock, call an action and compare whole TRun values before and after it, after undo and after
 * redo. An accepted action returns the events it logged; a refused one returns a reason and must
 * leave run, undo stack and signals alone. Later tests follow the run through edits of the system,
 * new systems, saving and opening, including old, damaged and outdated files.
 */
#include "document/MatrixDocument.h"
#include "document/ShapeCommands.h"

#include "SystemPicture.h"
#include "files/MatrixFile.h"
#include "files/RevealFile.h"
#include "files/RunFile.h"
#include "model/Vocabulary.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>

using namespace zelvorn;

namespace {

// A SAN, an SPU with ICE, a DS with two files, an SPU and an IOP, 10 x 10.
const std::vector<std::string> Picture = {
    "S1 - P2 - D3", //
    "|  .  |  . .", //
    "P4 .  I5 . .", //
};
// A fixed clock reading, so the time stamped on a logged event can be compared exactly.
constexpr TWallTime Now = 1799999999;

// Matches the 10 wide grid that pictured builds; another width there would make these indices
// point at other cells.
int at(int32_t row, int32_t col) {
    return row * 10 + col;
}
// These come to 0, 2, 4, 20 and 22. Each token in the picture is one column, connectors and dots
// included, which is why P2 sits in column 2.
const int San = at(0, 0), Spu = at(0, 2), Ds = at(0, 4), OtherSpu = at(2, 0), Iop = at(2, 2);

// Adds what the picture cannot draw. The ICE lets the first SPU accept the ICE Defeated mark, and
// the SAN, left without any, serves as the refused case.
TMatrix pictured() {
    TMatrix matrix = test::systemFromPicture(Picture, 10, 10);
    TMatrixCell& spu = matrix.CellList[Spu];
    spu.IceType = 3;
    spu.IceRating = 6;
    TMatrixCell& ds = matrix.CellList[Ds];
    ds.FileCount = 2;
    ds.FileValue = {10, 25};
    ds.FileName[0].assign("plans");
    ds.FileName[1].assign("payroll");
    return matrix;
}

// Reset leaves the undo stack empty, so tests can count steps from zero. The document comes on the
// heap because a QObject cannot be copied or moved out of a function.
std::unique_ptr<MatrixDocument> pictureDocument() {
    auto document = std::make_unique<MatrixDocument>(5);
    document->reset(pictured());
    document->setWallClock([] { return Now; });
    return document;
}

// Reads the text as a menu would show it: Qt joins the prefix and the step's own text with a
// space, giving for example "&Undo Next Round".
QString undoText(const MatrixDocument& document) {
    std::unique_ptr<QAction> undo(document.undoStack()->createUndoAction(nullptr, "&Undo"));
    return undo->text();
}

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

using Action = std::function<MatrixDocument::RunResult(MatrixDocument&)>;

// A runner placed on no cell, which is what the -1 says.
TRunner named(const char* name, const char* letter) {
    return {name, letter, 0x112233, -1};
}

} // namespace

// Lets QTest store a std::function in a data column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class DocumentRunTest : public QObject {
    Q_OBJECT

private slots:
    // The data slot supplies an action to set the scene, the action under test, the expected menu
    // text and the expected event kind.
    void eachActionIsOneStepUndoTakesBack_data();
    void eachActionIsOneStepUndoTakesBack();
    void aRefusedActionChangesNothing();
    void actionsSayWhatChanged();
    void emptyingACellTakesItsStateAndRunnerWithIt();
    void newSystemsStartANewRun();
    void theRunGoesWithSaveAndOpen();
    void anOldRevealSidecarIsReadAndLeftAlone();
    void anUnreadableRunFileIsKeptAside();
    void statesOfCellsNoLongerNodesAreLeftOut();
};

// Each row must change the run in one undoable step. Where an action needs an earlier state, the
// prepare column builds it, so that its step is not counted with the action's.
void DocumentRunTest::eachActionIsOneStepUndoTakesBack_data() {
    QTest::addColumn<Action>("prepare");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<int>("loggedKind"); // of the last event logged, -1 for none

    // An accepted result with no events, for rows that need no preparation; the test insists that
    // prepare succeeds.
    const Action nothing = [](MatrixDocument&) { return MatrixDocument::RunResult({}); };
    // Captures by value, because the returned action is called long after this function and its
    // arguments are gone.
    const auto mark = [](int cell, TNodeMark which) {
        return Action([=](MatrixDocument& d) { return d.toggleMark(cell, which); });
    };
    // The column holds plain integers so that -1 can mean that no event is expected.
    const auto kind = [](TRunEventKind k) { return int(k); };
    QTest::newRow("visited") << nothing << mark(Spu, TNodeMark::Visited)
                             << "&Undo Visited SPU 2" << kind(TRunEventKind::Visited);
    // The same call twice: the second takes the mark off again. The step text says so, but the
    // event logged is still of the kind Visited.
    QTest::newRow("no longer visited")
        << mark(Spu, TNodeMark::Visited) << mark(Spu, TNodeMark::Visited)
        << "&Undo Not Visited SPU 2" << kind(TRunEventKind::Visited);
    QTest::newRow("broken in") << nothing << mark(Spu, TNodeMark::BrokenIn)
                               << "&Undo Broken In SPU 2" << kind(TRunEventKind::BrokenIn);
    QTest::newRow("ICE defeated") << nothing << mark(Spu, TNodeMark::IceDefeated)
                                  << "&Undo ICE Defeated SPU 2"
                                  << kind(TRunEventKind::IceDefeated);
    QTest::newRow("crashed") << nothing << mark(Iop, TNodeMark::Crashed)
                             << "&Undo Crashed IOP 5" << kind(TRunEventKind::Crashed);
    // Each list has one flag per file slot. The datastore has two files, so the flags set here,
    // slot 0 and slot 1, both name a file that exists.
    QTest::newRow("take files")
        << nothing
        << Action([](MatrixDocument& d) {
               return d.takeFiles(Ds, {true, false, false, false, false, false},
                                  {false, true, false, false, false, false});
           })
        << "&Undo Take Files DS 3" << kind(TRunEventKind::FilesTaken);
    QTest::newRow("note") << nothing
                          << Action([](MatrixDocument& d) {
                                 return d.setNote(OtherSpu, QStringLiteral("guarded"));
                             })
                          << "&Undo Node Note SPU 4" << kind(TRunEventKind::Note);
    // The name in the step text comes from the picture: the I5 drawn there reads as IOP 5.
    QTest::newRow("move runner") << nothing
                                 << Action([](MatrixDocument& d) { return d.moveRunnerHere(Iop); })
                                 << "&Undo Move Runner to IOP 5"
                                 << kind(TRunEventKind::RunnerMoved);
    QTest::newRow("raise alert") << nothing
                                 << Action([](MatrixDocument& d) { return d.raiseAlert(); })
                                 << "&Undo Raise Alert" << kind(TRunEventKind::AlertRaised);
    // The alert starts at zero and cannot go lower, so it is raised first.
    QTest::newRow("lower alert")
        << Action([](MatrixDocument& d) { return d.raiseAlert(); })
        << Action([](MatrixDocument& d) { return d.lowerAlert(); }) << "&Undo Lower Alert"
        << kind(TRunEventKind::AlertLowered);
    QTest::newRow("next round") << nothing
                                << Action([](MatrixDocument& d) { return d.nextRound(); })
                                << "&Undo Next Round" << kind(TRunEventKind::NextRound);
    QTest::newRow("log line") << nothing << Action([](MatrixDocument& d) {
        return d.addLogLine(QStringLiteral("The lights go out"));
    }) << "&Undo Log Line" << kind(TRunEventKind::LogLine);
    // The second argument is the index of the current runner. Changing the runners is a step but
    // logs nothing.
    QTest::newRow("runners") << nothing << Action([](MatrixDocument& d) {
        return d.setRunners({named("Kira", "K"), named("Jax", "J")}, 1);
    }) << "&Undo Runners" << -1;
    // Starts with Kira as the current runner, so that switching to index 1 is a real change and
    // the step can name Jax.
    QTest::newRow("current runner")
        << Action([](MatrixDocument& d) {
               return d.setRunners({named("Kira", "K"), named("Jax", "J")}, 0);
           })
        << Action([](MatrixDocument& d) { return d.setCurrentRunner(1); })
        << "&Undo Current Runner Jax" << -1;
    // The clock is copied, altered and handed back whole; the third threshold moves along to
    // segment 12, the new end of the clock.
    QTest::newRow("alert clock") << nothing << Action([](MatrixDocument& d) {
        TAlertClock clock = d.run().Clock;
        clock.Segments = 12;
        clock.Thresholds[2].Segment = 12;
        return d.setAlertClock(clock);
    }) << "&Undo Alert Clock" << -1;
    QTest::newRow("show the clock")
        << nothing << Action([](MatrixDocument& d) { return d.showClockToPlayers(true); })
        << "&Undo Show Clock to Players" << -1;
    // The runner is moved first, since a new run on an untouched document would not differ from
    // the old one. The empty result stands in because newRun is not asked for one here.
    QTest::newRow("new run") << Action([](MatrixDocument& d) { return d.moveRunnerHere(Spu); })
                             << Action([](MatrixDocument& d) {
                                    d.newRun();
                                    return MatrixDocument::RunResult({});
                                })
                             << "&Undo New Run" << -1;
}

void DocumentRunTest::eachActionIsOneStepUndoTakesBack() {
    QFETCH(Action, prepare);
    QFETCH(Action, action);
    QFETCH(QString, undoText);
    QFETCH(int, loggedKind);
    auto document = pictureDocument();
    QVERIFY(prepare(*document).ok());
    // Taken as a copy, because the document's run changes under the action.
    const TRun before = document->run();
    const int steps = document->undoStack()->count();

    const MatrixDocument::RunResult done = action(*document);
    QVERIFY(done.ok());
    const TRun after = document->run();
    QVERIFY(!(after == before));
    // One step even where the action does more than one thing, as a first visit does when it also
    // reveals the cell.
    QCOMPARE(document->undoStack()->count(), steps + 1);
    // The leading colons are needed: the fetched column of the same name hides the helper
    // function.
    QCOMPARE(::undoText(*document), undoText);
    if (loggedKind >= 0) {
        QVERIFY(!done->empty());
        QCOMPARE(int(done->back().Kind), loggedKind);
        QCOMPARE(done->back().Time, Now);
        // Compared with the round after the action, so the Next Round event carries the number of
        // the round it begins.
        QCOMPARE(done->back().Round, after.Round);
        QVERIFY(after.Events.back() == done->back());
    }
    QVERIFY(document->isModified());

    document->undoStack()->undo();
    QVERIFY(document->run() == before);
    // Redo must bring back the very run the action made, events included, and not a fresh one that
    // merely resembles it.
    document->undoStack()->redo();
    QVERIFY(document->run() == after);
}

void DocumentRunTest::aRefusedActionChangesNothing() {
    auto document = pictureDocument();
    // The cases can share one document because none of them may change it. They rely on the
    // starting state: row 1, column 1 is empty, the SAN has no ICE and the alert stands at zero.
    const struct {
        const char* Name;
        Action Act;
        TRunRefusal Refusal;
    } cases[] = {
        {"a mark on an empty cell",
         [](MatrixDocument& d) { return d.toggleMark(at(1, 1), TNodeMark::Visited); },
         TRunRefusal::NotANode},
        {"ICE defeated without ICE",
         [](MatrixDocument& d) { return d.toggleMark(San, TNodeMark::IceDefeated); },
         TRunRefusal::NoIce},
        {"files of an SPU",
         [](MatrixDocument& d) { return d.takeFiles(Spu, {true}, {}); },
         TRunRefusal::NotADatastore},
        {"the alert below zero", [](MatrixDocument& d) { return d.lowerAlert(); },
         TRunRefusal::AlertAtBottom},
        {"a note of two lines",
         [](MatrixDocument& d) { return d.setNote(Spu, QStringLiteral("one\ntwo")); },
         TRunRefusal::TextNotOneLine},
        {"no runners", [](MatrixDocument& d) { return d.setRunners({}, 0); },
         TRunRefusal::NoRunners},
    };
    QSignalSpy changed(document.get(), &MatrixDocument::changed);
    for (const auto& c : cases) {
        const MatrixDocument::RunResult refused = c.Act(*document);
        QVERIFY2(!refused.ok(), c.Name);
        QVERIFY2(refused.why() == c.Refusal, c.Name);
    }
    // Checked once after the loop, so a change slipped in by any of the cases would show here.
    QVERIFY(document->run() == TRun());
    QCOMPARE(document->undoStack()->count(), 0);
    QVERIFY(changed.isEmpty());
}

void DocumentRunTest::actionsSayWhatChanged() {
    auto document = pictureDocument();
    QSignalSpy changed(document.get(), &MatrixDocument::changed);
    // Turns the signals gathered so far into pairs of change and cell, then empties the spy, so
    // each call reports only what happened since the one before.
    const auto said = [&] {
        QList<std::pair<DocumentChange, int>> list;
        for (const QList<QVariant>& signal : changed)
            list << std::pair(signal.at(0).value<DocumentChange>(), signal.at(1).toInt());
        changed.clear();
        return list;
    };
    using Said = QList<std::pair<DocumentChange, int>>;

    QVERIFY(document->toggleMark(Spu, TNodeMark::Visited).ok());
    // A first visit also reveals the cell, and the reveal is announced before the run.
    QCOMPARE(said(), (Said{{DocumentChange::Reveal, Spu}, {DocumentChange::Run, Spu}}));
    QVERIFY(document->toggleMark(Spu, TNodeMark::BrokenIn).ok());
    // The cell is already shown, so this time there is no reveal to announce.
    QCOMPARE(said(), (Said{{DocumentChange::Run, Spu}}));
    // The runner leaves nowhere for the SPU, which was visited already.
    QVERIFY(document->moveRunnerHere(Spu).ok());
    QCOMPARE(said(), (Said{{DocumentChange::Run, Spu}}));
    QVERIFY(document->moveRunnerHere(Iop).ok());
    // Two nodes are touched, the SPU left behind and the IOP entered, so the run change names no
    // single cell. The IOP was still hidden and is revealed by the arrival.
    QCOMPARE(said(), (Said{{DocumentChange::Reveal, Iop}, {DocumentChange::Run, -1}}));

    // The fourth segment is the first threshold: its crossing is logged too.
    for (int segment = 1; segment < 4; ++segment)
        QVERIFY(document->raiseAlert().ok());
    // The alert belongs to the whole run and not to a cell, hence -1 each time.
    QCOMPARE(said(), (Said{{DocumentChange::Run, -1}, {DocumentChange::Run, -1},
                           {DocumentChange::Run, -1}}));
    const MatrixDocument::RunResult fourth = document->raiseAlert();
    QVERIFY(fourth.ok());
    // The raise comes first and the crossing second, so back() is the crossing.
    QCOMPARE(fourth->size(), size_t(2));
    QCOMPARE(fourth->back().Kind, TRunEventKind::ThresholdCrossed);
    QCOMPARE(fourth->back().Text, std::string("Suspicious"));
    document->undoStack()->undo();
    // A single undo takes back the raise and the crossing together, from 4 to 3.
    QCOMPARE(document->run().Alert, 3);
    // The list holds the signals of the fourth raise as well as those of the undo, so only the
    // last one is compared.
    QCOMPARE(said().last(), std::pair(DocumentChange::Run, -1));
}

// A cell that stops being a node cannot keep marks, a reveal or a runner. The removal has to
// belong to the same step as the edit, so that one undo brings back the cell together with its
// state.
void DocumentRunTest::emptyingACellTakesItsStateAndRunnerWithIt() {
    auto document = pictureDocument();
    QVERIFY(document->moveRunnerHere(OtherSpu).ok());
    QVERIFY(document->toggleMark(OtherSpu, TNodeMark::BrokenIn).ok());
    // A second node with state of its own shows that emptying one cell leaves the other alone.
    QVERIFY(document->toggleMark(Iop, TNodeMark::Crashed).ok());
    QVERIFY(document->setRevealed(at(1, 0), true));
    const TRun before = document->run();

    // Delete the SPU: its state goes, the runner leaves the map, the events stay.
    runShapeCommand(*document, ShapeCommand::Delete, OtherSpu);
    QCOMPARE(document->run().NodeStates.count(OtherSpu), size_t(0));
    QCOMPARE(document->run().Runners.front().Cell, -1);
    QVERIFY(!document->isRevealed(OtherSpu));
    // The log is history: events about the deleted node are kept even though its state is not.
    QVERIFY(document->run().Events == before.Events);
    document->undoStack()->undo();
    QVERIFY(document->run() == before);

    // Cell Properties emptying the IOP does the same.
    TCellEntry emptied = cellEntryFromCell(document->cellAt(Iop));
    emptied.NodeTypeIndex = ntEmpty;
    QVERIFY(document->storeCellEntry(Iop, emptied).ok());
    QCOMPARE(document->run().NodeStates.count(Iop), size_t(0));
    QCOMPARE(document->run().NodeStates.count(OtherSpu), size_t(1));
    document->undoStack()->undo();
    QVERIFY(document->run() == before);

    // Renumbering keeps every node a node: the run stays as it was.
    runShapeCommand(*document, ShapeCommand::Renumber, -1);
    QVERIFY(document->run() == before);
}

// Whichever way a new system arrives, the table's setup carries over (runners, current runner and
// clock), while what was played is dropped. One undo must bring back the old system's run in full.
void DocumentRunTest::newSystemsStartANewRun() {
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.mat"));
    {
        MatrixDocument writer(3);
        writer.reset(pictured());
        QVERIFY(writer.save(plain));
        // Without its run file, the saved system gives Open no run to read, so it has to behave
        // like the other ways of starting anew.
        QVERIFY(QFile::remove(runFilePath(plain)));
    }
    const auto code = readSystemCode("20x20-8-B3-99");
    QVERIFY(code.ok());
    const struct {
        const char* Name;
        std::function<void(MatrixDocument&)> Make;
    } cases[] = {
        {"Create Matrix", [](MatrixDocument& d) { QVERIFY(d.createMatrix().ok()); }},
        {"Create from Code", [&](MatrixDocument& d) { QVERIFY(d.createFromCode(*code).ok()); }},
        {"Preferences",
         [](MatrixDocument& d) {
             // Joins the two calls below into one step until it goes out of scope at the end of
             // the lambda. On their own they would be separate steps, and the single undo after
             // the loop body's check would not reach the played run.
             SystemEdit edit(d, QStringLiteral("Preferences"));
             d.clearCells();
             TSettings settings = d.settings();
             settings.GridWidth = 40;
             d.setSettings(settings);
         }},
        {"Open", [&](MatrixDocument& d) { QVERIFY(d.open(plain)); }},
    };
    for (const auto& c : cases) {
        auto document = pictureDocument();
        QVERIFY(document->setRunners({named("Kira", "K"), named("Jax", "J")}, 1).ok());
        TAlertClock clock = document->run().Clock;
        // Differs from the default clock, so the comparison below can tell a clock carried over
        // from a newly made one.
        clock.ShownToPlayers = true;
        QVERIFY(document->setAlertClock(clock).ok());
        QVERIFY(document->moveRunnerHere(Spu).ok());
        QVERIFY(document->toggleMark(Ds, TNodeMark::Visited).ok());
        QVERIFY(document->raiseAlert().ok());
        QVERIFY(document->nextRound().ok());
        // Holds positions, a mark, an alert and a round, so that both losing them and getting them
        // back can be seen.
        const TRun played = document->run();

        c.Make(*document);
        // Alert, round, marks, reveal and events stay at their defaults, and both runners are off
        // the map, although Jax stood on the SPU.
        TRun expected;
        expected.Runners = {named("Kira", "K"), named("Jax", "J")};
        expected.Runners[0].Colour = expected.Runners[1].Colour = 0x112233;
        expected.CurrentRunner = 1;
        expected.Clock = clock;
        QVERIFY2(document->run() == expected, c.Name);
        document->undoStack()->undo();
        QVERIFY2(document->run() == played, c.Name);
    }
}

// Saves a run with a position, a mark, a note and a round, then expects a second document to read
// back an equal one.
void DocumentRunTest::theRunGoesWithSaveAndOpen() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vault.mat"));
    auto document = pictureDocument();
    QVERIFY(document->moveRunnerHere(Spu).ok());
    QVERIFY(document->toggleMark(Spu, TNodeMark::BrokenIn).ok());
    // Letters outside ASCII and a curly apostrophe check that the text survives the trip through
    // the file.
    QVERIFY(document->setNote(Ds, QStringLiteral("Ñandú’s cache")).ok());
    QVERIFY(document->nextRound().ok());
    QVERIFY(document->save(path));
    const QByteArray system = contentsOf(path);
    QVERIFY(!document->isModified());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("vault.run.json"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("vault.reveal.json"))));

    // Play never changes a byte of the system's file.
    QVERIFY(document->raiseAlert().ok());
    QVERIFY(document->save(path));
    QCOMPARE(contentsOf(path), system);

    MatrixDocument opened(9);
    QVERIFY(opened.open(path));
    QVERIFY(opened.run() == document->run());
    QCOMPARE(opened.runNotice(), QString());
    QVERIFY(!opened.isModified());
    // The undo takes back the opening, and the second document returns to the untouched run it had
    // before.
    opened.undoStack()->undo();
    QVERIFY(opened.run() == TRun());
}

// With no run file present, the reveal is taken from the older sidecar. Saving then writes a run
// file next to it and must not alter the sidecar.
void DocumentRunTest::anOldRevealSidecarIsReadAndLeftAlone() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vault.mat"));
    const QString sidecar = dir.filePath(QStringLiteral("vault.reveal.json"));
    auto document = pictureDocument();
    QVERIFY(document->save(path));
    QVERIFY(QFile::remove(runFilePath(path)));
    TRevealSet shown;
    // One node and the connector below it, so both sorts of cell pass through the sidecar.
    shown.setRevealed(San, true);
    shown.setRevealed(at(1, 0), true);
    const QByteArray old = revealJson(shown, document->settings());
    writeFile(sidecar, old);

    MatrixDocument opened(9);
    QVERIFY(opened.open(path));
    TRun expected;
    // The sidecar knows about shown cells and nothing else, so the rest of the run is at its
    // defaults.
    expected.Revealed = shown;
    QVERIFY(opened.run() == expected);
    QCOMPARE(opened.runNotice(), QString());
    QVERIFY(opened.toggleMark(San, TNodeMark::Visited).ok());
    QVERIFY(opened.save(path));
    QCOMPARE(contentsOf(sidecar), old);
    QVERIFY(QFile::exists(runFilePath(path)));
}

// A run file that cannot be read must not be lost: opening leaves it in place, and the first save
// moves its contents aside before writing a good one.
void DocumentRunTest::anUnreadableRunFileIsKeptAside() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vault.mat"));
    const QString runPath = runFilePath(path);
    auto document = pictureDocument();
    QVERIFY(document->save(path));
    const QByteArray damaged("{\"format\": ");
    writeFile(runPath, damaged);

    MatrixDocument opened(9);
    // The runner is set before opening, to show that the table's setup is kept even when the run
    // has to start empty.
    QVERIFY(opened.setRunners({named("Kira", "K")}, 0).ok());
    QVERIFY(opened.open(path));
    // The parser's own message sits between the two parts checked here, so its wording is left
    // open.
    QVERIFY(opened.runNotice().startsWith(QStringLiteral("Cannot read %1: ").arg(runPath)));
    QVERIFY(opened.runNotice().endsWith(QStringLiteral("; the run starts empty")));
    TRun expected;
    expected.Runners = {named("Kira", "K")};
    expected.Runners[0].Colour = 0x112233;
    QVERIFY(opened.run() == expected);
    QCOMPARE(contentsOf(runPath), damaged);

    // The first save keeps the damaged file aside and says so; the next keeps
    // nothing more.
    QVERIFY(opened.save(path));
    // Both %1 in the text are filled by the one arg call.
    QCOMPARE(opened.runNotice(), QStringLiteral("%1 could not be read; it is kept as %1.unreadable")
                                     .arg(runPath));
    QCOMPARE(contentsOf(runPath + ".unreadable"), damaged);
    RunFileReader reader;
    TRun written;
    // Reads the file directly, without a document, to prove that the path now holds the run as
    // saved.
    QVERIFY(reader.read(runPath, opened.matrix(), written));
    QVERIFY(written == opened.run());
    QVERIFY(opened.save(path));
    QCOMPARE(opened.runNotice(), QString());
    // The second save must not put the good run file in the place of the damaged one set aside.
    QCOMPARE(contentsOf(runPath + ".unreadable"), damaged);
}

void DocumentRunTest::statesOfCellsNoLongerNodesAreLeftOut() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vault.mat"));
    auto document = pictureDocument();
    QVERIFY(document->toggleMark(Iop, TNodeMark::Crashed).ok());
    QVERIFY(document->toggleMark(Spu, TNodeMark::BrokenIn).ok());
    QVERIFY(document->save(path));
    // The system file changes behind the run's back: the IOP is gone.
    TMatrix edited = pictured();
    // A default cell is an empty one, so the saved state of the IOP no longer has a node to belong
    // to.
    edited.CellList[Iop] = TMatrixCell{};
    // Writes the .mat alone, which leaves the run file as the document saved it.
    QVERIFY(MatrixFileWriter().write(edited, path));

    MatrixDocument opened(9);
    QVERIFY(opened.open(path));
    QCOMPARE(opened.runNotice(),
             QStringLiteral("%1 names cells that are no longer nodes; what it says of them is "
                            "left out")
                 .arg(runFilePath(path)));
    QCOMPARE(opened.run().NodeStates.count(Iop), size_t(0));
    // The SPU is still a node, so its mark is read as usual; one outdated cell does not spoil the
    // rest.
    QVERIFY(opened.run().stateOf(Spu).BrokenIn);
    // Both marks remain in the log, the crash of the vanished IOP included, just as they do when a
    // cell is deleted in the document.
    QCOMPARE(opened.run().Events.size(), size_t(2));
}

QTEST_MAIN(DocumentRunTest)
#include "DocumentRunTest.moc"
