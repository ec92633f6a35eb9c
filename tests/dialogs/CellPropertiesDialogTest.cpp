/*
 * Drives the cell properties dialog with simulated keys, clicks and list choices, then checks the
 * stored cell, the recorded message boxes and the keyboard focus. A test fills m_matrix, calls
 * open to load it into the document and show the dialog, and edits the controls. Leaving by the
 * Exit button or Escape stores the cell, unless a box holds something that cannot be stored. A
 * successful store draws dice from the scripted random source, so a test queues them before it
 * leaves the dialog.
 */
#include "dialogs/CellPropertiesDialog.h"
#include "ScriptedRandom.h"
#include "dialogs/MessageBoxes.h"
#include "document/MatrixDocument.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace zelvorn;

using Icon = MessageBoxes::Icon;

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. init and cleanup run around each row, so the document and dialog are new
// for each one.
class CellPropertiesDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fillsFromTheCurrentCell();
    void showsAConnectorWithNoRating();
    void tabOrderRunsRowByRowThroughTheFiles();
    void enablesByType_data();
    void enablesByType();
    void exitStoresEveryControl();
    void escapeStoresWithoutCheckingTheFocusedBox();
    void leavingABoxChecksIt_data();
    void leavingABoxChecksIt();
    void leavingTheSecondNameChecksTheFirstValue();
    void storesNothingWhileABoxHoldsNoNumber();
    void storesNothingThatTheCellCannotKeep();
    void numbersTheCellByItsNewType_data();
    void numbersTheCellByItsNewType();
    void namesKeepFifteenCharacters();
    void readsNumbersInTheUsersLocale();

private:
    void open(int row, int col);
    // Controls are found by object name, so renaming one in the dialog gives a null pointer here
    // rather than a compile error.
    QLineEdit* edit(const QString& name) const { return m_dialog->findChild<QLineEdit*>(name); }
    QComboBox* list(const char* name) const { return m_dialog->findChild<QComboBox*>(name); }
    void typeInto(QLineEdit* box, const QString& text) {
        // Moving the focus makes the previously focused box lose it, which can run that box's
        // check. With the old text selected, the first key replaces it.
        box->setFocus();
        box->selectAll();
        for (QChar ch : text) {
            // QTest spells out only ASCII keys; Latin-1 key codes match their characters.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(ch.toUpper().unicode()), QString(ch),
                                Qt::NoModifier);
        }
    }
    // Queues the two dice behind the ICE rating of a store. The rating comes out as their sum plus
    // one: 6 and 5 store 12, 1 and 2 store 4.
    void pushDice(int first, int second) {
        m_random->pushDie(first);
        m_random->pushDie(second);
    }
    void clickExit() {
        QTest::mouseClick(m_dialog->findChild<QPushButton*>("exitButton"), Qt::LeftButton);
    }
    // The cell as the document holds it after the dialog was left.
    const TMatrixCell& stored(int row, int col) const {
        return m_document->matrix().cell(row, col);
    }
    QStringList recordedTexts() const {
        QStringList texts;
        for (const auto& shown : MessageBoxes::recorded())
            texts << shown.Text;
        return texts;
    }

    TMatrix m_matrix; // the system the dialog opens on
    // Owned by m_document and valid only until cleanup resets it.
    test::ScriptedRandom* m_random = nullptr;
    std::unique_ptr<MatrixDocument> m_document;
    std::unique_ptr<CellPropertiesDialog> m_dialog;
};

void CellPropertiesDialogTest::initTestCase() {
    // A recorded box returns at once, where a modal one would wait for a user and hang the run.
    MessageBoxes::recordInsteadOfShowing(true);
    // Pins the decimal point, so that "2.5" reads as two and a half whatever the machine's own
    // locale is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void CellPropertiesDialogTest::init() {
    m_matrix = TMatrix{};
    auto random = std::make_unique<test::ScriptedRandom>();
    // The raw pointer has to be taken before the move below, which leaves the unique_ptr empty.
    m_random = random.get();
    m_document = std::make_unique<MatrixDocument>(std::move(random));
    MessageBoxes::clearRecorded();
    m_dialog = std::make_unique<CellPropertiesDialog>(*m_document);
}

void CellPropertiesDialogTest::cleanup() {
    // The dialog was built on a reference to the document, so it has to go first.
    m_dialog.reset();
    m_document.reset();
    // Puts back the locale for the tests that follow, since readsNumbersInTheUsersLocale changes
    // it for the whole process.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Loads m_matrix into the document before the dialog is pointed at a cell of it, so a test sets up
// its cells before calling this. A failed QVERIFY here returns only from open; the calling test
// goes on, though it is marked as failed.
void CellPropertiesDialogTest::open(int row, int col) {
    m_document->reset(m_matrix);
    m_dialog->setCell(m_matrix.indexOf(row, col));
    m_dialog->show();
    // Focus checks need an active window; before that QApplication::focusWidget() may be null.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
}

void CellPropertiesDialogTest::fillsFromTheCurrentCell() {
    TMatrixCell& cell = m_matrix.cell(4, 6);
    cell.NodeType = ntDS;
    cell.NodeNumber = 17;
    cell.SecurityCode = scOrange;
    cell.SecurityRating = 12;
    cell.IceType = 15;
    // The literal is split because a hex escape takes in all hex digits that follow, and the d of
    // "digo" is one. The text is Windows-1252, where 0x80 is the euro sign.
    cell.Message.assign("C\xf3"
                        "digo \x80");
    // Values are held in hundreds, so 12 shows as 1200 and 3 as 300. The second row has a name and
    // a size of 9 but a value of 0, and the dialog shows such a row as blank with zeros.
    cell.FileValue = {12, 0, 0, 0, 0, 3};
    cell.FileSize = {5, 9, 0, 0, 0, 1000};
    cell.FileName[0].assign("datos.dat");
    cell.FileName[1].assign("hidden");
    cell.FileName[5].assign("ultimo");
    open(4, 6);

    QCOMPARE(m_dialog->findChild<QLabel*>("nodeLabel")->text(), QStringLiteral("Node: 17"));
    QCOMPARE(edit("messageBox")->text(), QStringLiteral("Código €"));
    QCOMPARE(list("typeBox")->currentText(), QStringLiteral("DS"));
    QCOMPARE(list("securityCodeBox")->currentText(), QStringLiteral("2 - Orange"));
    QCOMPARE(list("securityRatingBox")->currentText(), QStringLiteral("12"));
    QCOMPARE(list("iceBox")->currentText(), QStringLiteral("Gray Trace and Burn"));
    // Name, size and value box of each file row.
    const char* rows[][3] = {{"fileName1Box", "fileSize1Box", "fileValue1Box"},
                             {"fileName2Box", "fileSize2Box", "fileValue2Box"},
                             {"fileName6Box", "fileSize6Box", "fileValue6Box"}};
    const char* shown[][3] = {
        {"datos.dat", "5", "1200"}, {"", "0", "0"}, {"ultimo", "1000", "300"}};
    for (int r = 0; r < 3; ++r)
        for (int b = 0; b < 3; ++b)
            QCOMPARE(edit(rows[r][b])->text(), QString::fromUtf8(shown[r][b]));
}

void CellPropertiesDialogTest::showsAConnectorWithNoRating() {
    TMatrixCell& cell = m_matrix.cell(1, 1);
    cell.NodeType = ntVertConnector;
    cell.NodeNumber = -1;
    open(1, 1);
    QCOMPARE(m_dialog->findChild<QLabel*>("nodeLabel")->text(), QStringLiteral("Node: -1"));
    QCOMPARE(list("typeBox")->currentText(), QStringLiteral("Vertical Connector "));
    // An index of -1 means that no entry is selected, as the list has none for a missing rating.
    QCOMPARE(list("securityRatingBox")->currentIndex(), -1);
}

void CellPropertiesDialogTest::tabOrderRunsRowByRowThroughTheFiles() {
    // File boxes are enabled only for a DS, and Tab skips disabled widgets, so another type would
    // shorten the path.
    m_matrix.cell(0, 0).NodeType = ntDS;
    open(0, 0);
    QStringList expected{"messageBox", "typeBox", "securityCodeBox", "securityRatingBox", "iceBox"};
    for (int i = 0; i < 6; ++i)
        expected << QStringLiteral("fileName%1Box").arg(i + 1)
                 << QStringLiteral("fileSize%1Box").arg(i + 1)
                 << QStringLiteral("fileValue%1Box").arg(i + 1);
    expected << "exitButton";

    QCOMPARE(QApplication::focusWidget()->objectName(), expected.first());
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Starts at 1 because the first box has the focus already. There are 5 cell controls, 18 file
    // boxes and the button, so 23 Tabs visit all 24.
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

// Connectors lose the security code and ICE lists, and only a DS has its file boxes enabled.
void CellPropertiesDialogTest::enablesByType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("codeAndIce");
    QTest::addColumn<bool>("files");
    QTest::newRow("empty") << int(ntEmpty) << true << false;
    QTest::newRow("SAN") << int(ntSAN) << true << false;
    QTest::newRow("DS") << int(ntDS) << true << true;
    QTest::newRow("IOP") << int(ntIOP) << true << false;
    QTest::newRow("vertical connector") << int(ntVertConnector) << false << false;
    QTest::newRow("horizontal connector") << int(ntHorzConnector) << false << false;
}

void CellPropertiesDialogTest::enablesByType() {
    QFETCH(int, type);
    QFETCH(bool, codeAndIce);
    QFETCH(bool, files);
    m_matrix.cell(0, 0).NodeType = ntDS;
    m_matrix.cell(0, 0).NodeNumber = 1;
    open(0, 0);
    // The list index equals the node type value. Nothing is stored here: the controls have to
    // react to the choice itself.
    list("typeBox")->setCurrentIndex(type);
    QCOMPARE(list("securityCodeBox")->isEnabled(), codeAndIce);
    QCOMPARE(list("iceBox")->isEnabled(), codeAndIce);
    for (const char* box : {"fileValue1Box", "fileValue6Box", "fileName1Box", "fileName6Box",
                            "fileSize1Box", "fileSize6Box"})
        QCOMPARE(edit(box)->isEnabled(), files);
    for (const char* head : {"fileValueHead", "fileSizeHead", "fileNameHead"})
        QCOMPARE(m_dialog->findChild<QLabel*>(head)->isEnabled(), files);
    // These stay enabled for all types. The group box must too, since disabling it would disable
    // its children; the file boxes are switched one by one instead.
    QVERIFY(edit("messageBox")->isEnabled());
    QVERIFY(list("securityRatingBox")->isEnabled());
    QVERIFY(m_dialog->findChild<QGroupBox*>("dataFilesGroup")->isEnabled());
}

void CellPropertiesDialogTest::exitStoresEveryControl() {
    TMatrixCell& cell = m_matrix.cell(2, 3);
    cell.NodeType = ntDS;
    cell.NodeNumber = 4;
    cell.SecurityRating = 3;
    cell.FileCount = 2;
    cell.FileValue = {5, 0, 0, 0, 0, 0};
    open(2, 3);
    // Created after open, so that signals sent while the document is loaded are not counted.
    QSignalSpy changes(m_document.get(), &MatrixDocument::changed);

    typeInto(edit("messageBox"), QStringLiteral("Acceso ñ"));
    typeInto(edit("fileName2Box"), QStringLiteral("nuevo"));
    // Halves round to the even number: a size of 2.5 is stored as 2, while a value of 350 is 3.5
    // hundreds and is stored as 4.
    typeInto(edit("fileSize2Box"), QStringLiteral("2.5"));
    typeInto(edit("fileValue2Box"), QStringLiteral("350"));
    list("securityCodeBox")->setCurrentIndex(scRed);
    // Ratings start at 1, so index 0 stores rating 1.
    list("securityRatingBox")->setCurrentIndex(0);
    list("iceBox")->setCurrentIndex(18);
    pushDice(6, 5);
    clickExit();

    QVERIFY(!m_dialog->isVisible());
    // All the edits arrive as one change, which carries its kind and the index of the cell.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<DocumentChange>(), DocumentChange::Cell);
    QCOMPARE(changes.at(0).at(1).toInt(), m_matrix.indexOf(2, 3));
    const TMatrixCell& after = stored(2, 3);
    QCOMPARE(after.NodeType, int(ntDS));
    QCOMPARE(after.NodeNumber, 4);
    QCOMPARE(after.SecurityCode, int(scRed));
    QCOMPARE(after.SecurityRating, 1);
    QCOMPARE(after.IceType, 18);
    QCOMPARE(after.IceRating, 12);
    QCOMPARE(QByteArray(after.Message.view().data(), after.Message.length()),
             QByteArray("Acceso \xf1"));
    // The first row was not edited; it was shown as 500 and has to come back as 5.
    QCOMPARE(after.FileValue[0], 5);
    QCOMPARE(after.FileValue[1], 4);
    QCOMPARE(after.FileSize[1], 2);
    QCOMPARE(QByteArray(after.FileName[1].view().data(), after.FileName[1].length()),
             QByteArray("nuevo"));
    QCOMPARE(after.FileCount, 2);
    QVERIFY(MessageBoxes::recorded().isEmpty());
}

void CellPropertiesDialogTest::escapeStoresWithoutCheckingTheFocusedBox() {
    TMatrixCell& cell = m_matrix.cell(0, 0);
    cell.NodeType = ntDS;
    cell.NodeNumber = 1;
    open(0, 0);
    QSignalSpy changes(m_document.get(), &MatrixDocument::changed);
    // 2000 is above the 1000 that the box's own check allows, yet a cell can hold it. It therefore
    // shows whether Escape skips the check.
    typeInto(edit("fileSize1Box"), QStringLiteral("2000"));
    pushDice(1, 2);
    QTest::keyClick(edit("fileSize1Box"), Qt::Key_Escape);

    QVERIFY(MessageBoxes::recorded().isEmpty());
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(changes.count(), 1);
    const TMatrixCell& after = stored(0, 0);
    QCOMPARE(after.FileSize[0], 2000);
    // Escape stores like Exit, dice included: 1 + 2 + 1 = 4.
    QCOMPARE(after.IceRating, 4);
}

// An icon of -1 stands for no message. A number out of range gets an information box and keeps its
// text, while text that is no number gets an error box and is replaced by 0.
void CellPropertiesDialogTest::leavingABoxChecksIt_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("message");
    const int error = int(Icon::Error);
    const int info = int(Icon::Information);
    const QString valueRange = QStringLiteral("El valor debe estar comprendido entre 0 y 1200000");
    const QString sizeRange = QStringLiteral("Value must be between 0 and 1000");
    QTest::newRow("value at the bound") << QStringLiteral("fileValue3Box") << "1200000"
                                        << "1200000" << -1 << "";
    QTest::newRow("value above") << QStringLiteral("fileValue3Box") << "1200001"
                                 << "1200001" << info << valueRange;
    QTest::newRow("value below") << QStringLiteral("fileValue1Box") << "-500"
                                 << "-500" << info << valueRange;
    QTest::newRow("value no number") << QStringLiteral("fileValue6Box") << "abc"
                                     << "0" << error << "Valor Invalido";
    QTest::newRow("size at the bound") << QStringLiteral("fileSize1Box") << "1000"
                                       << "1000" << -1 << "";
    // The number is checked as typed, before rounding: 1000.5 would round to 1000, which is in
    // range, but is still reported.
    QTest::newRow("size above") << QStringLiteral("fileSize6Box") << "1000.5"
                                << "1000.5" << info << sizeRange;
    QTest::newRow("size no number") << QStringLiteral("fileSize2Box") << "12x"
                                    << "0" << error << "Invalid value";
}

void CellPropertiesDialogTest::leavingABoxChecksIt() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, textAfter);
    QFETCH(int, icon);
    QFETCH(QString, message);
    m_matrix.cell(0, 0).NodeType = ntDS;
    open(0, 0);
    typeInto(edit(box), typed);
    QTest::keyClick(edit(box), Qt::Key_Tab);

    QCOMPARE(edit(box)->text(), textAfter);
    if (icon < 0) {
        QVERIFY(MessageBoxes::recorded().isEmpty());
        // With nothing to report, Tab moves on as usual.
        QVERIFY(QApplication::focusWidget() != edit(box));
        return;
    }
    QCOMPARE(MessageBoxes::recorded().size(), 1);
    QCOMPARE(int(MessageBoxes::recorded().first().Kind), icon);
    QCOMPARE(MessageBoxes::recorded().first().Text, message);
    // After a message the focus returns to the box, whether its text was kept or set to 0.
    QCOMPARE(QApplication::focusWidget(), edit(box));
}

void CellPropertiesDialogTest::leavingTheSecondNameChecksTheFirstValue() {
    m_matrix.cell(0, 0).NodeType = ntDS;
    open(0, 0);
    // As left behind by an earlier warning.
    edit("fileValue1Box")->setText(QStringLiteral("5000000"));
    // setText moves no focus, so the bad value goes unnoticed until the second name box is left.
    // That box holds a valid name; the message is about the first value, and the focus goes there.
    typeInto(edit("fileName2Box"), QStringLiteral("name"));
    QTest::keyClick(edit("fileName2Box"), Qt::Key_Tab);
    QCOMPARE(recordedTexts(),
             QStringList{QStringLiteral("El valor debe estar comprendido entre 0 y 1200000")});
    QCOMPARE(QApplication::focusWidget(), edit("fileValue1Box"));
    QCOMPARE(edit("fileValue1Box")->text(), QStringLiteral("5000000"));
}

void CellPropertiesDialogTest::storesNothingWhileABoxHoldsNoNumber() {
    TMatrixCell& cell = m_matrix.cell(0, 0);
    cell.NodeType = ntDS;
    cell.NodeNumber = 2;
    cell.FileValue[0] = 7;
    // Taken before the dialog opens, to show that the document's cells end up as they were loaded.
    const TCellList before = m_matrix.CellList;
    open(0, 0);
    QSignalSpy changes(m_document.get(), &MatrixDocument::changed);
    // Valid edits made beside the bad one; they must not be stored either, since a store takes all
    // the controls or none.
    list("securityCodeBox")->setCurrentIndex(scRed);
    typeInto(edit("messageBox"), QStringLiteral("changed"));
    typeInto(edit("fileSize3Box"), QStringLiteral("abc"));
    // Esc leaves the box unchecked; storing refuses it.
    QTest::keyClick(edit("fileSize3Box"), Qt::Key_Escape);

    QCOMPARE(recordedTexts(), QStringList{QStringLiteral("'abc' is not a valid number.")});
    QCOMPARE(MessageBoxes::recorded().first().Kind, Icon::Error);
    QVERIFY(m_document->matrix().CellList == before);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(changes.count(), 0);
    // The numbers are read before any dice are rolled, so a refused store uses up no random
    // numbers. That is why none are queued here.
    QVERIFY(m_random->asked().empty());
}

void CellPropertiesDialogTest::storesNothingThatTheCellCannotKeep() {
    TMatrixCell& cell = m_matrix.cell(0, 0);
    cell.NodeType = ntDS;
    cell.NodeNumber = 2;
    const TCellList before = m_matrix.CellList;
    open(0, 0);
    QSignalSpy changes(m_document.get(), &MatrixDocument::changed);
    // The first size box has no length limit.
    typeInto(edit("fileSize1Box"), QStringLiteral("99999"));
    // The click takes the focus from the box, which brings the range warning first; the store then
    // refuses the number with a second message.
    clickExit();

    QCOMPARE(recordedTexts(),
             (QStringList{QStringLiteral("Value must be between 0 and 1000"),
                          QStringLiteral("'99999' is outside the range a cell can store.")}));
    QVERIFY(m_document->matrix().CellList == before);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(changes.count(), 0);

    // A number inside the range is stored after the warning.
    MessageBoxes::clearRecorded();
    typeInto(edit("fileSize1Box"), QStringLiteral("30000"));
    // Queued only now, because the refused attempt above drew none.
    pushDice(1, 1);
    clickExit();
    QCOMPARE(recordedTexts(), QStringList{QStringLiteral("Value must be between 0 and 1000")});
    QCOMPARE(changes.count(), 1);
    const TMatrixCell& after = stored(0, 0);
    QCOMPARE(after.FileSize[0], 30000);
}

// A connector turned into a node gets the highest number in use plus one, here 17 + 1 = 18. A node
// that becomes another kind of node keeps its number, and a cell that ends up empty or a connector
// gets 0, even if it held -1 before.
void CellPropertiesDialogTest::numbersTheCellByItsNewType_data() {
    QTest::addColumn<int>("oldType");
    QTest::addColumn<int>("oldNumber");
    QTest::addColumn<int>("newType");
    QTest::addColumn<int>("expected");
    QTest::newRow("connector left as it is")
        << int(ntVertConnector) << -1 << int(ntVertConnector) << 0;
    QTest::newRow("connector into a DS") << int(ntHorzConnector) << -1 << int(ntDS) << 18;
    QTest::newRow("node emptied") << int(ntSM) << 9 << int(ntEmpty) << 0;
    QTest::newRow("node into a connector") << int(ntSM) << 9 << int(ntHorzConnector) << 0;
    QTest::newRow("node changes kind") << int(ntSM) << 9 << int(ntCPU) << 9;
}

void CellPropertiesDialogTest::numbersTheCellByItsNewType() {
    QFETCH(int, oldType);
    QFETCH(int, oldNumber);
    QFETCH(int, newType);
    QFETCH(int, expected);
    // Gives another cell the highest number, from which the new one is counted.
    m_matrix.cell(10, 10).NodeNumber = 17;
    TMatrixCell& cell = m_matrix.cell(5, 5);
    cell.NodeType = oldType;
    cell.NodeNumber = oldNumber;
    open(5, 5);
    list("typeBox")->setCurrentIndex(newType);
    // Dice are queued for all rows, including those where the cell ends up empty or a connector.
    pushDice(3, 3);
    clickExit();
    const TMatrixCell& after = stored(5, 5);
    QCOMPARE(after.NodeType, newType);
    QCOMPARE(after.NodeNumber, expected);
}

void CellPropertiesDialogTest::namesKeepFifteenCharacters() {
    TMatrixCell& cell = m_matrix.cell(0, 0);
    cell.NodeType = ntDS;
    open(0, 0);
    // 17 letters are typed, the box takes 16 of them (A to P), and the cell keeps 15 (A to O). The
    // last cut therefore happens on storing, not on typing.
    typeInto(edit("fileName1Box"), QStringLiteral("ABCDEFGHIJKLMNOPQ"));
    QCOMPARE(edit("fileName1Box")->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    pushDice(1, 1);
    clickExit();
    const TMatrixCell& after = stored(0, 0);
    QCOMPARE(QByteArray(after.FileName[0].view().data(), after.FileName[0].length()),
             QByteArray("ABCDEFGHIJKLMNO"));
}

void CellPropertiesDialogTest::readsNumbersInTheUsersLocale() {
    // init has already built the dialog under the English locale, so this passes only if the
    // dialog looks up the default locale later, when it reads the number.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TMatrixCell& cell = m_matrix.cell(0, 0);
    cell.NodeType = ntDS;
    open(0, 0);
    typeInto(edit("fileSize1Box"), QStringLiteral("3,5"));
    QTest::keyClick(edit("fileSize1Box"), Qt::Key_Tab);
    QVERIFY(MessageBoxes::recorded().isEmpty());
    pushDice(1, 1);
    clickExit();
    const TMatrixCell& after = stored(0, 0);
    // The comma is read as the decimal sign, and 3.5 rounds to the even 4.
    QCOMPARE(after.FileSize[0], 4);
}

// The class is declared in this source file, so the moc output has to be included after it;
// without that its meta-object would be missing at link time.
QTEST_MAIN(CellPropertiesDialogTest)
#include "CellPropertiesDialogTest.moc"
