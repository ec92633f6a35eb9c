/*
 * Exercises which cells of a MatrixDocument are revealed, through the document's own calls, its
 * undo stack and its files on disk. A test typically creates a matrix, picks cell indices with
 * cellsWhere, changes the reveal, then compares the revealed set, the step count and the changed
 * signals before walking back with undo. Cell indices count row by row, so they hold for one grid
 * width. The file tests save into a temporary directory, where the run file beside the .mat
 * carries the reveal; a reveal sidecar is read when that run file is absent.
 */
#include "document/MatrixDocument.h"

#include "GridCells.h"
#include "files/RevealFile.h"
#include "model/Vocabulary.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace zelvorn;
using test::cellsWhere;

namespace {

// These three wrappers share one plain signature, so cellsWhere can take any of them as its
// predicate.
bool isNodeType(int32_t type) {
    return isNode(type);
}
bool isConnectorType(int32_t type) {
    return type == ntVertConnector || type == ntHorzConnector;
}
bool isRevealableType(int32_t type) {
    return isRevealable(type);
}

// A failed check in here returns from this helper, not from the calling test, though the test is
// still marked failed. The QFile closes at the end of the scope, so the bytes are on disk before
// the caller opens the document.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class DocumentRevealTest : public QObject {
    Q_OBJECT

private slots:
    void eachRevealIsOneStepThatSaysWhichCell();
    void revealAllAndHideAllAreOneStepEach();
    void pathRevealIsOneStep();
    void newSystemsStartHiddenAndUndoBringsTheRevealBack();
    void sidecarGoesWithSaveAndOpen();
    // QTest pairs a slot ending in _data with the slot of the same name and runs that test once
    // per row.
    void aBadSidecarStartsAllHidden_data();
    void aBadSidecarStartsAllHidden();
};

void DocumentRevealTest::eachRevealIsOneStepThatSaysWhichCell() {
    MatrixDocument document(7);
    document.createMatrix();
    const int node = cellsWhere(document.matrix(), isNodeType).back();
    const int connector = cellsWhere(document.matrix(), isConnectorType).front();
    // The clean mark goes after createMatrix, so the undos below can come back to an unmodified
    // document.
    document.undoStack()->setClean();
    QSignalSpy changed(&document, &MatrixDocument::changed);
    QSignalSpy modified(&document, &MatrixDocument::modificationChanged);

    QVERIFY(document.setRevealed(node, true));
    QVERIFY(document.setRevealed(connector, true));
    QVERIFY(!document.setRevealed(node, true)); // already shown: no step
    QVERIFY(!document.setRevealed(0, true));    // an empty corner cell
    QVERIFY(!document.setRevealed(-1, true));
    QVERIFY(!document.setRevealed(CellCount, true));
    QVERIFY(document.setRevealed(node, false));
    QVERIFY(document.isModified());

    // Three of the seven calls took effect; the refused ones must not signal either.
    QCOMPARE(changed.count(), 3);
    const int expected[] = {node, connector, node};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(changed.at(i).at(0).value<DocumentChange>(), DocumentChange::Reveal);
        QCOMPARE(changed.at(i).at(1).toInt(), expected[i]);
    }
    QUndoStack& history = *document.undoStack();
    QCOMPARE(history.undoText(), QStringLiteral("Hide Cell"));
    history.undo();
    QVERIFY(document.isRevealed(node));
    QCOMPARE(changed.last().at(1).toInt(), node);
    history.undo();
    QVERIFY(!document.isRevealed(connector));
    QCOMPARE(history.undoText(), QStringLiteral("Reveal Cell"));
    history.undo();
    QVERIFY(document.revealed().isEmpty());
    QVERIFY(!document.isModified());
    // Two redos stop short of the third step, the hide, so both cells are shown.
    history.redo();
    history.redo();
    QVERIFY(document.isRevealed(node) && document.isRevealed(connector));
    // One signal when the first reveal makes the document dirty, one when undo reaches the clean
    // mark, one when redo leaves it again.
    QCOMPARE(modified.count(), 3);
}

void DocumentRevealTest::revealAllAndHideAllAreOneStepEach() {
    MatrixDocument document(3);
    document.createMatrix();
    const std::vector<int> shown = cellsWhere(document.matrix(), isRevealableType);
    // One cell is shown beforehand, so undoing Reveal All has to restore a partial set and not
    // just an empty one.
    QVERIFY(document.setRevealed(shown[3], true));
    const int steps = document.undoStack()->count();
    QSignalSpy changed(&document, &MatrixDocument::changed);

    document.revealAll();
    QCOMPARE(document.revealed().revealedCells(), shown);
    document.revealAll(); // nothing left to reveal: no step
    document.hideAll();
    QVERIFY(document.revealed().isEmpty());
    document.hideAll();
    QCOMPARE(document.undoStack()->count(), steps + 2);
    QCOMPARE(changed.count(), 2);
    // A change that touches many cells reports -1 in place of a cell index.
    QCOMPARE(changed.at(0).at(1).toInt(), -1);

    document.undoStack()->undo();
    QCOMPARE(document.revealed().revealedCells(), shown);
    document.undoStack()->undo();
    QCOMPARE(document.revealed().revealedCells(), std::vector<int>{shown[3]});
}

void DocumentRevealTest::pathRevealIsOneStep() {
    MatrixDocument document(5);
    document.createMatrix();
    const TMatrix& matrix = document.matrix();
    // The node farthest from the SAN, by the length of its path.
    TRevealPath longest;
    int farthest = -1;
    for (const int node : cellsWhere(document.matrix(), isNodeType)) {
        // The index splits into row and column by the grid width: at width 30, cell 64 is row 2,
        // column 4.
        const TRevealPath path =
            pathFromSan(matrix, node / matrix.GridWidth(), node % matrix.GridWidth());
        if (path.Cells.size() > longest.Cells.size()) {
            longest = path;
            farthest = node;
        }
    }
    // At least 31 cells, so the single step below is known to cover a long path.
    QVERIFY(longest.Cells.size() >= 2 * 15 + 1);
    // The SAN is already shown: the step shows the rest.
    QVERIFY(document.setRevealed(longest.Cells.back(), true));
    const int steps = document.undoStack()->count();

    const TRevealPath path = document.revealPath(farthest);
    QVERIFY(path.ReachesSan);
    // The path runs from the node to the SAN, while revealedCells is in ascending order, so the
    // copy is sorted before comparing.
    std::vector<int> expected = path.Cells;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(document.revealed().revealedCells(), expected);
    QCOMPARE(document.undoStack()->count(), steps + 1);
    QCOMPARE(document.undoStack()->undoText(), QStringLiteral("Reveal Path"));
    document.undoStack()->undo();
    // Undo must leave the SAN shown, because it was revealed by an earlier step and not by the
    // path.
    QCOMPARE(document.revealed().revealedCells(), std::vector<int>{longest.Cells.back()});

    // An empty cell has no path and makes no step.
    document.revealPath(0);
    QCOMPARE(document.undoStack()->count(), steps + 1);
}

void DocumentRevealTest::newSystemsStartHiddenAndUndoBringsTheRevealBack() {
    MatrixDocument document(9);
    document.createMatrix();
    document.revealAll();
    // A copy, since the document's own set is emptied and restored several times below.
    const TRevealSet shown = document.revealed();

    document.createMatrix();
    QVERIFY(document.revealed().isEmpty());
    document.undoStack()->undo();
    QVERIFY(document.revealed() == shown);

    document.clearCells();
    QVERIFY(document.revealed().isEmpty());
    document.undoStack()->undo();
    QVERIFY(document.revealed() == shown);

    // Another width numbers the cells differently.
    TSettings wider = document.settings();
    // With width 30, cell 31 is row 1, column 1; with width 40 it is row 0, column 31. Kept
    // indices would therefore show the wrong cells.
    wider.GridWidth = 40;
    document.setSettings(wider);
    QVERIFY(document.revealed().isEmpty());
    document.undoStack()->undo();
    QVERIFY(document.revealed() == shown);

    // Resetting to the very same matrix still hides everything, although the indices would fit.
    document.reset(document.matrix());
    QVERIFY(document.revealed().isEmpty());
}

void DocumentRevealTest::sidecarGoesWithSaveAndOpen() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vault.mat"));
    MatrixDocument saved(11);
    saved.createMatrix();
    const std::vector<int> nodes = cellsWhere(saved.matrix(), isNodeType);
    saved.revealPath(nodes.back());
    QVERIFY(saved.save(path));
    QVERIFY(!saved.isModified());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("vault.run.json"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("vault.reveal.json"))));

    MatrixDocument opened(12);
    QVERIFY(opened.open(path));
    QVERIFY(opened.revealed() == saved.revealed());
    QCOMPARE(opened.runNotice(), QString());
    // Opening is an undoable step, yet it leaves the document clean.
    QVERIFY(!opened.isModified());
    // Undoing the open hides them again with the system they belong to.
    opened.undoStack()->undo();
    QVERIFY(opened.revealed().isEmpty());

    // A save with nothing shown writes that too, over the sidecar before.
    saved.hideAll();
    QVERIFY(saved.save(path));
    QVERIFY(opened.open(path));
    QVERIFY(opened.revealed().isEmpty());
    QCOMPARE(opened.runNotice(), QString());

    // A run file that cannot be written fails the save and leaves it modified.
    saved.revealAll();
    // A directory holding the run file's name makes that file impossible to open for writing,
    // while the .mat beside it is not blocked.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("blocked.run.json")));
    const auto blocked = saved.save(dir.filePath(QStringLiteral("blocked.mat")));
    QVERIFY(!blocked);
    QVERIFY(blocked.why().startsWith(
        QStringLiteral("Cannot write %1: ")
            .arg(dir.filePath(QStringLiteral("blocked.run.json")))));
    QVERIFY(saved.isModified());
}

void DocumentRevealTest::aBadSidecarStartsAllHidden_data() {
    QTest::addColumn<QByteArray>("sidecar"); // empty: none
    QTest::addColumn<QString>("notice");
    QTest::newRow("missing") << QByteArray() << QString(); // the normal case says nothing
    // The text is 11 bytes long, so the error position is the end of the input. The %1 stands for
    // the sidecar path, which is known only once the test has its temporary directory.
    QTest::newRow("damaged") << QByteArray("{\"format\": ")
                             << "Cannot read %1: not JSON (unterminated object at byte 11); "
                                "every cell starts hidden";
    TSettings other;
    other.GridWidth = 20;
    other.GridHeight = 10;
    TRevealSet one;
    // Cell 3 exists in both grids, so it is the differing size that gets the sidecar refused, not
    // an index out of range.
    one.setRevealed(3, true);
    QTest::newRow("other grid") << revealJson(one, other)
                                << "Cannot read %1: made for a 20 x 10 grid, the system is "
                                   "30 x 30; every cell starts hidden";
}

void DocumentRevealTest::aBadSidecarStartsAllHidden() {
    QFETCH(QByteArray, sidecar);
    QFETCH(QString, notice);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vault.mat"));
    const QString sidecarPath = dir.filePath(QStringLiteral("vault.reveal.json"));
    MatrixDocument document(13);
    document.createMatrix();
    QVERIFY(document.save(path));
    // Saving wrote a run file; it has to go, or open would take the reveal from there and not look
    // at the sidecar.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("vault.run.json"))));
    if (!sidecar.isEmpty())
        writeFile(sidecarPath, sidecar);
    const TMatrix saved = document.matrix();
    // Everything is shown before opening, so an empty set afterwards proves that open cleared it.
    document.revealAll();

    QVERIFY(document.open(path));
    QVERIFY(document.matrix().CellList == saved.CellList);
    QVERIFY(document.revealed().isEmpty());
    QCOMPARE(document.runNotice(), notice.replace(QStringLiteral("%1"), sidecarPath));
    QVERIFY(!document.isModified());
}

QTEST_GUILESS_MAIN(DocumentRevealTest)
#include "DocumentRevealTest.moc"
