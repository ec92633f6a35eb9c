/*
 * Exercises a matrix document through its public calls: generating, editing cells and settings,
 * saving, opening, exporting, and moving through the undo stack. The tests build their own
 * documents, change them, and compare grid, settings, undo stack and recorded signals with what
 * the change should leave behind. Signal spies are created at the point from which signals should
 * count, so where a spy stands decides the expected numbers. Tests that edit a cell start from an
 * entry read back from that same cell and alter only what they need.
 */
#include "document/MatrixDocument.h"

#include "files/MatrixFile.h"
#include "model/Vocabulary.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <string>

using namespace zelvorn;

namespace {
const QString SampleFile = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-20x10-seed11.mat");

// What a cell's dialog would store if the user only left it.
TCellEntry unchangedEntry(const MatrixDocument& document, int index) {
    return cellEntryFromCell(document.cellAt(index));
}

// The first numbered cell of the grid.
int firstNode(const MatrixDocument& document) {
    const TMatrix& matrix = document.matrix();
    // The scan has no upper bound, so the document must already hold a numbered cell; both callers
    // run createMatrix() first.
    int index = 0;
    while (matrix.CellList[index].NodeNumber <= 0)
        ++index;
    return index;
}

// Collects the first argument of the recorded signals, the kind of change. The second argument,
// the cell index, is read directly where a test needs it.
QList<DocumentChange> changes(const QSignalSpy& spy) {
    QList<DocumentChange> changes;
    for (const QList<QVariant>& signal : spy)
        changes << signal.at(0).value<DocumentChange>();
    return changes;
}
} // namespace

class MatrixDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void editsSayWhatTheyChanged();
    void editsWithinOneEditMakeOneStep();
    void anEditThatChangesNothingMakesNoStep();
    void undoBringsBackCellsOutsideTheGrid();
    void historyKeepsTheLatestHundredSteps();
    void modifiedFollowsSaveUndoAndRedo();
    void onlyUndoingAnOpenGivesBackTheFormerName();
    void aFailedOpenOrSaveChangesNothing();
    void jsonCarriesTheSystemCodeWhenTheDocumentKnowsIt();
};

void MatrixDocumentTest::editsSayWhatTheyChanged() {
    MatrixDocument document(7);
    QSignalSpy changed(&document, &MatrixDocument::changed);

    document.createMatrix();
    const int index = firstNode(document);
    // An entry taken from the cell itself is still expected to count as an edit: a Cell change and
    // a "Cell Properties" step for it appear in the checks below.
    QVERIFY(document.storeCellEntry(index, unchangedEntry(document, index)).ok());
    TSettings settings = document.settings();
    settings.SystemRating = 9;
    document.setSettings(settings);
    document.clearCells();

    // Signals come in the order of the calls. Clearing the cells is reported as System, like
    // generating, because it concerns the grid as a whole.
    QCOMPARE(changes(changed),
             (QList<DocumentChange>{DocumentChange::System, DocumentChange::Cell,
                                    DocumentChange::Settings, DocumentChange::System}));
    // Signal 1 is the store and names its cell; signal 0 is the generation, which belongs to no
    // single cell and carries -1.
    QCOMPARE(changed.at(1).at(1).toInt(), index);
    QCOMPARE(changed.at(0).at(1).toInt(), -1);
    QCOMPARE(document.undoStack()->count(), 4);
    QCOMPARE(document.undoStack()->text(0), QStringLiteral("Create Matrix"));
    QCOMPARE(document.undoStack()->text(1), QStringLiteral("Cell Properties"));
}

void MatrixDocumentTest::editsWithinOneEditMakeOneStep() {
    MatrixDocument document(3);
    document.createMatrix();
    // A copy rather than a reference, because the document's own matrix is cleared below and the
    // undo has to be compared with the former cells.
    const TMatrix generated = document.matrix();
    TSettings wider = document.settings();
    wider.GridWidth = 60;
    {
        // The scope of this object bounds the step: both changes made before it is destroyed
        // become one step under its text, so the count goes from 1, the creation, to 2.
        SystemEdit edit(document, QStringLiteral("Preferences"));
        document.clearCells();
        document.setSettings(wider);
    }
    QCOMPARE(document.undoStack()->count(), 2);
    QCOMPARE(document.undoStack()->undoText(), QStringLiteral("Preferences"));

    QSignalSpy changed(&document, &MatrixDocument::changed);
    document.undoStack()->undo();
    QVERIFY(document.matrix().CellList == generated.CellList);
    QVERIFY(document.settings() == generated.Settings);
    // One System signal covers the whole undo, although the step holds both cleared cells and
    // changed settings. It is checked before redo() so that only the undo's signals are in the
    // spy.
    QCOMPARE(changes(changed), QList<DocumentChange>{DocumentChange::System});
    document.undoStack()->redo();
    QCOMPARE(document.settings().GridWidth, 60);
    // Redo has to repeat both halves of the step: the width of 60 and a cell list equal to a
    // default-constructed one.
    QVERIFY(document.matrix().CellList == TCellList());
}

// A new document has nothing to clear and already holds the settings it is given, so neither the
// plain calls nor the grouped edit alter its state, and no step may appear.
void MatrixDocumentTest::anEditThatChangesNothingMakesNoStep() {
    MatrixDocument document(3);
    document.clearCells();
    document.setSettings(document.settings());
    {
        SystemEdit edit(document, QStringLiteral("Preferences"));
        document.clearCells();
    }
    QCOMPARE(document.undoStack()->count(), 0);
    QVERIFY(!document.isModified());
}

// A snapshot of the grid alone would lose what lies beyond it.
void MatrixDocumentTest::undoBringsBackCellsOutsideTheGrid() {
    TMatrix matrix;
    matrix.Settings.GridWidth = 10;
    matrix.Settings.GridHeight = 10;
    // A grid of 10 by 10 takes records 0 to 99; this one is the last of the whole list, while the
    // next line fills a cell inside the grid.
    matrix.CellList[CellCount - 1].NodeType = ntDS;
    matrix.cell(0, 0).NodeType = ntSAN;
    MatrixDocument document(3);
    // The document starts here with an empty undo stack, so the single undo below takes back the
    // clearing and nothing else.
    document.reset(matrix);
    document.clearCells();
    QVERIFY(document.matrix().CellList[CellCount - 1].isEmpty());
    document.undoStack()->undo();
    QVERIFY(document.matrix().CellList == matrix.CellList);
}

void MatrixDocumentTest::historyKeepsTheLatestHundredSteps() {
    MatrixDocument document(5);
    document.createMatrix();
    const int index = firstNode(document);
    const TMatrixCell generated = document.cellAt(index);
    TCellEntry entry = unchangedEntry(document, index);
    TMatrixCell afterFirst;
    // With a limit of 100 this stores 101 times, which with the creation makes 102 steps. The
    // stack keeps the latest 100, so undoing all of them ends at the state after store 1.
    for (int step = 1; step <= MatrixDocument::UndoLimit + 1; ++step) {
        // A different message for each pass makes the states distinguishable; otherwise the
        // comparison at the end could not tell store 1 from a later one.
        entry.Message = "step " + std::to_string(step);
        QVERIFY(document.storeCellEntry(index, entry).ok());
        if (step == 1)
            afterFirst = document.cellAt(index);
    }
    QUndoStack& history = *document.undoStack();
    QCOMPARE(history.count(), MatrixDocument::UndoLimit);
    while (history.canUndo())
        history.undo();
    // The creation and the first store fell off the end.
    QVERIFY(document.cellAt(index) == afterFirst);
    QVERIFY(document.cellAt(index) != generated);
    // Nothing is left to undo, yet the document still counts as modified, because its unmodified
    // state lies before the steps that were dropped.
    QVERIFY(document.isModified());
}

void MatrixDocumentTest::modifiedFollowsSaveUndoAndRedo() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vault.mat"));
    MatrixDocument document(9);
    QSignalSpy modified(&document, &MatrixDocument::modificationChanged);
    QVERIFY(!document.isModified());

    document.createMatrix();
    QVERIFY(document.isModified());
    QVERIFY(document.save(path));
    QVERIFY(!document.isModified());
    QCOMPARE(document.fileName(), path);

    document.createMatrix();
    QVERIFY(document.isModified());
    // Going back to the saved state by undo clears the mark just as saving did: being modified
    // depends on the distance from the save, not on whether edits were made.
    document.undoStack()->undo();
    QVERIFY(!document.isModified());
    // Undoing past the save leaves the name: the file still holds the saved system.
    document.undoStack()->undo();
    QVERIFY(document.isModified());
    QCOMPARE(document.fileName(), path);
    document.undoStack()->redo();
    QVERIFY(!document.isModified());
    // The mark flipped six times: on by the first creation, off by the save, on by the second
    // creation, off by one undo, on by the undo past the save, off by the redo.
    QCOMPARE(modified.count(), 6);

    // Resetting drops the file name and the history along with the old matrix, and the new matrix
    // counts as unmodified.
    document.reset(TMatrix());
    QVERIFY(!document.isModified());
    QCOMPARE(document.fileName(), QString());
    QVERIFY(!document.undoStack()->canUndo());
}

void MatrixDocumentTest::onlyUndoingAnOpenGivesBackTheFormerName() {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.mat"));
    MatrixDocument document(11);
    document.createMatrix();
    QVERIFY(document.save(first));
    const TMatrix saved = document.matrix();
    // Created after the save, so the name given by that save is not among the signals counted at
    // the end.
    QSignalSpy named(&document, &MatrixDocument::fileNameChanged);

    // Opening is an undoable step of its own, named after the file without its folder, and the
    // state it leads to counts as unmodified.
    QVERIFY(document.open(SampleFile));
    QCOMPARE(document.fileName(), SampleFile);
    QVERIFY(!document.isModified());
    QCOMPARE(document.undoStack()->undoText(), QStringLiteral("Open generated-20x10-seed11.mat"));
    QCOMPARE(document.settings().GridWidth, 20);

    document.undoStack()->undo();
    QCOMPARE(document.fileName(), first);
    QVERIFY(document.matrix().CellList == saved.CellList);
    QVERIFY(document.settings() == saved.Settings);
    document.undoStack()->redo();
    QCOMPARE(document.fileName(), SampleFile);
    // One signal each for the open, its undo and its redo.
    QCOMPARE(named.count(), 3);
}

void MatrixDocumentTest::aFailedOpenOrSaveChangesNothing() {
    QTemporaryDir dir;
    MatrixDocument document(13);
    document.createMatrix();
    const TMatrix generated = document.matrix();

    // The temporary folder is new and empty, so this file cannot exist; the reason given must name
    // it.
    const auto opened = document.open(dir.filePath(QStringLiteral("missing.mat")));
    QVERIFY(!opened);
    QVERIFY(opened.why().contains(QStringLiteral("missing.mat")));
    const auto saved = document.save(dir.filePath(QStringLiteral("no/such/folder/x.mat")));
    QVERIFY(!saved);
    QVERIFY(saved.why().contains(QStringLiteral("x.mat")));

    QVERIFY(document.matrix().CellList == generated.CellList);
    // A failed save must neither give the document a name nor clear the modified mark, and a
    // failed open must push no step: the one counted is the creation.
    QCOMPARE(document.fileName(), QString());
    QVERIFY(document.isModified());
    QCOMPARE(document.undoStack()->count(), 1);
}

// A system read from a file keeps no seed, so its code is unknown: null.
void MatrixDocumentTest::jsonCarriesTheSystemCodeWhenTheDocumentKnowsIt() {
    const TSystemCode code = *readSystemCode("30x30-15-B4-3349721418");
    const struct {
        const char* Name;
        std::function<void(MatrixDocument&)> Make;
        QJsonValue Expected; // undefined: the code the document shows, which must be one
    } cases[] = {
        {"Create Matrix", [](MatrixDocument& d) { d.createMatrix(); }, QJsonValue::Undefined},
        {"Create from Code", [&](MatrixDocument& d) { d.createFromCode(code); },
         QStringLiteral("30x30-15-B4-3349721418")},
        {"Open", [](MatrixDocument& d) { QVERIFY(d.open(SampleFile)); }, QJsonValue::Null},
        {"Create Matrix, then Open",
         [](MatrixDocument& d) {
             // The generated system has a code. Opening a file afterwards must drop it, or the
             // export would pair the opened cells with the code of the former system.
             d.createMatrix();
             QVERIFY(d.open(SampleFile));
         },
         QJsonValue::Null},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("system.json"));
        MatrixDocument document(17);
        c.Make(document);
        const auto exported = document.exportJson(path);
        QVERIFY2(exported, exported ? "" : qPrintable(exported.why()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A missing key gives an undefined value here, which equals neither a string nor null, so
        // a file lacking the entry fails in both branches below.
        const QJsonValue written = QJsonDocument::fromJson(file.readAll())["system"]["systemCode"];
        if (c.Expected.isUndefined()) {
            QVERIFY2(!document.systemCode().isEmpty(), c.Name);
            QCOMPARE(written, QJsonValue(document.systemCode()));
            // The written code must also read back into this document's settings and seed, which
            // ties the text to the system and not merely to what the document displays.
            const auto code = readSystemCode(written.toString().toStdString());
            QVERIFY2(code.ok(), code.ok() ? "" : code.why().c_str());
            QVERIFY2(code->Settings == document.settings(), c.Name);
            QCOMPARE(code->Seed, *document.seed());
        } else {
            QVERIFY2(written == c.Expected, c.Name);
        }
    }
}

QTEST_GUILESS_MAIN(MatrixDocumentTest)
#include "MatrixDocumentTest.moc"
