/*
 * Checks how PrintDialog turns its four tick boxes into a PrintChoice and what its buttons and
 * keys do with it. OK passes the choice to a print handler, here a small lambda instead of real
 * printing, and the handler's return value decides whether the dialog closes. choice() reads the
 * ticks at any moment, greyed boxes included. Each test makes its own dialog, so ticks carry over
 * between showings within one test but not between tests.
 */
#include "dialogs/PrintDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using namespace zelvorn;

class PrintDialogTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithMapAndNumbers();
    void mapBoxGreysItsOptionsKeepingTheirTicks();
    void boxesKeepTheirStateBetweenShowings();
    void okHandsTheChoiceToThePrinting();
    void okWithNothingToPrintOnlyCloses();
    void aFailedPrintKeepsTheDialogOpen();
    void cancelEnterAndEscapePrintNothing_data();
    void cancelEnterAndEscapePrintNothing();

private:
    // The boxes from the top: the map, its node numbers, its ICE, the description.
    static QCheckBox* box(const PrintDialog& dialog, int n) {
        // n counts from 1, hence names[n - 1]. Only 1 to 4 are valid.
        const char* names[] = {"matrixMapBox", "nodeNumberBox", "iceInformationBox",
                               "descriptionBox"};
        return dialog.findChild<QCheckBox*>(names[n - 1]);
    }
    static void open(PrintDialog& dialog) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
};

void PrintDialogTest::startsWithMapAndNumbers() {
    PrintDialog dialog;
    // The fields of PrintChoice come in the order of the boxes: map, node numbers, ICE,
    // description. The choice can be read before the dialog was ever shown.
    QVERIFY(dialog.choice() == (PrintChoice{true, true, false, false}));
    for (int n = 1; n <= 4; ++n)
        QVERIFY(box(dialog, n)->isEnabled());
    QCOMPARE(box(dialog, 4)->text(), QStringLiteral("Matrix description (text)"));
}

void PrintDialogTest::mapBoxGreysItsOptionsKeepingTheirTicks() {
    PrintDialog dialog;
    open(dialog);
    QTest::mouseClick(box(dialog, 3), Qt::LeftButton);
    QTest::mouseClick(box(dialog, 1), Qt::LeftButton);
    QVERIFY(!box(dialog, 2)->isEnabled());
    QVERIFY(!box(dialog, 3)->isEnabled());
    QVERIFY(box(dialog, 4)->isEnabled());
    // Boxes 2 and 3 are greyed but still report true, so whoever uses a choice has to look at the
    // map flag first.
    QVERIFY(dialog.choice() == (PrintChoice{false, true, true, false}));

    // Ticking the map again frees its options with the ticks they had.
    QTest::mouseClick(box(dialog, 1), Qt::LeftButton);
    QVERIFY(box(dialog, 2)->isEnabled());
    QVERIFY(box(dialog, 3)->isEnabled());
    QVERIFY(dialog.choice() == (PrintChoice{true, true, true, false}));
}

void PrintDialogTest::boxesKeepTheirStateBetweenShowings() {
    PrintDialog dialog;
    open(dialog);
    QTest::mouseClick(box(dialog, 1), Qt::LeftButton);
    QTest::mouseClick(box(dialog, 4), Qt::LeftButton);
    // Cancel does not take the ticks back: the next showing starts from what was clicked here.
    QTest::mouseClick(dialog.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    open(dialog);
    QVERIFY(dialog.choice() == (PrintChoice{false, true, false, true}));
    QVERIFY(!box(dialog, 2)->isEnabled());
}

void PrintDialogTest::okHandsTheChoiceToThePrinting() {
    PrintDialog dialog;
    QList<PrintChoice> asked;
    dialog.setPrintHandler([&asked](const PrintChoice& choice) {
        asked << choice;
        // True reports a print that worked, which lets the dialog close as accepted.
        return true;
    });
    open(dialog);
    QTest::mouseClick(box(dialog, 4), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first() == (PrintChoice{true, true, false, true}));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void PrintDialogTest::okWithNothingToPrintOnlyCloses() {
    PrintDialog dialog;
    int calls = 0;
    // The comma expression counts the call and then returns true.
    dialog.setPrintHandler([&calls](const PrintChoice&) { return ++calls, true; });
    open(dialog);
    // Without the map, the tick left on the node numbers counts for nothing. The description is
    // off from the start, so nothing is left to print and the handler is not called.
    QTest::mouseClick(box(dialog, 1), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QCOMPARE(calls, 0);
    QVERIFY(!dialog.isVisible());
}

void PrintDialogTest::aFailedPrintKeepsTheDialogOpen() {
    PrintDialog dialog;
    dialog.setPrintHandler([](const PrintChoice&) { return false; });
    open(dialog);
    QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    // The handler returned false, so the choice stays on screen for another try.
    QVERIFY(dialog.isVisible());
}

void PrintDialogTest::cancelEnterAndEscapePrintNothing_data() {
    QTest::addColumn<int>("key"); // 0 for a click on "&Cancel"
    QTest::newRow("click") << 0;
    // Enter cancels in this dialog; it does not press OK.
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("escape") << int(Qt::Key_Escape);
}

void PrintDialogTest::cancelEnterAndEscapePrintNothing() {
    QFETCH(int, key);
    PrintDialog dialog;
    int calls = 0;
    dialog.setPrintHandler([&calls](const PrintChoice&) { return ++calls, true; });
    open(dialog);
    if (key == 0) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    } else {
        // The key is sent to a tick box, so the test also covers that the box lets it through to
        // the dialog.
        box(dialog, 1)->setFocus();
        QTest::keyClick(box(dialog, 1), Qt::Key(key));
    }
    QCOMPARE(calls, 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(PrintDialogTest)
#include "PrintDialogTest.moc"
