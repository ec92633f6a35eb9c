/*
 * Drives a real PreferencesDialog with simulated keys and clicks and checks what ends up in the
 * document's settings. A fresh document and a dialog made on it are set up for each test.
 * useSettings() puts other settings in before open(), because showing the dialog is what loads the
 * fields. Fields are reached by object name, changed with typeInto() or single keys, and stored by
 * clickOk(). The step limits expected here follow one rule: a quarter of height plus width,
 * rounded down.
 */
#include "dialogs/PreferencesDialog.h"
#include "dialogs/SpinEdit.h"
#include "document/MatrixDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace zelvorn;

class PreferencesDialogTest : public QObject {
    Q_OBJECT

private slots:
    // init() and cleanup() run around each test function and each data row, so settings stored by
    // one row never reach the next.
    void init();
    void cleanup();

    void showsTheSettings();
    void locksAreShownAndStoredUncrossed_data();
    void locksAreShownAndStoredUncrossed();
    void okRightAfterOpeningStoresTheSameSettings();
    void gridSizeSetsTheMaximumSteps_data();
    void gridSizeSetsTheMaximumSteps();
    void smallerStepsAreKeptUntilTheNextGridChange();
    void typedSizeGoesIntoRangeWhenLeavingTheField();
    void typedSizeAboveRangeStoresTheBoundOnEnter();
    void textThatIsNoNumberKeepsFocusAndCountsAsMinimum();
    void fieldsWithoutTypingOnlyStep();
    void escapeDoesNotClose();
    void storesTheSecurityCodeAndRating();

private:
    void open();
    // findChild() matches type and object name and gives null when nothing fits, so a box renamed
    // in the dialog breaks the tests that use it.
    SpinEdit* spin(const char* name) const { return m_dialog->findChild<SpinEdit*>(name); }
    QCheckBox* check(const char* name) const { return m_dialog->findChild<QCheckBox*>(name); }
    // Selecting the whole text first makes the typed keys replace it. The keys arrive one by one,
    // so "150" passes through 1 and 15 on its way.
    void typeInto(SpinEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void clickOk() {
        QTest::mouseClick(m_dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    }

    // The document's settings, as the dialog shows and stores them.
    const TSettings& stored() const { return m_document->settings(); }
    // reset() takes a whole matrix, so the settings travel in one that is otherwise default-made.
    // Call this before open(), which loads the fields.
    void useSettings(const TSettings& settings) {
        TMatrix matrix;
        matrix.Settings = settings;
        m_document->reset(matrix);
    }

    // Declared before the dialog, which is made on it, so that the document is also destroyed
    // after it.
    std::unique_ptr<MatrixDocument> m_document;
    std::unique_ptr<PreferencesDialog> m_dialog;
};

void PreferencesDialogTest::init() {
    m_document = std::make_unique<MatrixDocument>(1);
    m_dialog = std::make_unique<PreferencesDialog>(*m_document);
}

void PreferencesDialogTest::cleanup() {
    // The dialog goes first: it was made on the document and must not outlive it.
    m_dialog.reset();
    m_document.reset();
}

void PreferencesDialogTest::open() {
    m_dialog->show();
    // The focus checks need an active window, as QApplication::focusWidget() gives null while no
    // window of the application has the focus.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
}

void PreferencesDialogTest::showsTheSettings() {
    open();
    QCOMPARE(spin("heightBox")->text(), QStringLiteral("30"));
    QCOMPARE(spin("widthBox")->text(), QStringLiteral("30"));
    QCOMPARE(spin("minStepsBox")->spinValue(), 15);
    // The default grid of 30 by 30 gives (30 + 30) / 4 = 15, and the default steps sit right at
    // that limit.
    QCOMPARE(spin("minStepsBox")->maxValue(), 15);
    QCOMPARE(m_dialog->findChild<QComboBox*>("securityCodeBox")->currentText(),
             QStringLiteral("Blue"));
    QCOMPARE(spin("systemRatingBox")->spinValue(), 4);
    QVERIFY(check("lockCodeBox")->isChecked());
    QVERIFY(check("lockRatingBox")->isChecked());
    // The first field takes the focus.
    QCOMPARE(QApplication::focusWidget(), spin("heightBox"));

    // Each showing loads afresh.
    m_dialog->hide();
    // Width comes first, then height: 99 belongs to widthBox and 12 to heightBox. The limit
    // becomes (12 + 99) / 4 = 27, so the 20 steps fit below it. Code 2 is shown as "Oranje".
    useSettings(TSettings{99, 12, 20, 2, 11, true, true});
    open();
    QCOMPARE(spin("heightBox")->text(), QStringLiteral("12"));
    QCOMPARE(spin("widthBox")->text(), QStringLiteral("99"));
    QCOMPARE(spin("minStepsBox")->spinValue(), 20);
    QCOMPARE(spin("minStepsBox")->maxValue(), 27);
    QCOMPARE(m_dialog->findChild<QComboBox*>("securityCodeBox")->currentText(),
             QStringLiteral("Oranje"));
    QCOMPARE(spin("systemRatingBox")->spinValue(), 11);
}

void PreferencesDialogTest::locksAreShownAndStoredUncrossed_data() {
    QTest::addColumn<bool>("lockCode");
    QTest::addColumn<bool>("lockRating");
    // The two flags differ in both rows. With equal values, boxes swapped with each other would
    // pass unseen.
    QTest::newRow("code only") << true << false;
    QTest::newRow("rating only") << false << true;
}

void PreferencesDialogTest::locksAreShownAndStoredUncrossed() {
    QFETCH(bool, lockCode);
    QFETCH(bool, lockRating);
    TSettings settings;
    settings.LockCode = lockCode;
    settings.LockRating = lockRating;
    useSettings(settings);
    open();
    QCOMPARE(check("lockCodeBox")->text(), QStringLiteral("Look Security Code"));
    QCOMPARE(check("lockCodeBox")->isChecked(), lockCode);
    QCOMPARE(check("lockRatingBox")->text(), QStringLiteral("Look System Rating"));
    QCOMPARE(check("lockRatingBox")->isChecked(), lockRating);

    // Flip both by clicking, then store.
    QTest::mouseClick(check("lockCodeBox"), Qt::LeftButton);
    QTest::mouseClick(check("lockRatingBox"), Qt::LeftButton);
    clickOk();
    // In the row "code only" the dialog starts with true and false, and must store false and true
    // after the two clicks.
    QCOMPARE(stored().LockCode, !lockCode);
    QCOMPARE(stored().LockRating, !lockRating);
}

void PreferencesDialogTest::okRightAfterOpeningStoresTheSameSettings() {
    // The 19 steps lie just under the limit of (47 + 33) / 4 = 20, so a value wrongly moved to the
    // limit would show.
    const TSettings before{47, 33, 19, 3, 12, false, true};
    useSettings(before);
    open();
    clickOk();
    // Filling in the sizes on opening must not push the steps to the limit, as typing a size does.
    QVERIFY(stored() == before);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void PreferencesDialogTest::gridSizeSetsTheMaximumSteps_data() {
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<int>("steps");
    // (30 + 99) / 4 = 32.25, rounded down to 32.
    QTest::newRow("99 wide") << "30"
                             << "99" << 32;
    // This row and the next use the ends of the size range, 10 and 99: 20 / 4 = 5, and 198 / 4 =
    // 49.5 gives 49.
    QTest::newRow("smallest") << "10"
                              << "10" << 5;
    QTest::newRow("largest") << "99"
                             << "99" << 49;
}

void PreferencesDialogTest::gridSizeSetsTheMaximumSteps() {
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);
    QFETCH(int, steps);
    open();
    typeInto(spin("heightBox"), vertical);
    typeInto(spin("widthBox"), horizontal);
    QCOMPARE(spin("minStepsBox")->maxValue(), steps);
    // A typed size moves the steps themselves to the new limit, not just the limit.
    QCOMPARE(spin("minStepsBox")->text(), QString::number(steps));
    clickOk();
    QCOMPARE(stored().MinStepsToCPU, steps);
}

void PreferencesDialogTest::smallerStepsAreKeptUntilTheNextGridChange() {
    open();
    // The pointer stays good for the second open(), because OK hides the dialog without destroying
    // it.
    SpinEdit* steps = spin("minStepsBox");
    steps->setFocus();
    QTest::keyClick(steps, Qt::Key_Down);
    QTest::keyClick(steps, Qt::Key_Down);
    QCOMPARE(steps->spinValue(), 13);
    clickOk();
    QCOMPARE(stored().MinStepsToCPU, 13);

    open();
    QCOMPARE(steps->spinValue(), 13);
    // From 13 down to 12, then the typed width sets the steps to the new limit, (30 + 50) / 4 =
    // 20. The smaller number chosen by hand is dropped.
    QTest::keyClick(steps, Qt::Key_Down);
    typeInto(spin("widthBox"), QStringLiteral("50"));
    QCOMPARE(steps->spinValue(), 20);
}

void PreferencesDialogTest::typedSizeGoesIntoRangeWhenLeavingTheField() {
    open();
    typeInto(spin("heightBox"), QStringLiteral("150"));
    // While typing the maximum follows the typed number.
    QCOMPARE(spin("minStepsBox")->maxValue(), 45);
    // Leaving the field pulls 150 down to 99, and the limit is worked out again: (99 + 30) / 4 =
    // 32.
    QTest::keyClick(spin("heightBox"), Qt::Key_Tab);
    QCOMPARE(spin("heightBox")->text(), QStringLiteral("99"));
    QCOMPARE(spin("minStepsBox")->maxValue(), 32);
    QCOMPARE(spin("minStepsBox")->spinValue(), 32);

    // A size below the range goes up to 10. The height is still 99, so the steps become (99 + 10)
    // / 4 = 27.
    typeInto(spin("widthBox"), QStringLiteral("3"));
    QTest::keyClick(spin("widthBox"), Qt::Key_Tab);
    QCOMPARE(spin("widthBox")->text(), QStringLiteral("10"));
    QCOMPARE(spin("minStepsBox")->spinValue(), 27);
}

void PreferencesDialogTest::typedSizeAboveRangeStoresTheBoundOnEnter() {
    open();
    typeInto(spin("heightBox"), QStringLiteral("150"));
    // Enter stores straight from the field, without a Tab before it, so the range has to be
    // applied on this way too.
    QTest::keyClick(spin("heightBox"), Qt::Key_Return);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(stored().GridHeight, 99);
    QCOMPARE(stored().MinStepsToCPU, 32);
}

void PreferencesDialogTest::textThatIsNoNumberKeepsFocusAndCountsAsMinimum() {
    open();
    SpinEdit* vertical = spin("heightBox");
    SpinEdit* steps = spin("minStepsBox");
    steps->setFocus();
    QTest::keyClick(steps, Qt::Key_Down); // 14
    typeInto(vertical, QStringLiteral("x"));
    QCOMPARE(vertical->text(), QStringLiteral("x"));
    QCOMPARE(QApplication::focusWidget(), vertical);
    // While the text is no number, steps and limit stay as they were. Starting from 14 makes this
    // visible, since a recalculation would have put the steps back to 15.
    QCOMPARE(steps->spinValue(), 14);
    QCOMPARE(steps->maxValue(), 15);

    // Leaving does not rewrite a text that is no number.
    QTest::keyClick(vertical, Qt::Key_Tab);
    QCOMPARE(vertical->text(), QStringLiteral("x"));
    clickOk();
    // On OK the text counts as the smallest size, 10, and the steps follow it: (10 + 30) / 4 = 10.
    QCOMPARE(stored().GridHeight, 10);
    QCOMPARE(stored().MinStepsToCPU, 10);
}

void PreferencesDialogTest::fieldsWithoutTypingOnlyStep() {
    open();
    for (const char* name : {"minStepsBox", "systemRatingBox"}) {
        SpinEdit* field = spin(name);
        const QString before = field->text();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("7"));
        QCOMPARE(field->text(), before);
    }
    SpinEdit* rating = spin("systemRatingBox");
    // From 4, twelve steps up would reach 16 but stop at 12. Fifteen down from there would reach
    // -3 but stop at 1.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(rating, Qt::Key_Up);
    QCOMPARE(rating->spinValue(), 12);
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(rating, Qt::Key_Down);
    QCOMPARE(rating->spinValue(), 1);
}

void PreferencesDialogTest::escapeDoesNotClose() {
    open();
    typeInto(spin("widthBox"), QStringLiteral("40"));
    // The key goes to the field with the focus, as a real key press would, and not straight to the
    // dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(m_dialog->isVisible());
    // The typed 40 stays in the field; the document keeps its width until OK.
    QCOMPARE(stored().GridWidth, 30);
}

void PreferencesDialogTest::storesTheSecurityCodeAndRating() {
    open();
    auto* codes = m_dialog->findChild<QComboBox*>("securityCodeBox");
    codes->setFocus();
    // End picks the last entry of the list, "Red", which is stored as 3.
    QTest::keyClick(codes, Qt::Key_End);
    QCOMPARE(codes->currentText(), QStringLiteral("Red"));
    QTest::keyClick(spin("systemRatingBox"), Qt::Key_Up);
    clickOk();
    QCOMPARE(stored().SystemCode, 3);
    QCOMPARE(stored().SystemRating, 5);
}

QTEST_MAIN(PreferencesDialogTest)
#include "PreferencesDialogTest.moc"
