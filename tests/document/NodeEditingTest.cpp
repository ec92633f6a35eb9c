// Editing one field of a node at a time, and the selected cell.
#include "document/CellSelection.h"
#include "document/MatrixDocument.h"

#include "files/MatrixFile.h"
#include "model/Vocabulary.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <memory>
#include <string>

using namespace zelvorn;

// Data columns are passed between addColumn() and QFETCH by metatype, so the two types from
// outside Qt that serve as columns are declared here.
Q_DECLARE_METATYPE(TNodeFieldRef)
Q_DECLARE_METATYPE(TNodeFieldValue)

namespace {
const QString SampleFile = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-20x10-seed11.mat");
// Bytes per record in the encoded file. One record stands before the cells, so cell n starts at
// RecordSize * (1 + n).
constexpr int RecordSize = 206;

// Encodes in memory, without touching the disk, so that comparing two states covers everything the
// file format stores and not just the fields a test thinks of.
QByteArray fileBytes(const MatrixDocument& document) {
    return MatrixFileWriter().encode(document.matrix());
}

// The first cell of `type` in row-major order.
int firstOfType(const MatrixDocument& document, int32_t type) {
    const TMatrix& matrix = document.matrix();
    // Only records inside the grid are searched, since the list can be longer than width times
    // height; -1 means that the grid has no such cell.
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index)
        if (matrix.CellList[index].NodeType == type)
            return index;
    return -1;
}

std::unique_ptr<MatrixDocument> openSample() {
    auto document = std::make_unique<MatrixDocument>(5);
    // Without the sample no test here can say anything, so a failed open ends the whole run
    // instead of failing one test.
    if (!document->open(SampleFile))
        qFatal("cannot open the sample");
    // Without the opening in its history: every step counted is the test's.
    document->reset(document->matrix());
    return document;
}
} // namespace

class NodeEditingTest : public QObject {
    Q_OBJECT

private slots:
    void aFieldEditIsOneStepThatTouchesOnlyItsBytes_data();
    void aFieldEditIsOneStepThatTouchesOnlyItsBytes();
    void valuesOutsideTheLimitsAreRefused_data();
    void valuesOutsideTheLimitsAreRefused();
    void undoPutsBackWhatADamagedFileHeld();
    void theSelectionIsNoEditAndGoesWithTheSystem();
};

// Pairs a field and an acceptable value with the bytes it takes up in the record: 2 for a number,
// 64 for the message, 16 for a file name. Several values sit on an upper limit whose successor the
// other table expects to be refused: rating 12 against 13, size 1000 against 1001, value 12000
// against 12001.
void NodeEditingTest::aFieldEditIsOneStepThatTouchesOnlyItsBytes_data() {
    QTest::addColumn<TNodeFieldRef>("field");
    QTest::addColumn<TNodeFieldValue>("value");
    QTest::addColumn<int>("offset"); // of the field in the cell's record
    QTest::addColumn<int>("size");

    const auto row = [](const char* name, TNodeField field, int file, TNodeFieldValue value,
                        int offset, int size) {
        QTest::newRow(name) << TNodeFieldRef{field, file} << value << offset << size;
    };
    row("type", TNodeField::NodeType, 0, int32_t(ntSM), 0, 2);
    row("security code", TNodeField::SecurityCode, 0, int32_t(scRed), 44, 2);
    row("security rating", TNodeField::SecurityRating, 0, int32_t(12), 42, 2);
    row("ICE", TNodeField::IceType, 0, int32_t(MaxIceCode), 38, 2);
    row("ICE rating", TNodeField::IceRating, 0, int32_t(20), 40, 2);
    row("message", TNodeField::Message, 0, std::string("Vault door"), 46, 64);
    row("file 1 name", TNodeField::FileName, 0, std::string("ledger.db"), 110, 16);
    // File indexes count from 0, so file 6 is index 5. Its name starts at 110 + 80 = 190 and ends
    // at 206, exactly the end of the record. Fifteen characters still fit the 16 bytes.
    row("file 6 name", TNodeField::FileName, 5, std::string(15, 'x'), 110 + 5 * 16, 16);
    row("file 3 size", TNodeField::FileSize, 2, int32_t(1000), 26 + 2 * 2, 2);
    // Values start at 14 with 2 bytes each, so the sixth lies at 24 and ends at 26, where the
    // sizes begin.
    row("file 6 value", TNodeField::FileValue, 5, int32_t(12000), 14 + 5 * 2, 2);
}

void NodeEditingTest::aFieldEditIsOneStepThatTouchesOnlyItsBytes() {
    QFETCH(TNodeFieldRef, field);
    QFETCH(TNodeFieldValue, value);
    QFETCH(int, offset);
    QFETCH(int, size);
    auto document = openSample();
    const int ds = firstOfType(*document, ntDS);
    QVERIFY(ds >= 0);
    // The text of the step names the node by its number, not by its index in the cell list.
    const int32_t number = document->matrix().CellList[ds].NodeNumber;
    const QByteArray original = fileBytes(*document);
    QUndoStack& history = *document->undoStack();
    QSignalSpy changed(document.get(), &MatrixDocument::changed);

    QVERIFY(document->editNodeField(ds, field, value));

    QCOMPARE(history.count(), 1);
    QCOMPARE(history.undoText(), QStringLiteral("Edit Node %1").arg(number));
    QVERIFY(document->isModified());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toInt(), ds);
    const QByteArray edited = fileBytes(*document);
    // Equal sizes come first, because the loop below indexes both arrays with the same position.
    QCOMPARE(edited.size(), original.size());
    // Skips the leading record and the cells before this one. For cell 5 and the message at offset
    // 46 that gives 206 * 6 + 46 = 1282.
    const int fieldStart = RecordSize * (1 + ds) + offset;
    for (int at = 0; at < original.size(); ++at)
        if (at < fieldStart || at >= fieldStart + size)
            QVERIFY2(edited[at] == original[at], qPrintable(QStringLiteral("byte %1").arg(at)));
    // The field's own bytes must differ, or the loop above would also pass for an edit that did
    // nothing. Every value in the table therefore has to differ from what the sample's first data
    // store holds.
    QVERIFY(edited.mid(fieldStart, size) != original.mid(fieldStart, size));

    history.undo();
    QCOMPARE(fileBytes(*document), original);
    QVERIFY(!document->isModified());
    history.redo();
    QCOMPARE(fileBytes(*document), edited);
}

void NodeEditingTest::valuesOutsideTheLimitsAreRefused_data() {
    QTest::addColumn<int32_t>("type"); // of the cell edited
    QTest::addColumn<TNodeFieldRef>("field");
    QTest::addColumn<TNodeFieldValue>("value");

    const auto row = [](const char* name, int32_t type, TNodeField field, int file,
                        TNodeFieldValue value) {
        QTest::newRow(name) << type << TNodeFieldRef{field, file} << value;
    };
    // A rating of 4 would suit a node; it is the type of the cell that has to cause this refusal.
    row("a connector", ntVertConnector, TNodeField::SecurityRating, 0, int32_t(4));
    // The reverse case: the cell is a node, but the new type would turn it into something that is
    // none.
    row("no node kind", ntDS, TNodeField::NodeType, 0, int32_t(ntVertConnector));
    row("code above Red", ntDS, TNodeField::SecurityCode, 0, int32_t(4));
    row("rating 0", ntDS, TNodeField::SecurityRating, 0, int32_t(0));
    row("rating 13", ntDS, TNodeField::SecurityRating, 0, int32_t(13));
    row("ICE 19", ntDS, TNodeField::IceType, 0, int32_t(19));
    row("ICE rating below 0", ntDS, TNodeField::IceRating, 0, int32_t(-1));
    // One more than 32767, the largest signed 16-bit number; the rating has only two bytes in the
    // file.
    row("ICE rating past 16 bits", ntDS, TNodeField::IceRating, 0, int32_t(32768));
    // Stored values count hundreds: 12000 stands for 1,200,000, so 12001 is the first one too
    // large.
    row("value past 1,200,000 NY", ntDS, TNodeField::FileValue, 0, int32_t(12001));
    row("negative value", ntDS, TNodeField::FileValue, 0, int32_t(-1));
    row("size past 1000", ntDS, TNodeField::FileSize, 1, int32_t(1001));
    row("file 7", ntDS, TNodeField::FileSize, 6, int32_t(1));
    // A text as long as its field is refused: 64 characters for the message's 64 bytes here, 16
    // for a name's 16 in the next row.
    row("64-byte message", ntDS, TNodeField::Message, 0, std::string(64, 'm'));
    row("16-byte name", ntDS, TNodeField::FileName, 0, std::string(16, 'n'));
    // A field value can hold a number or a text. Digits in a text are not converted for a numeric
    // field.
    row("text for a number", ntDS, TNodeField::IceRating, 0, std::string("7"));
}

void NodeEditingTest::valuesOutsideTheLimitsAreRefused() {
    QFETCH(int32_t, type);
    QFETCH(TNodeFieldRef, field);
    QFETCH(TNodeFieldValue, value);
    auto document = openSample();
    const int index = firstOfType(*document, type);
    QVERIFY(index >= 0);
    const QByteArray original = fileBytes(*document);

    QVERIFY(!document->editNodeField(index, field, value));

    // A refusal must be complete: no byte of the matrix changes and no step is left behind.
    QCOMPARE(fileBytes(*document), original);
    QCOMPARE(document->undoStack()->count(), 0);
}

void NodeEditingTest::undoPutsBackWhatADamagedFileHeld() {
    auto document = openSample();
    const int cpu = firstOfType(*document, ntCPU);
    TMatrix damaged = document->matrix();
    damaged.CellList[cpu].SecurityRating = 40; // past what any edit may set
    // Planted through reset(), because editNodeField() refuses 40, as checked further down.
    document->reset(damaged);
    const QByteArray original = fileBytes(*document);

    QVERIFY(document->editNodeField(cpu, {TNodeField::SecurityRating}, int32_t(3)));
    QCOMPARE(document->matrix().CellList[cpu].SecurityRating, 3);
    document->undoStack()->undo();
    QCOMPARE(fileBytes(*document), original);
    // Only undo may put such a value back; the value a field holds is no change.
    QVERIFY(!document->editNodeField(cpu, {TNodeField::SecurityRating}, int32_t(40)));
    QVERIFY(document->editNodeField(cpu, {TNodeField::IceType},
                                    document->matrix().CellList[cpu].IceType));
    // QUndoStack also counts undone steps, so the rating edit alone gives 1. Setting the ICE type
    // to the value it already has succeeds without being a change.
    QCOMPARE(document->undoStack()->count(), 1);
}

void NodeEditingTest::theSelectionIsNoEditAndGoesWithTheSystem() {
    auto document = openSample();
    CellSelection& selection = *document->selection();
    QSignalSpy selected(&selection, &CellSelection::selectionChanged);
    const int32_t width = document->settings().GridWidth;

    // The index is row times width plus column: in the sample, 20 wide, that is 3 * 20 + 7 = 67.
    selection.select(3, 7);
    QCOMPARE(selection.selectedCell(), 3 * width + 7);
    QCOMPARE(selection.row(), 3);
    QCOMPARE(selection.column(), 7);
    selection.select(3, 7);     // the same cell again says nothing
    // Row 0 with column 20 would come out as index 20, a real cell in row 1. The column itself
    // must be checked, and a cell outside the grid clears the selection.
    selection.select(0, width); // past the right edge
    QVERIFY(selection.isEmpty());
    // One signal for the first selection and one for the clearing, which carries -1; the repeated
    // selection adds none.
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(1).at(0).toInt(), -1);
    QVERIFY(!document->isModified());
    QCOMPARE(document->undoStack()->count(), 0);

    // Edits of cells and reveals keep it.
    const int ds = firstOfType(*document, ntDS);
    // Turns the list index back into row and column, the reverse of the sum checked above.
    selection.select(ds / width, ds % width);
    QVERIFY(document->editNodeField(ds, {TNodeField::IceRating}, int32_t(5)));
    document->setRevealed(ds, true);
    document->undoStack()->undo();
    QCOMPARE(selection.selectedCell(), ds);

    // A new system, an opened one and new settings clear it.
    const std::function<void()> clearers[] = {
        [&] { document->createMatrix(); },
        [&] { QVERIFY(document->open(SampleFile)); },
        [&] { document->setSettings(document->settings()); },
        [&] { document->undoStack()->undo(); },
    };
    // The order of the entries matters: the undo comes last because it needs a step to take back,
    // which the earlier ones provide. Setting the settings already in place must clear the
    // selection too, although it alters nothing.
    for (const auto& clear : clearers) {
        selection.select(1, 1);
        // Makes sure that there was a selection to lose, so the check after clear() cannot pass on
        // one that was already empty.
        QVERIFY(!selection.isEmpty());
        clear();
        QVERIFY(selection.isEmpty());
    }
}

QTEST_GUILESS_MAIN(NodeEditingTest)
#include "NodeEditingTest.moc"
