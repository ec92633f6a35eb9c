// The Node panel: what it shows of the selected cell, and its edits in place.
#include "mainwindow/NodePanel.h"
#include "DesktopProgram.h"
#include "HandMadeMatrix.h"
#include "document/CellSelection.h"
#include "files/MatrixFile.h"
#include "model/Vocabulary.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace zelvorn;

// Lets a TNodeFieldRef be a test data column. It has to stand outside the namespaces and before
// the first addColumn() or QFETCH() of the type.
Q_DECLARE_METATYPE(zelvorn::TNodeFieldRef)

namespace {

// A main window whose document holds a DS at row 4, column 6, a connector under it and a CPU at
// row 6. Each test makes its own, so edits, undo steps and selection start afresh. Programs given
// the same folder run one after another, so that a later one finds what an earlier one kept.
struct Program : test::DesktopProgram {
    explicit Program(const QString& folder = QString()) : DesktopProgram(31, folder) {
        test::quietDialogs();
        test::HandMadeMatrix made;
        TMatrixCell& ds = made.node(4, 6, ntDS, 25);
        ds.SecurityCode = scOrange;
        ds.SecurityRating = 7;
        ds.IceType = 10;
        ds.IceRating = 8;
        ds.Message.assign("Vault");
        // Files are numbered from 1 here, while the panel's fields count from 0, so this one is
        // read back at index 0. File 2 stays empty. Values are in hundreds: 120 is shown as 12000.
        test::HandMadeMatrix::file(ds, 1, "ledger", 40, 120);
        test::HandMadeMatrix::file(ds, 3, "payroll", 5, 15);
        made.vertical(5, 6);
        TMatrixCell& cpu = made.node(6, 6, ntCPU, 13);
        cpu.IceType = 18;
        cpu.IceRating = 13;
        document().reset(made.matrix());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    NodePanel& panel() { return *window.nodePanel(); }
    void showPanel() {
        // The action toggles, so triggering it while the panel shows would hide it.
        if (!panel().isVisible())
            item("nodePanelAction")->trigger();
        QVERIFY(panel().isVisible());
    }
    // The panel on the DS 25.
    void showDatastore() {
        showPanel();
        document().selection()->select(4, 6);
    }
    // `file` counts from 0 and matters only for the file fields. The cast gives null for a field
    // that is shown as a list; list() serves those.
    QLineEdit* edit(TNodeField field, int file = 0) {
        return qobject_cast<QLineEdit*>(panel().fieldWidget({field, file}));
    }
    QComboBox* list(TNodeField field) {
        return qobject_cast<QComboBox*>(panel().fieldWidget({field, 0}));
    }
    // The matrix as it would be written to a file. Comparing these bytes before and after also
    // finds stored changes that the panel does not show.
    QByteArray fileBytes() { return MatrixFileWriter().encode(document().matrix()); }
    QString text(const char* name) { return panel().findChild<QLabel*>(name)->text(); }
    bool showsNodeFields() { return edit(TNodeField::SecurityRating)->isVisible(); }
    bool showsFiles() { return panel().findChild<QGroupBox*>("dataFiles")->isVisible(); }
    int steps() { return document().undoStack()->count(); }
};

// What a screen reader calls the control: its name, or for a list (whose name
// is its current item on this platform) the label it is labelled by.
QString accessibleName(QWidget* widget) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    if (!qobject_cast<QComboBox*>(widget))
        return control->text(QAccessible::Name);
    // relations() gives pairs of an interface and its relation, so `first.first` is the label. A
    // list without a label yields an empty name, which then fails the comparison.
    const auto labels = control->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

} // namespace

class NodePanelTest : public QObject {
    Q_OBJECT

private slots:
    void init() { test::quietDialogs(); }
    void showsWhatTheSelectedCellHolds_data();
    void showsWhatTheSelectedCellHolds();
    void aDatastoreShowsItsFilesInNy();
    void fieldsAreNamedForScreenReaders();
    void eachCommitIsOneStepNamedAfterTheNode_data();
    void eachCommitIsOneStepNamedAfterTheNode();
    void valuesOutsideTheLimitsAreRefusedBesideTheField_data();
    void valuesOutsideTheLimitsAreRefusedBesideTheField();
    void escapePutsTheStoredValueBack();
    void aValueBeingTypedIsKeptWhenTheProgramEnds();
    void showingSelectingAndTabbingChangeNothing();
    void followsEveryChangeOfTheDocument();
    void remembersWhereAndWhetherItShows();
    void everyFieldShowsAtTheDefaultWidth();
};

// The cell is a QPoint with the column as x, so the DS at row 4, column 6 is QPoint(6, 4). A DS
// shows node fields and files, a CPU only node fields, a connector or an empty cell neither.
void NodePanelTest::showsWhatTheSelectedCellHolds_data() {
    QTest::addColumn<QPoint>("cell"); // column, row; (-1, -1) selects nothing
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("nodeFields");
    QTest::addColumn<bool>("files");
    QTest::newRow("DS") << QPoint(6, 4) << "DS 25"
                        << "Row 4, column 6"
                        << "DS" << true << true;
    QTest::newRow("CPU") << QPoint(6, 6) << "CPU 13"
                         << "Row 6, column 6"
                         << "CPU" << true << false;
    QTest::newRow("connector") << QPoint(6, 5) << "Vertical connector"
                               << "Row 5, column 6"
                               << "Vertical connector" << false << false;
    QTest::newRow("empty") << QPoint(0, 29) << "Empty cell"
                           << "Row 29, column 0"
                           << "Empty cell" << false << false;
}

void NodePanelTest::showsWhatTheSelectedCellHolds() {
    QFETCH(QPoint, cell);
    QFETCH(QString, heading);
    QFETCH(QString, place);
    QFETCH(QString, type);
    QFETCH(bool, nodeFields);
    QFETCH(bool, files);
    Program program;
    program.showPanel();
    QCOMPARE(program.text("nodeHeading"), QStringLiteral("No cell selected"));
    QVERIFY(!program.list(TNodeField::NodeType)->isVisible());

    program.document().selection()->select(cell.y(), cell.x());
    QCOMPARE(program.text("nodeHeading"), heading);
    QCOMPARE(program.text("nodePlace"), place);
    QCOMPARE(program.list(TNodeField::NodeType)->currentText(), type);
    // A connector or an empty cell still names its type, but in a disabled list, so it cannot be
    // changed here.
    QCOMPARE(program.list(TNodeField::NodeType)->isEnabled(), nodeFields);
    QCOMPARE(program.showsNodeFields(), nodeFields);
    QCOMPARE(program.showsFiles(), files);
}

void NodePanelTest::aDatastoreShowsItsFilesInNy() {
    Program program;
    program.showDatastore();
    QCOMPARE(program.edit(TNodeField::NodeNumber)->text(), QStringLiteral("25"));
    QCOMPARE(program.list(TNodeField::SecurityCode)->currentText(), QStringLiteral("Orange"));
    QCOMPARE(program.edit(TNodeField::SecurityRating)->text(), QStringLiteral("7"));
    QCOMPARE(program.list(TNodeField::IceType)->currentText(), QStringLiteral("Gray Tar Baby"));
    QCOMPARE(program.edit(TNodeField::IceRating)->text(), QStringLiteral("8"));
    QCOMPARE(program.edit(TNodeField::Message)->text(), QStringLiteral("Vault"));
    // Name, size and value of each file. 120 and 15 hundreds read 12000 and 1500, and the unused
    // second file shows an empty name and zeros.
    const QStringList shown[3] = {
        {"ledger", "40", "12000"}, {"", "0", "0"}, {"payroll", "5", "1500"}};
    for (int file = 0; file < 3; ++file) {
        QCOMPARE(program.edit(TNodeField::FileName, file)->text(), shown[file][0]);
        QCOMPARE(program.edit(TNodeField::FileSize, file)->text(), shown[file][1]);
        QCOMPARE(program.edit(TNodeField::FileValue, file)->text(), shown[file][2]);
    }
    // Only what the node and the file can hold can be typed.
    QCOMPARE(program.edit(TNodeField::Message)->maxLength(), MessageCapacity);
    QCOMPARE(program.edit(TNodeField::FileName, 5)->maxLength(), FileNameCapacity);
}

void NodePanelTest::fieldsAreNamedForScreenReaders() {
    Program program;
    program.showDatastore();
    const QList<QPair<TNodeFieldRef, QString>> names{
        {{TNodeField::NodeType}, "Type"},
        {{TNodeField::SecurityCode}, "Security code"},
        {{TNodeField::NodeNumber}, "Number"},
        {{TNodeField::SecurityRating}, "Security rating"},
        {{TNodeField::IceType}, "ICE"},
        {{TNodeField::IceRating}, "ICE rating"},
        {{TNodeField::Message}, "Message"},
        {{TNodeField::FileName, 0}, "File 1 name"},
        {{TNodeField::FileSize, 0}, "File 1 size"},
        {{TNodeField::FileValue, 0}, "File 1 value"},
        {{TNodeField::FileName, 5}, "File 6 name"},
        {{TNodeField::FileSize, 5}, "File 6 size"},
        {{TNodeField::FileValue, 5}, "File 6 value"},
    };
    for (const auto& [field, name] : names)
        QCOMPARE(accessibleName(program.panel().fieldWidget(field)), name);
}

// Each row gives the DS 25 a value it does not hold yet, since an unchanged value would add no
// step. Security rating 12 and file size 1000 are the highest values allowed. For the file value,
// 1250 is 12.5 hundreds, which goes to 12 and shows as 1200.
void NodePanelTest::eachCommitIsOneStepNamedAfterTheNode_data() {
    QTest::addColumn<TNodeFieldRef>("field");
    QTest::addColumn<QString>("typed"); // for a list: the item chosen
    QTest::addColumn<QString>("shown"); // after the commit
    QTest::newRow("type") << TNodeFieldRef{TNodeField::NodeType} << "SM"
                          << "SM";
    QTest::newRow("number") << TNodeFieldRef{TNodeField::NodeNumber} << "88"
                            << "88";
    QTest::newRow("code") << TNodeFieldRef{TNodeField::SecurityCode} << "Red"
                          << "Red";
    QTest::newRow("rating") << TNodeFieldRef{TNodeField::SecurityRating} << "12"
                            << "12";
    QTest::newRow("ICE") << TNodeFieldRef{TNodeField::IceType} << "Black Killer"
                         << "Black Killer";
    QTest::newRow("ICE rating") << TNodeFieldRef{TNodeField::IceRating} << "21"
                                << "21";
    QTest::newRow("message") << TNodeFieldRef{TNodeField::Message} << "Gone"
                             << "Gone";
    QTest::newRow("file name") << TNodeFieldRef{TNodeField::FileName, 1} << "maps"
                               << "maps";
    QTest::newRow("file size") << TNodeFieldRef{TNodeField::FileSize, 2} << "1000"
                               << "1000";
    // Kept in hundreds, a half to the even neighbour, as Cell Properties stores it.
    QTest::newRow("file value") << TNodeFieldRef{TNodeField::FileValue, 0} << "1250"
                                << "1200";
}

void NodePanelTest::eachCommitIsOneStepNamedAfterTheNode() {
    QFETCH(TNodeFieldRef, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Program program;
    program.showDatastore();
    const QByteArray before = program.fileBytes();

    QWidget* control = program.panel().fieldWidget(field);
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        const int index = list->findText(typed);
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
        // the test emits it itself.
        emit list->activated(index);
    } else {
        auto* edit = qobject_cast<QLineEdit*>(control);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), shown);
    }

    QCOMPARE(program.steps(), 1);
    // The step is named by the number the node had before the edit: in the row that types 88 it is
    // still called Node 25.
    QCOMPARE(program.item("undoAction")->text(), QStringLiteral("&Undo Edit Node 25"));
    QVERIFY(program.fileBytes() != before);
    // Cell Properties rolls the ICE rating when it stores; an edit in the panel must leave the 8
    // alone unless the rating itself is the field.
    if (field.Field != TNodeField::IceRating) // nothing rolled
        QCOMPARE(program.document().matrix().cell(4, 6).IceRating, 8);
    QVERIFY(program.panel().refusalOf(field).isEmpty());
    program.item("undoAction")->trigger();
    QCOMPARE(program.fileBytes(), before);
}

// Most rows go past a limit: 13 for 1 to 12, 1200001 for a top of 1,200,000, or 40000, which is
// over the 32,767 a signed 16-bit value can hold. One types a text that is no number. For a file
// field the refusal starts with the file's number and field, so index 2 gives File 3. The last
// column is the stored value, which comes back.
void NodePanelTest::valuesOutsideTheLimitsAreRefusedBesideTheField_data() {
    QTest::addColumn<TNodeFieldRef>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rating 13") << TNodeFieldRef{TNodeField::SecurityRating} << "13"
                               << "Allowed: 1 to 12"
                               << "7";
    QTest::newRow("rating 0") << TNodeFieldRef{TNodeField::SecurityRating} << "0"
                              << "Allowed: 1 to 12"
                              << "7";
    QTest::newRow("number 0") << TNodeFieldRef{TNodeField::NodeNumber} << "0"
                              << "Allowed: 1 to 32,767"
                              << "25";
    QTest::newRow("no number") << TNodeFieldRef{TNodeField::IceRating} << "high"
                               << "Allowed: 0 to 32,767"
                               << "8";
    QTest::newRow("past 16 bits") << TNodeFieldRef{TNodeField::IceRating} << "40000"
                                  << "Allowed: 0 to 32,767"
                                  << "8";
    QTest::newRow("value") << TNodeFieldRef{TNodeField::FileValue, 2} << "1200001"
                           << "File 3 value: Allowed: 0 to 1,200,000"
                           << "1500";
    QTest::newRow("size") << TNodeFieldRef{TNodeField::FileSize, 0} << "-1"
                          << "File 1 size: Allowed: 0 to 1,000"
                          << "40";
}

void NodePanelTest::valuesOutsideTheLimitsAreRefusedBesideTheField() {
    QFETCH(TNodeFieldRef, field);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, shown);
    // The limits are written with thousands separators, as in 32,767, so the locale is fixed. It
    // is set before the Program is made, since QLocale objects take the default when they are
    // constructed.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Program program;
    program.showDatastore();
    const QByteArray before = program.fileBytes();
    auto* edit = qobject_cast<QLineEdit*>(program.panel().fieldWidget(field));

    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);

    // A refusal must leave no trace outside the panel: the field returns to the stored value, the
    // bytes stay the same, and neither an undo step nor the modified mark appears.
    QCOMPARE(program.panel().refusalOf(field), refusal);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(program.fileBytes(), before);
    QCOMPARE(program.steps(), 0);
    QVERIFY(!program.document().isModified());
}

void NodePanelTest::escapePutsTheStoredValueBack() {
    Program program;
    program.showDatastore();
    QLineEdit* message = program.edit(TNodeField::Message);
    message->selectAll();
    QTest::keyClicks(message, "Half typed");
    QTest::keyClick(message, Qt::Key_Escape);
    QCOMPARE(message->text(), QStringLiteral("Vault"));
    QCOMPARE(program.steps(), 0);
}

void NodePanelTest::aValueBeingTypedIsKeptWhenTheProgramEnds() {
    // Declared outside the block so that the folder outlives both Programs; QTemporaryDir deletes
    // it when destroyed.
    QTemporaryDir data;
    {
        Program program(data.path());
        program.showDatastore();
        QLineEdit* message = program.edit(TNodeField::Message);
        message->setFocus();
        message->selectAll();
        QTest::keyClicks(message, "Half typed");
        // Neither Return nor Tab was pressed, so the typed text is still only in the field;
        // closing the window has to commit it before the system is kept.
        program.window.close();
    }
    // The next start offers the kept system, with the value typed last.
    Program next(data.path());
    QAction* kept = next.recentItem("unsavedSystem");
    QVERIFY(kept);
    kept->trigger();
    QCOMPARE(next.document().matrix().cell(4, 6).Message.view(), std::string_view("Half typed"));
}

void NodePanelTest::showingSelectingAndTabbingChangeNothing() {
    Program program;
    const QByteArray before = program.fileBytes();
    program.showPanel();
    // A DS, a connector, a CPU, an empty cell and the DS again, so the fields are refilled, shown
    // and hidden without an edit. Were refilling taken for a user's choice, a step would appear.
    for (const QPoint cell : {QPoint(6, 4), QPoint(6, 5), QPoint(6, 6), QPoint(0, 0), QPoint(6, 4)})
        program.document().selection()->select(cell.y(), cell.x());
    // Through every field and out again.
    program.list(TNodeField::NodeType)->setFocus();
    // Focus may arrive only after some events, so this waits for it; otherwise the first Tab could
    // go to another widget.
    QTRY_VERIFY(program.list(TNodeField::NodeType)->hasFocus());
    // The 7 node fields and 3 fields for each of files 1 to 6 make 25, so 30 Tabs are enough to
    // run through them. The focused widget is looked up each time because a Tab moves it. Leaving
    // a field ends its editing, and an unchanged value must not become a step.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    program.item("nodePanelAction")->trigger();
    QVERIFY(!program.panel().isVisible());

    QCOMPARE(program.fileBytes(), before);
    QCOMPARE(program.steps(), 0);
    QVERIFY(!program.document().isModified());
}

void NodePanelTest::followsEveryChangeOfTheDocument() {
    Program program;
    program.showDatastore();
    // Cell Properties, which rolls the ICE rating again as it stores.
    QTimer::singleShot(0, [] {
        // Runs inside the dialog's own event loop: openCellAt() below returns only once the dialog
        // is closed, so the click has to be arranged beforehand.
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        dialog->findChild<QPushButton*>("exitButton")->click();
    });
    program.window.openCellAt(6, 4);
    // The roll cannot be known beforehand, so the expected text is read from the document.
    const QString rolled = QString::number(program.document().matrix().cell(4, 6).IceRating);
    QCOMPARE(program.edit(TNodeField::IceRating)->text(), rolled);

    program.item("undoAction")->trigger();
    QCOMPARE(program.edit(TNodeField::IceRating)->text(), QStringLiteral("8"));
    program.item("redoAction")->trigger();
    // Redo must bring back the same roll, not make a new one.
    QCOMPARE(program.edit(TNodeField::IceRating)->text(), rolled);

    program.item("createMatrixAction")->trigger();
    QCOMPARE(program.text("nodeHeading"), QStringLiteral("No cell selected"));
    QVERIFY(!program.list(TNodeField::NodeType)->isVisible());
}

void NodePanelTest::remembersWhereAndWhetherItShows() {
    // Three runs share this folder, the first two in blocks of their own so that each ends before
    // the next begins. The first shows the panel and moves it to the left, the second finds it
    // there and closes it, and the third finds it hidden.
    QTemporaryDir folder;
    {
        Program program(folder.path());
        QVERIFY(!program.panel().isVisible());
        QCOMPARE(program.item("nodePanelAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        program.showPanel();
        program.window.addDockWidget(Qt::LeftDockWidgetArea, &program.panel());
    }
    {
        Program program(folder.path());
        QVERIFY(program.panel().isVisible());
        QCOMPARE(program.window.dockWidgetArea(&program.panel()), Qt::LeftDockWidgetArea);
        // Its own close button hides it for the next run too.
        program.panel().close();
    }
    Program program(folder.path());
    QVERIFY(!program.panel().isVisible());
    QVERIFY(!program.item("nodePanelAction")->isChecked());
}

QTEST_MAIN(NodePanelTest)
#include "NodePanelTest.moc"

void NodePanelTest::everyFieldShowsAtTheDefaultWidth() {
    Program program;
    // Shown first with no cell selected, when it holds the least.
    program.showPanel();
    // The DS shows both node fields and files, so the width must suffice for them although the
    // panel was first laid out without them.
    program.document().selection()->select(4, 6);
    QCoreApplication::processEvents();
    auto* scroller = qobject_cast<QScrollArea*>(program.panel().widget());
    const auto everythingShows = [&] {
        QCoreApplication::processEvents();
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        for (QLabel* label : program.panel().findChildren<QLabel*>()) {
            if (!label->isVisibleTo(scroller) || label->text().isEmpty())
                continue;
            // In viewport coordinates, so a label past the right edge shows up as too large an x.
            // right() is the last pixel inside: x 10 and width 90 give 99, which fits a viewport
            // of 100.
            const QRect shown(label->mapTo(scroller->viewport(), QPoint(0, 0)), label->size());
            QVERIFY2(shown.right() < scroller->viewport()->width(), qPrintable(label->text()));
            // A label squeezed below its minimum would cut its text even when it lies inside the
            // viewport.
            QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(label->text()));
        }
    };
    everythingShows();
    // A refusal beside a field takes room of its own.
    QLineEdit* rating = program.edit(TNodeField::SecurityRating);
    rating->selectAll();
    QTest::keyClicks(rating, QStringLiteral("99"));
    QTest::keyClick(rating, Qt::Key_Return);
    // 99 is outside 1 to 12. Without a refusal on show the second check would only repeat the
    // first.
    QVERIFY(!program.panel().refusalOf({TNodeField::SecurityRating, 0}).isEmpty());
    everythingShows();
}
