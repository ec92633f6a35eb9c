/*
 * Types system codes into the dialog as a user would and checks which ones create. Enter or the
 * create button parses the line: a good code accepts the dialog and is read from code(), a bad one
 * leaves it open with the reason in the error label until the line is edited. Escape rejects the
 * dialog.
 */
#include "dialogs/SystemCodeDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace zelvorn;

class SystemCodeDialogTest : public QObject {
    Q_OBJECT

private slots:
    void enterCreatesFromWhatWasTyped();
    void aBadCodeKeepsTheDialogOpenAndSaysWhy();
    void escapeCancels();
};

namespace {
// Shows the dialog with `shown` in its line, ready for keys.
QLineEdit* open(SystemCodeDialog& dialog, const QString& shown) {
    dialog.setCode(shown);
    dialog.show();
    // This function returns a value, so QVERIFY cannot be used here; the null pointer lets the
    // caller's own QVERIFY stop the test.
    if (!QTest::qWaitForWindowActive(&dialog))
        return nullptr;
    return dialog.codeEdit();
}
} // namespace

void SystemCodeDialogTest::enterCreatesFromWhatWasTyped() {
    SystemCodeDialog dialog;
    QLineEdit* line = open(dialog, QStringLiteral("30x30-15-B4-99"));
    QVERIFY(line);
    QVERIFY(line->hasFocus());
    // The shown code is selected: typing replaces it.
    QTest::keyClicks(line, QStringLiteral(" 12x40-13-o1r-5 "));
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // Outer spaces and lower case are accepted. Thirteen steps is the most a 12x40 grid allows,
    // (12 + 40) / 4, and the last number is the seed.
    QVERIFY(dialog.code() == (TSystemCode{TSettings{12, 40, 13, 2, 1, true, false}, 5}));
}

void SystemCodeDialogTest::aBadCodeKeepsTheDialogOpenAndSaysWhy() {
    SystemCodeDialog dialog;
    QLineEdit* line = open(dialog, QString());
    QVERIFY(line);
    QTest::keyClicks(line, QStringLiteral("30x30-16-B4-1"));
    QTest::keyClick(line, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.errorText(),
             QStringLiteral("Minimal steps to CPU must be a whole number from 4 to 15 for a "
                            "30x30 grid (got '16')"));
    QVERIFY(dialog.errorLabel()->isVisible());
    QVERIFY(line->hasFocus());

    // Mending the field takes the complaint away, and the mended code creates.
    QTest::keyClick(line, Qt::Key_Home);
    // Six steps right pass 30x30- and stop before the 16, which the two deletions remove.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(line, Qt::Key_Right);
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClick(line, Qt::Key_Delete);
    // The line now reads 30x30--B4-1 with the steps field empty, yet the complaint goes at the
    // edit.
    QVERIFY(!dialog.errorLabel()->isVisible());
    QTest::keyClicks(line, QStringLiteral("15"));
    dialog.createButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.code().Seed, 1u);
    QCOMPARE(dialog.code().Settings.MinStepsToCPU, 15);
}

void SystemCodeDialogTest::escapeCancels() {
    SystemCodeDialog dialog;
    QLineEdit* line = open(dialog, QStringLiteral("30x30-15-B4-99"));
    QVERIFY(line);
    QTest::keyClick(line, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(SystemCodeDialogTest)
#include "SystemCodeDialogTest.moc"
