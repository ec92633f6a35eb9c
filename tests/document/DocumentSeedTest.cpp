#include "document/MatrixDocument.h"

#include "model/CellEdit.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace zelvorn;

namespace {
const QString SampleFile = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-20x10-seed11.mat");

// The system the model makes from these settings and this seed.
TMatrix generated(const TSettings& settings, uint32_t seed) {
    TMatrix matrix;
    matrix.Settings = settings;
    MersenneRandom random(seed);
    MatrixGenerator generator;
    generator.run(matrix, random);
    return matrix;
}

// Leaves Cell Properties on the first node without changing anything, which
// still rolls the ICE rating again.
void lookAtANode(MatrixDocument& document) {
    const TMatrix& matrix = document.matrix();
    for (int row = 0; row < matrix.GridHeight(); ++row)
        for (int col = 0; col < matrix.GridWidth(); ++col)
            if (matrix.cell(row, col).NodeNumber > 0) {
                const int index = matrix.indexOf(row, col);
                QVERIFY(
                    document.storeCellEntry(index, cellEntryFromCell(document.cellAt(index))).ok());
                // One node is enough; QFAIL below is reached only when the grid holds none.
                return;
            }
    QFAIL("no node in the system");
}
} // namespace

class DocumentSeedTest : public QObject {
    Q_OBJECT

private slots:
    void eachCreationTakesAFreshSeedThatLookingDoesNotMove();
    void aCodeGivesItsSettingsAndSystemAsOneStep();
    void theCodeGoesWithAnUnknownSeedAndComesBackWithUndo();
    void editedOnceTheCellsAreNoLongerTheCodes();
};

void DocumentSeedTest::eachCreationTakesAFreshSeedThatLookingDoesNotMove() {
    // Both documents start from the same number, so any later difference between them can come
    // only from the looking.
    MatrixDocument quiet(21);
    MatrixDocument looking(21);
    quiet.createMatrix();
    looking.createMatrix();
    QVERIFY(quiet.seed());
    // Kept as a value, because the second creation replaces the seed in the document.
    const uint32_t first = *quiet.seed();
    QCOMPARE(looking.seed(), quiet.seed());
    QVERIFY(quiet.matrix().CellList == generated(quiet.settings(), first).CellList);
    QCOMPARE(quiet.systemCode(), QString::fromStdString(*formatSystemCode(TSettings{}, first)));

    // Each look rolls a rating. If those rolls drew on the source of the seeds, the next creation
    // in this document would get another seed than in the quiet one.
    for (int look = 0; look < 5; ++look)
        lookAtANode(looking);
    quiet.createMatrix();
    looking.createMatrix();
    QVERIFY(quiet.seed() != first);
    QCOMPARE(looking.seed(), quiet.seed());
    QVERIFY(looking.matrix().CellList == quiet.matrix().CellList);
    QVERIFY(quiet.matrix().CellList == generated(quiet.settings(), *quiet.seed()).CellList);
}

void DocumentSeedTest::aCodeGivesItsSettingsAndSystemAsOneStep() {
    MatrixDocument document(4);
    document.createMatrix();
    const TMatrix before = document.matrix();
    const QString codeBefore = document.systemCode();
    QSignalSpy changed(&document, &MatrixDocument::changed);

    const auto code = readSystemCode("12x40-13-o1r-5");
    QVERIFY(code.ok());
    QVERIFY(document.createFromCode(*code).ok());
    // 12, 40 and 13 stand in the code as they are; its last number, 5, is the seed and so is no
    // part of the settings.
    const TSettings expected{12, 40, 13, 2, 1, true, false};
    QVERIFY(document.settings() == expected);
    QVERIFY(document.matrix().CellList == generated(expected, 5).CellList);
    // The code was read with a small o and comes back with a capital one: the document writes its
    // own form, not the text it was given.
    QCOMPARE(document.systemCode(), QStringLiteral("12x40-13-O1r-5"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(document.undoStack()->undoText(), QStringLiteral("Create from Code"));

    document.undoStack()->undo();
    QVERIFY(document.settings() == before.Settings);
    QVERIFY(document.matrix().CellList == before.CellList);
    QCOMPARE(document.systemCode(), codeBefore);
    document.undoStack()->redo();
    QCOMPARE(document.systemCode(), QStringLiteral("12x40-13-O1r-5"));
}

void DocumentSeedTest::theCodeGoesWithAnUnknownSeedAndComesBackWithUndo() {
    MatrixDocument document(8);
    document.createMatrix();
    const QString code = document.systemCode();
    // Without this check an empty code would let the comparisons below pass without showing
    // anything.
    QVERIFY(!code.isEmpty());

    // Looking at a node keeps the code: it still names where the system came from.
    lookAtANode(document);
    QCOMPARE(document.systemCode(), code);

    QVERIFY(document.open(SampleFile));
    QCOMPARE(document.systemCode(), QString());
    document.undoStack()->undo();
    QCOMPARE(document.systemCode(), code);

    document.clearCells();
    QCOMPARE(document.systemCode(), QString());
    document.undoStack()->undo();
    QCOMPARE(document.systemCode(), code);

    // A code spells out the settings as well as the seed, so it no longer fits once one setting
    // differs.
    TSettings redder = document.settings();
    redder.SystemCode = scRed;
    document.setSettings(redder);
    QCOMPARE(document.systemCode(), QString());
    document.undoStack()->undo();
    QCOMPARE(document.systemCode(), code);

    // The cells are the same as before, but a matrix handed in from outside brings no seed along.
    document.reset(document.matrix());
    QCOMPARE(document.systemCode(), QString());
}

// "Edited" follows the cells: an edit makes it, undoing back to the system
// the code makes takes it away, a reveal is no edit; also across systems and
// for a system brought back from the journal.
void DocumentSeedTest::editedOnceTheCellsAreNoLongerTheCodes() {
    MatrixDocument document(6);
    QVERIFY(!document.editedSinceMade());
    document.createMatrix();
    const uint32_t seed = *document.seed();
    QVERIFY(!document.editedSinceMade());
    document.revealAll();
    QVERIFY(!document.editedSinceMade());

    const auto firstNode = [&] {
        for (int index = 0;; ++index)
            if (isNode(document.cellAt(index).NodeType))
                return index;
    };
    const int node = firstNode();
    const int32_t rating = document.cellAt(node).SecurityRating;
    QVERIFY(document.editNodeField(node, {TNodeField::SecurityRating}, rating % 12 + 1));
    QVERIFY(document.editedSinceMade());
    QVERIFY(!document.systemCode().isEmpty()); // still the code it was made from
    document.undoStack()->undo();
    QVERIFY(!document.editedSinceMade());
    document.undoStack()->redo();
    QVERIFY(document.editedSinceMade());
    // Put back by hand, the system is the code's again.
    QVERIFY(document.editNodeField(node, {TNodeField::SecurityRating}, rating));
    QVERIFY(!document.editedSinceMade());
    QVERIFY(document.editNodeField(node, {TNodeField::SecurityRating}, rating % 12 + 1));

    // Another system, and back to the edited one and the one before its edit.
    document.createMatrix();
    QVERIFY(!document.editedSinceMade());
    document.undoStack()->undo();
    QCOMPARE(*document.seed(), seed);
    QVERIFY(document.editedSinceMade());
    document.undoStack()->undo();
    QVERIFY(!document.editedSinceMade());

    // Brought back unsaved, with its seed: edited or not as its cells say.
    const TMatrix made = generated(document.settings(), seed);
    MatrixDocument recovered(7);
    recovered.openUnsaved(made, {}, QString(), seed);
    QVERIFY(!recovered.editedSinceMade());
    TMatrix changed = made;
    changed.CellList[node].IceType = changed.CellList[node].IceType == 0 ? 3 : 0;
    recovered.openUnsaved(changed, {}, QString(), seed);
    QVERIFY(recovered.editedSinceMade());

    // Without a code there is nothing to be edited from.
    document.clearCells();
    QVERIFY(!document.editedSinceMade());
}

QTEST_GUILESS_MAIN(DocumentSeedTest)
#include "DocumentSeedTest.moc"
