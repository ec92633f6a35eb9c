/*
 * Checks how the window handles a system code, a short text such as 12x40-13-O1r-5 from which the
 * same system can be made again. The code is shown in the status bar, typed into a dialog, copied
 * to the clipboard and exported to JSON, and it has to follow undo in step with the system. The
 * tests trigger the window's actions and compare the panel with the document. Dialogs block the
 * action that opens them, so their answers are always set up before the trigger.
 */
#include "DesktopProgram.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/SystemCodeDialog.h"
#include "document/CellSelection.h"
#include "mainwindow/MapView.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace zelvorn;

namespace {
const QString SampleFile = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-20x10-seed11.mat");

// Waits until the window is exposed, because two of the tests measure the width of a status panel
// and need the real layout.
struct Program : test::DesktopProgram {
    Program() : DesktopProgram(777) { QVERIFY(QTest::qWaitForWindowExposed(&window)); }
    QString codePanel() const { return window.statusPanel(2)->text(); }
};

// Types `keys` into the Create from Code dialog once it is up; `shown` gets
// what the dialog showed first.
void answerCodeDialog(const QString& keys, Qt::Key finish, QString* shown = nullptr) {
    // A zero timer fires only once an event loop runs, here the one of the modal dialog, so this
    // function must be called before the action is triggered. The lambda copies its captures, as
    // the function has returned by then; what `shown` points to must live until the dialog is
    // answered.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<SystemCodeDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QLineEdit* line = dialog->codeEdit();
        if (shown)
            *shown = line->text();
        // The line is not cleared first, so the keys have to replace the offered code, as they do
        // when the text is selected.
        QTest::keyClicks(line, keys);
        QTest::keyClick(line, finish);
    });
}
} // namespace

class SystemCodeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        test::quietDialogs();
    }

    // Creating gives a code, opening the sample file takes it away, and each undo brings back the
    // code that belonged to the system before.
    void codePanelFollowsCreateOpenAndUndo() {
        Program program;
        QLabel* panel = program.window.statusPanel(2);
        QCOMPARE(panel->text(), QString());
        // The rightmost panel, wide enough for the longest code.
        QStatusBar* bar = program.window.statusBar();
        QVERIFY(panel->geometry().left() > program.window.statusPanel(1)->geometry().right());
        QVERIFY(bar->width() - panel->geometry().right() < 30);
        // The last part is the largest 32-bit unsigned number, so no seed needs more digits.
        QVERIFY(panel->contentsRect().width() >=
                panel->fontMetrics().horizontalAdvance("99x99-49-R12cr-4294967295"));

        program.item("createMatrixAction")->trigger();
        const MatrixDocument& document = program.document();
        // The seed is dereferenced in the next check, so it has to be known to be there first.
        QVERIFY(document.seed());
        // The default settings make a 30 by 30 grid, and the seed ends the code.
        QCOMPARE(program.codePanel(),
                 QStringLiteral("30x30-15-B4-%1").arg(*document.seed()));
        const QString created = program.codePanel();

        FileDialog::answerWith([](const FileDialog&) { return SampleFile; });
        program.item("openAction")->trigger();
        QCOMPARE(program.document().settings().GridWidth, 20);
        // The system from this file comes without a code: the panel is empty and there is nothing
        // to copy.
        QCOMPARE(program.codePanel(), QString());
        QVERIFY(!program.item("copySystemCodeAction")->isEnabled());

        // Opening the file was one undo step on top of the creation, so one undo returns to the
        // created system and its code, the next to the empty start.
        program.document().undoStack()->undo();
        QCOMPARE(program.codePanel(), created);
        QVERIFY(program.item("copySystemCodeAction")->isEnabled());
        program.document().undoStack()->undo();
        QCOMPARE(program.codePanel(), QString());
    }

    void createFromCodeTakesTheCodesSettingsAndSystem() {
        Program program;
        program.item("createMatrixAction")->trigger();
        const QString before = program.codePanel();
        // Drops what the first creation may have recorded, so that the count below covers only the
        // creation from the code.
        MessageBoxes::clearRecorded();

        QString shown;
        // Text that is not a code must be passed over, which leaves the code of the current system
        // as the offer.
        QApplication::clipboard()->setText(QStringLiteral("not a code"));
        // The lower-case o is deliberate: it is accepted, and the panel shows the code with a
        // capital O.
        answerCodeDialog(QStringLiteral("12x40-13-o1r-5"), Qt::Key_Return, &shown);
        program.item("createFromCodeAction")->trigger();
        // The dialog offers the code of the system on the map, to be changed.
        QCOMPARE(shown, before);
        QCOMPARE(program.codePanel(), QStringLiteral("12x40-13-O1r-5"));
        // 12, 40 and 13 are taken over as they stand, O becomes 2, the 1 stays 1, and the r gives
        // the true.
        QVERIFY(program.document().settings() == (TSettings{12, 40, 13, 2, 1, true, false}));
        // Ten pixels a cell: 12 by 40 cells make 120 by 400.
        QCOMPARE(program.window.mapView()->mapExtent(), QSize(120, 400));
        QCOMPARE(MessageBoxes::recorded().size(), 1);
        QVERIFY(MessageBoxes::recorded()[0].Text.startsWith("Hecho en: "));
        QCOMPARE(program.document().undoStack()->undoText(), QStringLiteral("Create from Code"));

        // The same code again gives the same system.
        const TCellList first = program.document().matrix().CellList;
        program.item("createMatrixAction")->trigger();
        // Shows that the map really changed in between, so the match below cannot come from cells
        // left in place.
        QVERIFY(!(program.document().matrix().CellList == first));
        answerCodeDialog(QStringLiteral("12x40-13-O1r-5"), Qt::Key_Return);
        program.item("createFromCodeAction")->trigger();
        QVERIFY(program.document().matrix().CellList == first);

        // A code on the clipboard, copied from elsewhere, is offered instead.
        QApplication::clipboard()->setText(QStringLiteral(" 20x20-9-G3-77\n"));
        answerCodeDialog(QString(), Qt::Key_Escape, &shown);
        program.item("createFromCodeAction")->trigger();
        QCOMPARE(shown, QStringLiteral("20x20-9-G3-77"));

        // Esc leaves everything as it was.
        MessageBoxes::clearRecorded();
        const int steps = program.document().undoStack()->count();
        // The code is typed in full before Esc, so it is Esc alone that keeps it from being used.
        answerCodeDialog(QStringLiteral("99x99-49-R9cr-1"), Qt::Key_Escape);
        program.item("createFromCodeAction")->trigger();
        QCOMPARE(program.codePanel(), QStringLiteral("12x40-13-O1r-5"));
        QCOMPARE(program.document().undoStack()->count(), steps);
        QVERIFY(MessageBoxes::recorded().isEmpty());

        // The history holds create, from code, create, from code. Two undos lead back to the first
        // system made from the code, the third to the one created at the start, and the default
        // settings return with it.
        program.document().undoStack()->undo();
        program.document().undoStack()->undo();
        QCOMPARE(program.codePanel(), QStringLiteral("12x40-13-O1r-5"));
        program.document().undoStack()->undo();
        QCOMPARE(program.codePanel(), before);
        QVERIFY(program.document().settings() == TSettings{});
    }

    void copyPutsTheCodeOnTheClipboard() {
        Program program;
        QVERIFY(!program.item("copySystemCodeAction")->isEnabled());
        program.item("createMatrixAction")->trigger();
        QVERIFY(program.item("copySystemCodeAction")->isEnabled());
        // Other text first, so that the comparison cannot pass on something copied earlier.
        QApplication::clipboard()->setText(QStringLiteral("something else"));
        program.item("copySystemCodeAction")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), program.codePanel());
        QVERIFY(!program.codePanel().isEmpty());
        QCOMPARE(program.window.statusPanel(0)->text(), "Copied " + program.codePanel());

        // Without cells there is no code, and the action is disabled again.
        program.document().clearCells();
        QVERIFY(!program.item("copySystemCodeAction")->isEnabled());
    }

    // Once edited, the system says so beside its code; the code copied and the
    // JSON export still name the code it was made from; undo takes it back.
    void anEditedSystemSaysSo() {
        Program program;
        QLabel* panel = program.window.statusPanel(2);
        // The mark makes the text longer than the code alone, and the panel has to have room for
        // both.
        QVERIFY(panel->contentsRect().width() >=
                panel->fontMetrics().horizontalAdvance("99x99-49-R12cr-4294967295, edited"));
        program.item("createMatrixAction")->trigger();
        const QString code = program.codePanel();
        const QString shownTip = panel->toolTip();
        // Revealing cells is no edit: the code stays unmarked.
        program.document().revealAll();
        QCOMPARE(program.codePanel(), code);

        const TMatrix& matrix = program.document().matrix();
        int node = 0;
        // Looks for the first node whose number is not 1. The loop has no end of its own and
        // relies on the created system having such a node.
        while (!isNode(matrix.CellList[node].NodeType) || matrix.CellList[node].NodeNumber == 1)
            ++node;
        // Cells are stored row by row: in a grid 30 wide, index 65 is row 2, column 5.
        program.document().selection()->select(node / matrix.GridWidth(), node % matrix.GridWidth());
        program.item("deleteAction")->trigger();
        QCOMPARE(program.codePanel(), code + ", edited");
        QVERIFY(panel->toolTip() != shownTip);

        QVERIFY(program.item("copySystemCodeAction")->isEnabled());
        program.item("copySystemCodeAction")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), code);
        QCOMPARE(program.window.statusPanel(0)->text(), "Copied " + code + " (edited since)");

        QTemporaryDir dir;
        // Each call exports to the same file again and reads it back. If nothing could be read,
        // the result is an empty object, and the checks on it fail.
        const auto exportedSystem = [&] {
            FileDialog::answerWith([&](const FileDialog&) { return dir.filePath("out.json"); });
            program.item("exportJsonAction")->trigger();
            QFile file(dir.filePath("out.json"));
            file.open(QIODevice::ReadOnly);
            return QJsonDocument::fromJson(file.readAll()).object()["system"].toObject();
        };
        QJsonObject system = exportedSystem();
        // QJsonValue() is null: no code describes the edited system, so only madeFromCode names
        // one.
        QCOMPARE(system["systemCode"], QJsonValue());
        QCOMPARE(system["madeFromCode"], QJsonValue(code));
        QCOMPARE(system["edited"], QJsonValue(true));

        // The mark depends on the system's state, not on whether an edit ever happened: undoing
        // the deletion clears it from panel, tip, message and export.
        program.item("undoAction")->trigger();
        QCOMPARE(program.codePanel(), code);
        QCOMPARE(panel->toolTip(), shownTip);
        program.item("copySystemCodeAction")->trigger();
        QCOMPARE(program.window.statusPanel(0)->text(), "Copied " + code);
        system = exportedSystem();
        QCOMPARE(system["systemCode"], QJsonValue(code));
        QCOMPARE(system["edited"], QJsonValue(false));
    }
};

QTEST_MAIN(SystemCodeWindowTest)
#include "SystemCodeWindowTest.moc"
