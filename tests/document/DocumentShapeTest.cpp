/*
 * Runs shape commands on a small system drawn as text and compares the result as a picture, as
 * encoded file bytes, as undo steps and as change signals. The table-driven test takes each
 * command through run, undo and redo, and file bytes decide whether a state really came back. The
 * other tests cover refused commands, which must leave no step and no signal, and the revealed
 * cells, which must follow a deletion and its undo. Each test resets the document first and
 * attaches its signal spy afterwards, so only the command's own signals are counted.
 */
#include "document/MatrixDocument.h"
#include "document/ShapeCommands.h"

#include "SystemPicture.h"
#include "files/MatrixFile.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace zelvorn;

// Lets the data table carry a ShapeCommand column. The macro has to stand outside any namespace,
// which is why the type is written with its full name.
Q_DECLARE_METATYPE(zelvorn::ShapeCommand)

namespace {

// A SAN, a DS on a side branch and an SPU at the end, in a 10 x 10 grid.
const std::vector<std::string> System = {
    "S1 - P2 - P3", //
    "|  . .  . .",  //
    "D4 . .  . .",  //
};

QByteArray fileBytes(const MatrixDocument& document) {
    MatrixFileWriter writer;
    return writer.encode(document.matrix());
}

// Counts cells row by row for a grid 10 wide, so (2, 2) is 22. It holds only for the 10 x 10
// systems used here.
int indexOf(int32_t row, int32_t col) {
    return row * 10 + col;
}

} // namespace

class DocumentShapeTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the two functions by the _data suffix and calls the test once per row, so
    // their names have to change together.
    void eachCommandIsOneStepUndoTakesBackExactly_data();
    void eachCommandIsOneStepUndoTakesBackExactly();
    void aRefusedCommandMakesNoStep();
    void deletedCellsLeaveThePlayersView();
};

void DocumentShapeTest::eachCommandIsOneStepUndoTakesBackExactly_data() {
    QTest::addColumn<ShapeCommand>("command");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("stepText");
    QTest::addColumn<QStringList>("after"); // the first three rows

    QTest::newRow("add node") << ShapeCommand::AddNode << indexOf(0, 6) << "Add Node 5"
                              << QStringList{"S1 - P2 - P3 . P5 . . .", "| . . . . . . . . .",
                                             "D4 . . . . . . . . ."};
    // The new P9 sits two cells from both D4 and P2, so one Connect draws two connectors, one to
    // the left and one upwards.
    QTest::newRow("connect") << ShapeCommand::Connect << indexOf(2, 2) << "Connect Node 9"
                             << QStringList{"S1 - P2 - P3 . . . . .", "| . | . . . . . . .",
                                            "D4 - P9 . . . . . . ."};
    QTest::newRow("delete") << ShapeCommand::Delete << indexOf(0, 2) << "Delete Node 2"
                            << QStringList{"S1 . . . P3 . . . . .", "| . . . . . . . . .",
                                           "D4 . . . . . . . . ."};
    QTest::newRow("delete connector")
        << ShapeCommand::Delete << indexOf(1, 0) << "Delete Connector"
        << QStringList{"S1 - P2 - P3 . . . . .", ". . . . . . . . . .", "D4 . . . . . . . . ."};
    // Unlike Delete on the same cell, which leaves P3 standing alone, this also takes P3, the node
    // that hangs on P2.
    QTest::newRow("delete branch")
        << ShapeCommand::DeleteBranch << indexOf(0, 2) << "Delete Branch 2"
        << QStringList{"S1 . . . . . . . . .", "| . . . . . . . . .", "D4 . . . . . . . . ."};
    // Renumbering works on the whole system, so the index is -1. D4 becomes 2, ahead of P2 and P3,
    // which become 3 and 4.
    QTest::newRow("renumber") << ShapeCommand::Renumber << -1 << "Renumber Nodes"
                              << QStringList{"S1 - P3 - P4 . . . . .", "| . . . . . . . . .",
                                             "D2 . . . . . . . . ."};
}

void DocumentShapeTest::eachCommandIsOneStepUndoTakesBackExactly() {
    QFETCH(ShapeCommand, command);
    QFETCH(int, index);
    QFETCH(QString, stepText);
    QFETCH(QStringList, after);

    MatrixDocument document(3);
    TMatrix start = test::systemFromPicture(System, 10, 10);
    // An SPU waiting to be joined, for Connect.
    start.cell(2, 2) = test::cellFromWord("P9");
    // The other commands start without P9. With it in place Add Node would not get the number 5
    // and the expected pictures would show an extra node.
    if (command != ShapeCommand::Connect)
        start.cell(2, 2) = TMatrixCell{};
    document.reset(start);
    const QByteArray before = fileBytes(document);
    QSignalSpy changed(&document, &MatrixDocument::changed);

    QVERIFY(runShapeCommand(document, command, index).changes());
    QCOMPARE(document.undoStack()->count(), 1);
    QCOMPARE(document.undoStack()->undoText(), stepText);
    QVERIFY(document.isModified());
    QVERIFY(!changed.isEmpty());
    // The picture has all ten rows. Only the first three are compared, as the table lists no more.
    std::vector<std::string> top = test::pictureOf(document.matrix());
    top.resize(3);
    std::vector<std::string> expected;
    for (const QString& row : after)
        expected.push_back(row.toStdString());
    QCOMPARE(top, expected);
    const QByteArray edited = fileBytes(document);

    document.undoStack()->undo();
    QCOMPARE(fileBytes(document), before);
    // Undoing the single step leads back to the state given to reset, which counts as unmodified.
    QVERIFY(!document.isModified());
    document.undoStack()->redo();
    QCOMPARE(fileBytes(document), edited);
}

void DocumentShapeTest::aRefusedCommandMakesNoStep() {
    MatrixDocument document(3);
    document.reset(test::systemFromPicture(System, 10, 10));
    QSignalSpy changed(&document, &MatrixDocument::changed);
    QCOMPARE(runShapeCommand(document, ShapeCommand::AddNode, indexOf(0, 0)).Refusal,
             TShapeRefusal::CellNotEmpty);
    QCOMPARE(runShapeCommand(document, ShapeCommand::DeleteBranch, indexOf(0, 0)).Refusal,
             TShapeRefusal::StartingSan);
    QCOMPARE(runShapeCommand(document, ShapeCommand::Delete, -1).Refusal,
             TShapeRefusal::OutsideGrid);
    QCOMPARE(document.undoStack()->count(), 0);
    QVERIFY(changed.isEmpty());
}

void DocumentShapeTest::deletedCellsLeaveThePlayersView() {
    MatrixDocument document(3);
    document.reset(test::systemFromPicture(System, 10, 10));
    document.revealAll();
    const std::vector<int> shown = document.revealed().revealedCells();
    QSignalSpy changed(&document, &MatrixDocument::changed);

    runShapeCommand(document, ShapeCommand::DeleteBranch, indexOf(0, 2));
    // P2, P3 and their two connectors went; the SAN, its connector and the DS stay.
    QCOMPARE(document.revealed().revealedCells(),
             (std::vector<int>{indexOf(0, 0), indexOf(1, 0), indexOf(2, 0)}));
    // One command sends two signals in a fixed order, the cells first and the reveal second. The
    // index -1 stands in place of a single cell, as the deletion empties four.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).value<DocumentChange>(), DocumentChange::Cell);
    QCOMPARE(changed.at(0).at(1).toInt(), -1);
    QCOMPARE(changed.at(1).at(0).value<DocumentChange>(), DocumentChange::Reveal);

    document.undoStack()->undo();
    QCOMPARE(document.revealed().revealedCells(), shown);
    document.undoStack()->redo();
    QCOMPARE(document.revealed().revealedCells(),
             (std::vector<int>{indexOf(0, 0), indexOf(1, 0), indexOf(2, 0)}));
}

QTEST_GUILESS_MAIN(DocumentShapeTest)
#include "DocumentShapeTest.moc"
