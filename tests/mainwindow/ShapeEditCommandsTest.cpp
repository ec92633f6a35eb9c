// The Edit menu's commands that shape a system by hand, through their items
// and keys, on a small system.
#include "mainwindow/ShapeEditCommands.h"
#include "DesktopProgram.h"
#include "SystemPicture.h"
#include "document/CellSelection.h"
#include "files/MatrixFile.h"
#include "mainwindow/MapView.h"
#include "mainwindow/NodePanel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace zelvorn;

namespace {

// A SAN with two SPUs in a row and a CPU below the first; a DS below the SAN
// that nothing joins yet.
const std::vector<std::string> System = {
    "S1 - P2 - P3",  //
    ".  .  |  .  .", //
    "D4 .  C5 .  .", //
};

// The window has to be shown and active before a test goes on, because Qt gives keyboard focus to
// a widget only in the active window.
struct Program : test::DesktopProgram {
    Program() : DesktopProgram(5) {
        test::quietDialogs();
        document().reset(test::systemFromPicture(System, 10, 10));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Takes the row first, while the data tables hold a QPoint with the column first. The tests
    // therefore call it with cell.y() and cell.x().
    void select(int row, int col) { document().selection()->select(row, col); }
    // Encodes the matrix as a file would hold it. Comparing these bytes also catches changes that
    // the picture of the system does not show.
    QByteArray fileBytes() { return MatrixFileWriter().encode(document().matrix()); }
    // The rows the picture covers, ten cells each.
    QStringList topRows() {
        // pictureOf() gives the whole grid; this keeps as many rows from the top as System has,
        // here 3 of 10. What a command does further down shows in fileBytes() but not here.
        QStringList rows;
        for (const std::string& row : test::pictureOf(document().matrix()))
            if (rows.size() < int(System.size()))
                rows << QString::fromStdString(row);
        return rows;
    }
    QString hint() { return window.statusPanel(0)->text(); }
    // Panel 0 has a fixed width and cuts off what does not fit.
    bool hintFits() {
        // Compares the width of the text in the panel's own font with the space inside the panel's
        // frame and margins.
        const QLabel& panel = *window.statusPanel(0);
        return panel.fontMetrics().horizontalAdvance(panel.text()) <= panel.contentsRect().width();
    }
    // The stack counts a macro as one command, so a command that changes several cells can still
    // give 1. Undone steps stay in the count until a new one replaces them.
    int steps() { return document().undoStack()->count(); }
};

} // namespace

class ShapeEditCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { test::quietDialogs(); }
    void eachCommandIsOneStepNamedAfterWhatItDid_data();
    void eachCommandIsOneStepNamedAfterWhatItDid();
    void refusalsSayWhyAndChangeNothing_data();
    void refusalsSayWhyAndChangeNothing();
    void itemsStandInTheEditMenuAndFollowTheSelection();
    void keysStayWithTextFields();
    void connectAsksWhichNode_data();
    void connectAsksWhichNode();
    void connectAsksAtTheCell();
};

void ShapeEditCommandsTest::eachCommandIsOneStepNamedAfterWhatItDid_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QPoint>("cell"); // column, row
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QString>("hint");

    // The empty cell lies between nodes 1 and 4, so the Add Node item puts a connector there
    // instead of a node.
    QTest::newRow("add connector")
        << "addNodeAction" << QPoint(0, 1)
        << QStringList{"S1 - P2 - P3 . . . . .", "| . | . . . . . . .", "D4 . C5 . . . . . . ."}
        << "&Undo Add Connector"
        << "Added the connector between nodes 1 and 4";
    // No two nodes face each other across this cell, so it gets a node with the next free number.
    // The new node is not joined to its neighbours two cells away.
    QTest::newRow("add node") << "addNodeAction" << QPoint(4, 2)
                              << QStringList{"S1 - P2 - P3 . . . . .", ". . | . . . . . . .",
                                             "D4 . C5 . P6 . . . . ."}
                              << "&Undo Add Node 6"
                              << "Added node 6";
    // One node to join: Connect joins it without asking.
    QTest::newRow("connect") << "connectAction" << QPoint(2, 2)
                             << QStringList{"S1 - P2 - P3 . . . . .", ". . | . . . . . . .",
                                            "D4 - C5 . . . . . . ."}
                             << "&Undo Connect Node 5"
                             << "Connected node 5 to node 4";
    // The three connectors of node 2 go with it. Nodes 3 and 5 stay, cut off, and keep their
    // numbers.
    QTest::newRow("delete node") << "deleteAction" << QPoint(2, 0)
                                 << QStringList{"S1 . . . P3 . . . . .", ". . . . . . . . . .",
                                                "D4 . C5 . . . . . . ."}
                                 << "&Undo Delete Node 2"
                                 << "Deleted node 2";
    // Removing a link leaves the nodes at both its ends in place.
    QTest::newRow("delete connector")
        << "deleteAction" << QPoint(3, 0)
        << QStringList{"S1 - P2 . P3 . . . . .", ". . | . . . . . . .", "D4 . C5 . . . . . . ."}
        << "&Undo Delete Connector"
        << "Deleted the connector between nodes 2 and 3";
    // The branch is node 2 and what hangs on it as seen from the SAN, nodes 3 and 5. The DS has no
    // link to it and stays.
    QTest::newRow("delete branch")
        << "deleteBranchAction" << QPoint(2, 0)
        << QStringList{"S1 . . . . . . . . .", ". . . . . . . . . .", "D4 . . . . . . . . ."}
        << "&Undo Delete Branch 2"
        << "Deleted branch 2: nodes 2, 3 and 5";
    // Outward from the SAN along the links, then the DS it does not reach.
    QTest::newRow("renumber") << "renumberAction" << QPoint(0, 0)
                              << QStringList{"S1 - P2 - P4 . . . . .", ". . | . . . . . . .",
                                             "D5 . C3 . . . . . . ."}
                              << "&Undo Renumber Nodes"
                              << "Renumbered the nodes 1 to 5";
}

void ShapeEditCommandsTest::eachCommandIsOneStepNamedAfterWhatItDid() {
    QFETCH(QString, item);
    QFETCH(QPoint, cell);
    QFETCH(QStringList, after);
    QFETCH(QString, undoText);
    QFETCH(QString, hint);

    Program program;
    const QByteArray before = program.fileBytes();
    // The table gives column and row; select() wants them the other way round.
    program.select(cell.y(), cell.x());
    program.item(item.toLatin1().constData())->trigger();

    QCOMPARE(program.topRows(), after);
    // One command gives one undo step, however many cells it changed.
    QCOMPARE(program.steps(), 1);
    QCOMPARE(program.item("undoAction")->text(), undoText);
    QCOMPARE(program.hint(), hint);
    // The hint is checked for width as well as wording, because a cut-off hint would still compare
    // equal as text.
    QVERIFY(program.hintFits());
    program.item("undoAction")->trigger();
    // Undo has to restore the file bytes exactly, not just the picture of the top rows.
    QCOMPARE(program.fileBytes(), before);
}

void ShapeEditCommandsTest::refusalsSayWhyAndChangeNothing_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QPoint>("cell"); // column, row
    QTest::addColumn<QString>("hint");

    QTest::newRow("add node on a node")
        << "addNodeAction" << QPoint(2, 0) << "The cell is not empty: Add Node needs an empty one";
    QTest::newRow("connect an empty cell")
        << "connectAction" << QPoint(1, 1) << "Connect needs a node; this cell holds none";
    // P3 is already joined to P2 on its left, and the other cells at a distance of two hold no
    // node.
    QTest::newRow("connect with nothing to join")
        << "connectAction" << QPoint(4, 0) << "Nothing to join two cells away";
    QTest::newRow("delete an empty cell")
        << "deleteAction" << QPoint(1, 1) << "Nothing to delete: the cell is empty";
    QTest::newRow("branch of the SAN")
        << "deleteBranchAction" << QPoint(0, 0) << "SAN 1 cannot go: its branch is the whole system";
    // A connector can be deleted by itself, as the table of working commands shows, but it has no
    // branch of its own.
    QTest::newRow("branch of a connector")
        << "deleteBranchAction" << QPoint(1, 0) << "Delete Branch needs a node; this cell holds none";
}

void ShapeEditCommandsTest::refusalsSayWhyAndChangeNothing() {
    QFETCH(QString, item);
    QFETCH(QPoint, cell);
    QFETCH(QString, hint);

    Program program;
    const QByteArray before = program.fileBytes();
    program.select(cell.y(), cell.x());
    program.item(item.toLatin1().constData())->trigger();

    QCOMPARE(program.hint(), hint);
    QVERIFY(program.hintFits());
    // A refusal must not leave an empty step on the undo stack, which the user would have to undo
    // without seeing a change.
    QCOMPARE(program.steps(), 0);
    QCOMPARE(program.fileBytes(), before);
}

void ShapeEditCommandsTest::itemsStandInTheEditMenuAndFollowTheSelection() {
    Program program;
    QStringList items;
    // Each item is written as its text, a blank and its shortcut. Renumber Nodes has no shortcut,
    // so its entry ends with the blank.
    for (QAction* item : program.window.findChild<QMenu*>("editMenu")->actions())
        items << (item->isSeparator() ? QStringLiteral("-")
                                      : item->text() + ' ' + item->shortcut().toString());
    QCOMPARE(items, QStringList({"&Undo Ctrl+Z", "&Redo Ctrl+Shift+Z", "-", "&Add Node Ins",
                                 "&Connect Ctrl+Ins", "&Delete Del", "Delete &Branch Shift+Del",
                                 "Re&number Nodes "}));
    // The status tips appear in the same narrow panel as the hints, so the longest of them has to
    // fit too.
    for (QAction* item : program.window.shapeEdits().menuItems()) {
        program.window.showHint(item->statusTip());
        QVERIFY2(program.hintFits(), qPrintable(item->statusTip()));
    }

    // These four act on the selected cell. Renumber is left out because it works on the whole
    // system and needs no selection.
    const char* onCell[] = {"addNodeAction", "connectAction", "deleteAction", "deleteBranchAction"};
    const auto enabled = [&] {
        QList<bool> states;
        for (const char* name : onCell)
            states << program.item(name)->isEnabled();
        return states;
    };
    QCOMPARE(enabled(), QList<bool>(4, false));
    QVERIFY(program.item("renumberAction")->isEnabled());
    // The selected cell is empty, yet the four items are enabled: they depend on there being a
    // selection, not on what the cell holds. A command that does not suit the cell answers with a
    // hint instead.
    program.select(1, 1);
    QCOMPARE(enabled(), QList<bool>(4, true));

    // A new system leaves nothing selected; an empty grid nothing to number.
    program.document().reset(test::systemFromPicture({"."}, 10, 10));
    QCOMPARE(enabled(), QList<bool>(4, false));
    QVERIFY(!program.item("renumberAction")->isEnabled());

    // What the keys cannot reach any more still answers when run.
    program.window.shapeEdits().run(ShapeCommand::Delete);
    // run() is called directly because a disabled action does not trigger. The command must cope
    // with a missing selection by itself and explain it.
    QCOMPARE(program.hint(), QStringLiteral("No cell is selected: click one on the map first"));
    QCOMPARE(program.steps(), 0);
}

void ShapeEditCommandsTest::keysStayWithTextFields() {
    Program program;
    // The field has to be visible to take the focus, so the panel is opened if it is hidden.
    if (!program.window.nodePanel()->isVisible())
        program.item("nodePanelAction")->trigger();
    program.select(0, 2);
    auto* message =
        qobject_cast<QLineEdit*>(program.window.nodePanel()->fieldWidget({TNodeField::Message, 0}));
    // The cast gives null if the field is not a line edit, and the test stops here before using
    // it.
    QVERIFY(message);
    message->setFocus();
    QVERIFY(message->hasFocus());

    // One spy for each command that has a key: Ins, Ctrl+Ins, Del and Shift+Del. These are also
    // editing keys in a text field, so the field must get them while it has the focus.
    QSignalSpy added(program.item("addNodeAction"), &QAction::triggered);
    QSignalSpy connected(program.item("connectAction"), &QAction::triggered);
    QSignalSpy deleted(program.item("deleteAction"), &QAction::triggered);
    QSignalSpy branchDeleted(program.item("deleteBranchAction"), &QAction::triggered);
    QTest::keyClicks(message, QStringLiteral("Vault"));
    QTest::keyClick(message, Qt::Key_Home);
    QTest::keyClick(message, Qt::Key_Delete);
    QTest::keyClick(message, Qt::Key_Insert);
    QTest::keyClick(message, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(message, Qt::Key_Delete, Qt::ShiftModifier);
    // Home puts the cursor before the V, and Delete removes it. The three keys after that change
    // nothing, because no text is selected.
    QCOMPARE(message->text(), QStringLiteral("ault"));
    // Counts cannot be negative, so a sum of 0 means that none of the four commands ran.
    QCOMPARE(added.count() + connected.count() + deleted.count() + branchDeleted.count(), 0);
    QCOMPARE(program.document().matrix().cell(0, 2).NodeType, int32_t(ntSPU));

    // On the map the same key deletes the selected node.
    QTest::keyClick(message, Qt::Key_Escape);
    program.window.mapView()->setFocus();
    QTest::keyClick(program.window.mapView(), Qt::Key_Delete);
    // The spy counted nothing while the field had the focus, so this one signal comes from the key
    // pressed on the map.
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(program.document().matrix().cell(0, 2).NodeType, int32_t(ntEmpty));
    QCOMPARE(program.item("undoAction")->text(), QStringLiteral("&Undo Delete Node 2"));
}

void ShapeEditCommandsTest::connectAsksWhichNode_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("thirdRow");
    QTest::addColumn<QString>("hint");
    // The answer is the index in the offered list, and -1 means the menu was left. The third row
    // shows the link to the CPU but not the one to the SAN, so it stays unchanged for answer 0.
    // The test looks for that link in the second row.
    QTest::newRow("the first") << 0 << "D4 . C5 . . . . . . ." << "Connected node 4 to node 1";
    QTest::newRow("the second") << 1 << "D4 - C5 . . . . . . ." << "Connected node 4 to node 5";
    QTest::newRow("all of them") << 2 << "D4 - C5 . . . . . . ."
                                 << "Connected node 4 to nodes 1 and 5";
    QTest::newRow("escape") << -1 << "D4 . C5 . . . . . . ." << "";
}

// Two nodes two cells away from the DS: Connect offers them and all of them,
// and joins what the user chose, or nothing.
void ShapeEditCommandsTest::connectAsksWhichNode() {
    QFETCH(int, answer);
    QFETCH(QString, thirdRow);
    QFETCH(QString, hint);
    Program program;
    const QByteArray before = program.fileBytes();
    program.select(2, 0);
    QString asked;
    QStringList offered;
    // Answers in place of the menu and notes what would have been offered. It has to be set before
    // the item is triggered, since the question comes up during the trigger.
    ChoiceMenu::answerWith([&](const QString& name, const QStringList& choices) {
        asked = name;
        offered = choices;
        return answer;
    });
    program.item("connectAction")->trigger();
    QCOMPARE(asked, QStringLiteral("connectMenu"));
    QCOMPARE(offered, (QStringList{"SAN 1, above", "CPU 5, to the right", "&All of them"}));
    QCOMPARE(program.topRows().at(2), thirdRow);
    QCOMPARE(program.hint(), hint);
    // Leaving the menu is no refusal: there is no hint, no undo step and no changed byte. The
    // checks below hold only when something was joined.
    if (answer < 0) {
        QCOMPARE(program.steps(), 0);
        QCOMPARE(program.fileBytes(), before);
        return;
    }
    // The second row carries the link to the SAN, which is there for "the first" and "all of them"
    // but not for "the second".
    QCOMPARE(program.topRows().at(1),
             answer == 1 ? QStringLiteral(". . | . . . . . . .")
                         : QStringLiteral("| . | . . . . . . ."));
    // Choosing all of them sets two connectors, and still the stack gets one step.
    QCOMPARE(program.steps(), 1);
    QCOMPARE(program.item("undoAction")->text(), QStringLiteral("&Undo Connect Node 4"));
}

// The menu itself: beside the selected cell, the first candidate active, the
// one that joins the DS to the SAN; Escape joins nothing, Enter the first.
void ShapeEditCommandsTest::connectAsksAtTheCell() {
    Program program;
    // An empty function gives no prepared answer, so the real menu opens, whatever an earlier test
    // has set.
    ChoiceMenu::answerWith({});
    program.select(2, 0);
    MapView& map = *program.window.mapView();
    // Escape has to come first: it changes nothing, so the second pass finds the same choices.
    // After Return the SAN is joined and the CPU alone is left, which Connect joins without
    // asking.
    for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
        QStringList texts;
        QPoint shownAt;
        QString title;
        bool firstActive = false;
        // Set up before the trigger, which returns only once the menu is closed. The timer fires
        // inside the menu's own event loop, reads the open menu and then closes it with the key.
        // If no menu is open, `texts` stays empty and the comparison below fails.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* item : menu->actions())
                texts << item->text();
            shownAt = menu->pos();
            title = menu->accessibleName();
            firstActive = menu->activeAction() == menu->actions().value(0);
            QTest::keyClick(menu, Qt::Key(key));
        });
        program.item("connectAction")->trigger();
        QCOMPARE(texts, (QStringList{"SAN 1, above", "CPU 5, to the right", "&All of them"}));
        QVERIFY(firstActive);
        QCOMPARE(title, QStringLiteral("Connect node 4 to"));
        // A popup's position is given in screen coordinates, so the cell's frame is moved there
        // too. The menu's top left corner may lie up to two pixels outside the cell.
        const QRect cell(map.mapToGlobal(map.selectionFrame().topLeft()),
                         map.selectionFrame().size());
        QVERIFY2((QRect(shownAt, QSize(1, 1)).intersects(cell.adjusted(-2, -2, 2, 2))),
                 "the menu shows at the cell");
    }
    // The link to the SAN is there and the one to the CPU is not, so Return took the first choice.
    // The single step below is that of Return; Escape added none.
    QCOMPARE(program.topRows().at(1), QStringLiteral("| . | . . . . . . ."));
    QCOMPARE(program.topRows().at(2), QStringLiteral("D4 . C5 . . . . . . ."));
    QCOMPARE(program.steps(), 1);
}

QTEST_MAIN(ShapeEditCommandsTest)
#include "ShapeEditCommandsTest.moc"
