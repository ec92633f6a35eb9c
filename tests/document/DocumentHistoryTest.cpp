/*
 * Checks that the undo history of MatrixDocument gives back the whole document at each step, and
 * that only finished systems enter it. The main test runs a list of edits and takes a State
 * snapshot after each. walkHistory() then undoes and redoes the list and compares the document
 * with the snapshots. The second test watches a system while it is being made and checks that a
 * failed attempt leaves no trace.
 */
#include "document/MatrixDocument.h"
#include "document/ShapeCommands.h"

#include "GridCells.h"
#include "model/Vocabulary.h"

#include <QTest>
#include <QUndoStack>

#include <functional>

using namespace zelvorn;
using test::cellsWhere;

namespace {
const QString SampleFile = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-20x10-seed11.mat");

// Everything of the document that an undo step must give back.
struct State {
    TCellList Cells;
    TSettings Settings;
    TRun Run;
    std::optional<uint32_t> Seed;
    bool Edited = false;
    QString FileName;

    // Fills the members in the order they are declared. A new member has to be added here too; the
    // defaulted comparison then includes it by itself.
    static State of(const MatrixDocument& document) {
        return {document.matrix().CellList, document.settings(),        document.run(),
                document.seed(),            document.editedSinceMade(), document.fileName()};
    }
    bool operator==(const State&) const = default;
};

// Gives cellsWhere() a plain function that takes the cell's type as int32_t.
bool isNodeType(int32_t type) {
    return isNode(type);
}

// Needs a matrix with at least one node, since front() of an empty list is undefined.
int firstNode(const MatrixDocument& document) {
    return cellsWhere(document.matrix(), isNodeType).front();
}

void renameFirstNode(MatrixDocument& document, const std::string& message) {
    const int index = firstNode(document);
    // Starts from the cell's present entry, so that only the message changes when it is stored
    // back.
    TCellEntry entry = cellEntryFromCell(document.cellAt(index));
    entry.Message = message;
    QVERIFY(document.storeCellEntry(index, entry).ok());
}

void raiseFirstNodesRating(MatrixDocument& document) {
    const int index = firstNode(document);
    // Always gives a rating different from the present one, so the edit is a real change: 4
    // becomes 5, and 12 wraps round to 1.
    const int32_t rating = document.cellAt(index).SecurityRating % 12 + 1;
    QVERIFY(document.editNodeField(index, {TNodeField::SecurityRating}, rating));
}

// Undoes every step, checking each state on the way, then redoes them all.
void walkHistory(MatrixDocument& document, const std::vector<State>& states) {
    // The document must stand at the last state, with one state more than there are steps:
    // states[0] is the one before the first step. Afterwards it stands at the last state again, so
    // the walk can be repeated.
    QUndoStack& history = *document.undoStack();
    // The loop stops at 1 because each undo leads to the state one lower; states[0] is checked
    // after the loop. The list must not be empty, or size() - 1 would wrap round.
    for (size_t index = states.size() - 1; index > 0; --index) {
        QVERIFY2(State::of(document) == states[index],
                 qPrintable(QStringLiteral("after step %1, undoing").arg(index)));
        history.undo();
    }
    QVERIFY(State::of(document) == states.front());
    for (size_t index = 1; index < states.size(); ++index) {
        history.redo();
        QVERIFY2(State::of(document) == states[index],
                 qPrintable(QStringLiteral("after step %1, redoing").arg(index)));
    }
}
} // namespace

class DocumentHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedoGiveBackEverySystemExactly();
    void aSystemBeingMadeIsShownAndOnlyAMadeOneIsKept();
};

// Systems made from their seed are made again by undo and redo rather than
// kept: the edits between them must come back with them, and a system edited
// since its seed made it must never be made again from the seed.
void DocumentHistoryTest::undoAndRedoGiveBackEverySystemExactly() {
    MatrixDocument document(31);
    const auto code = readSystemCode("40x24-12-G5cr-77");
    QVERIFY(code.ok());
    TSettings wider = document.settings();
    wider.GridWidth = 50;
    struct Step {
        const char* Name;
        std::function<void()> Run;
        bool Edited; // edited since its seed made it, afterwards
    };
    // Each entry must add exactly one undo step, or the snapshots and the history drift apart. The
    // order matters: creations follow both edited and unedited systems, a code, new settings and
    // an opened file.
    const Step steps[] = {
        {"Create Matrix", [&] { document.createMatrix(); }, false},
        {"Reveal Path",
         [&] { document.revealPath(cellsWhere(document.matrix(), isNodeType).back()); }, false},
        {"Broken In",
         [&] { QVERIFY(document.toggleMark(firstNode(document), TNodeMark::BrokenIn)); }, false},
        {"Cell Properties", [&] { renameFirstNode(document, "edited"); }, true},
        {"Node panel", [&] { raiseFirstNodesRating(document); }, true},
        {"Create Matrix over an edited one", [&] { document.createMatrix(); }, false},
        {"Delete", [&] { runShapeCommand(document, ShapeCommand::Delete, firstNode(document)); },
         true},
        {"Create from Code", [&] { QVERIFY(document.createFromCode(*code).ok()); }, false},
        {"Preferences",
         [&] {
             // Gathers the two changes below into one undo step, open until the lambda ends.
             SystemEdit edit(document, QStringLiteral("Preferences"));
             document.clearCells();
             document.setSettings(wider);
         },
         false},
        {"Create Matrix on the new grid", [&] { document.createMatrix(); }, false},
        {"Open", [&] { QVERIFY(document.open(SampleFile)); }, false},
        {"Cell Properties on the opened", [&] { renameFirstNode(document, "opened"); }, false},
        {"Create Matrix after Open", [&] { document.createMatrix(); }, false},
    };
    // Begins with the state before the first step, so states[n] is the document after n steps.
    std::vector<State> states{State::of(document)};
    for (const Step& step : steps) {
        step.Run();
        QVERIFY2(document.editedSinceMade() == step.Edited, step.Name);
        states.push_back(State::of(document));
        // A step that changes nothing would make the later comparisons pass without proving
        // anything.
        QVERIFY2(!(states.back() == states[states.size() - 2]), step.Name);
    }
    QCOMPARE(document.undoStack()->count(), int(std::size(steps)));
    walkHistory(document, states);
    // Once more from the far end: the made systems are made again each time.
    walkHistory(document, states);
}

void DocumentHistoryTest::aSystemBeingMadeIsShownAndOnlyAMadeOneIsKept() {
    MatrixDocument document(41);
    document.createMatrix();
    const TCellList made = document.matrix().CellList;
    int pointsWithPending = 0;
    // createMatrix() calls this function while it works. The document already shows the unfinished
    // cells, but the history still holds just the first system's step.
    document.createMatrix([&] {
        QCOMPARE(document.undoStack()->count(), 1);
        if (!cellsWhere(document.matrix(), [](int32_t type) { return type == ntPending; }).empty())
            ++pointsWithPending;
    });
    // The unfinished system must have been seen with pending nodes at least once, or the check
    // inside the function proved little.
    QVERIFY(pointsWithPending > 0);
    QCOMPARE(document.undoStack()->count(), 2);
    // One undo leads straight back to the first system, with no halfway state between.
    document.undoStack()->undo();
    QVERIFY(document.matrix().CellList == made);

    // No CPU can stand 40 steps from the SAN in a 10 x 10 grid: nothing changes.
    TSettings cramped = document.settings();
    cramped.GridWidth = cramped.GridHeight = 10;
    cramped.MinStepsToCPU = 40;
    document.setSettings(cramped);
    // Taken after setSettings(), so that the change of settings is not mistaken for a trace of the
    // failed creation.
    const State before = State::of(document);
    const int steps = document.undoStack()->count();
    QVERIFY(!document.createMatrix().ok());
    QVERIFY(State::of(document) == before);
    QCOMPARE(document.undoStack()->count(), steps);
}

// A QCoreApplication is enough, as the test shows no widgets.
QTEST_GUILESS_MAIN(DocumentHistoryTest)
#include "DocumentHistoryTest.moc"
