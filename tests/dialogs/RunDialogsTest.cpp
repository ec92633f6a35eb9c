// The run's dialogs: what they hand back and what they refuse.
#include "dialogs/AlertClockDialog.h"
#include "dialogs/NodeNoteDialog.h"
#include "dialogs/RunnersDialog.h"
#include "dialogs/TakeFilesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace zelvorn;

namespace {
// click() presses the button without a mouse event, so the tests need not wait for an active
// window. It does nothing while the button is disabled.
void pressOk(QDialog& dialog) {
    dialog.findChild<QPushButton*>("okButton")->click();
}
} // namespace

// The tests share one pattern: set the data, change the dialog's widgets directly, press OK and
// look at what comes back. After a refusal the dialog stays open, refusal() holds the message and
// the data handed back is still what was set. After acceptance the edited values come back.
class RunDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void alertClockRefusesWhatNoClockHolds_data();
    void alertClockRefusesWhatNoClockHolds();
    void alertClockHandsBackRenamedThresholds();
    void runnersRefuseANamelessOrLetterlessRunner_data();
    void runnersRefuseANamelessOrLetterlessRunner();
    void runnersKeepWhereTheyStandAndStayOneAtLeast();
    void takeFilesShowsOnlyTheDatastoresFiles();
    void aNoteIsOneLineOfAtMost200Characters();
};

void RunDialogsTest::alertClockRefusesWhatNoClockHolds_data() {
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("threshold"); // 0..2, set as below
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");

    // Thresholds are counted from 0 in the code and from 1 in the message, so index 2 is
    // "Threshold 3". Its segment 9 lies past the 8 segments.
    QTest::newRow("past the last segment") << 8 << 2 << 9 << "Lockdown"
                                           << "Threshold 3 lies past the last segment, 8";
    QTest::newRow("fewer segments than the default thresholds")
        << 5 << 1 << 7 << "Alert"
        << "Threshold 2 lies past the last segment, 5";
    // Segment 4 of 10 is fine here; the name is what gets refused, because blanks alone count as
    // no name.
    QTest::newRow("no name") << 10 << 0 << 4 << "  "
                             << "Threshold 1 needs a name on one line";
}

void RunDialogsTest::alertClockRefusesWhatNoClockHolds() {
    QFETCH(int, segments);
    QFETCH(int, threshold);
    QFETCH(int, at);
    QFETCH(QString, name);
    AlertClockDialog dialog;
    dialog.setClock(TAlertClock{});
    dialog.segmentsBox()->setValue(segments);
    // The box takes a segment beyond the number of segments, such as 9 of 8. The two are compared
    // when OK is pressed.
    dialog.thresholdSegmentBox(threshold)->setValue(at);
    dialog.thresholdNameBox(threshold)->setText(name);
    dialog.show();
    pressOk(dialog);
    QVERIFY(dialog.isVisible());
    // QTEST compares with the column "refusal" of the current row.
    QTEST(dialog.refusal(), "refusal");
    // The refused edits have not reached the clock: it still equals the one passed to setClock().
    QVERIFY(dialog.clock() == TAlertClock{});
}

void RunDialogsTest::alertClockHandsBackRenamedThresholds() {
    AlertClockDialog dialog;
    dialog.setClock(TAlertClock{});
    QCOMPARE(dialog.segmentsBox()->minimum(), 4);
    QCOMPARE(dialog.segmentsBox()->maximum(), 20);
    dialog.segmentsBox()->setValue(12);
    // The blanks around the name are there to be cut off; "Hunt" is expected below.
    dialog.thresholdNameBox(1)->setText(QStringLiteral(" Hunt "));
    // The last segment itself is allowed: 12 of 12 passes.
    dialog.thresholdSegmentBox(2)->setValue(12);
    dialog.shownBox()->setChecked(true);
    dialog.show();
    pressOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Built from a default clock with the edited fields changed, so the comparison also proves
    // that the other fields came through untouched.
    TAlertClock expected;
    expected.Segments = 12;
    expected.Thresholds[1].Name = "Hunt";
    expected.Thresholds[2].Segment = 12;
    expected.ShownToPlayers = true;
    QVERIFY(dialog.clock() == expected);
}

void RunDialogsTest::runnersRefuseANamelessOrLetterlessRunner_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("no name") << " "
                             << "K"
                             << "Runner 2 needs a name on one line";
    QTest::newRow("no letter") << "Kira"
                               << ""
                               << "Runner 2 needs one letter to be marked by";
}

void RunDialogsTest::runnersRefuseANamelessOrLetterlessRunner() {
    QFETCH(QString, name);
    QFETCH(QString, letter);
    RunnersDialog dialog;
    dialog.setRunners({defaultRunner()});
    // Adds the row with index 1, the "Runner 2" of the messages. The default runner above it is
    // valid and causes no refusal.
    dialog.addButton()->click();
    dialog.nameBox(1)->setText(name);
    dialog.letterBox(1)->setText(letter);
    dialog.show();
    pressOk(dialog);
    QVERIFY(dialog.isVisible());
    QTEST(dialog.refusal(), "refusal");
    // The added row is on screen but not in the list, which still holds the one runner that was
    // set.
    QCOMPARE(dialog.runners().size(), size_t(1));
}

void RunDialogsTest::runnersKeepWhereTheyStandAndStayOneAtLeast() {
    // The last two values are the colour and the cell. Cell 22 has no widget in this test, so it
    // must survive the editing unseen.
    TRunner kira{"Kira", "K", 0x123456, 22};
    RunnersDialog dialog;
    dialog.setRunners({kira});
    QCOMPARE(dialog.rowCount(), 1);
    // The last remaining runner cannot be removed.
    QVERIFY(!dialog.removeButton()->isEnabled());
    // A colour of no name of the list is kept as it was.
    QCOMPARE(dialog.colourBox(0)->currentText(), QStringLiteral("#123456"));
    dialog.addButton()->click();
    // A new row comes with a letter already filled in, "B" for the second row.
    QCOMPARE(dialog.letterBox(1)->text(), QStringLiteral("B"));
    dialog.nameBox(0)->setText(QStringLiteral("Kira Ito"));
    dialog.nameBox(1)->setText(QStringLiteral("Dex"));
    dialog.letterBox(1)->setText(QStringLiteral("D"));
    dialog.show();
    pressOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const std::vector<TRunner>& runners = dialog.runners();
    QCOMPARE(runners.size(), size_t(2));
    QVERIFY(runners[0] == (TRunner{"Kira Ito", "K", 0x123456, 22}));
    QCOMPARE(runners[1].Name, std::string("Dex"));
    // A runner added in the dialog stands nowhere yet, which is cell -1.
    QCOMPARE(runners[1].Cell, -1);

    // Two rows and 30 clicks would make 32. The list stops at 26 and the add button greys.
    for (int i = 0; i < 30; ++i)
        dialog.addButton()->click();
    QCOMPARE(dialog.rowCount(), 26);
    QVERIFY(!dialog.addButton()->isEnabled());
}

void RunDialogsTest::takeFilesShowsOnlyTheDatastoresFiles() {
    TakeFilesDialog dialog;
    // The two flags at the end of a file are copied and erased, which set the ticks at first. The
    // number in front is the file's own and need not be consecutive.
    dialog.setFiles(QStringLiteral("DS 3"), {{1, QStringLiteral("Payroll"), 3500, true, false},
                                             {4, QStringLiteral("Mail_box"), 800, false, false}});
    QVERIFY(dialog.copiedBox(1)->isChecked());
    // Boxes are looked up by file number, not by row. There is no file 2 here, so the result is
    // null.
    QVERIFY(!dialog.copiedBox(2));
    QCOMPARE(dialog.erasedBox(4)->accessibleName(), QStringLiteral("Mail_box erased"));
    dialog.copiedBox(1)->setChecked(false);
    dialog.copiedBox(4)->setChecked(true);
    dialog.erasedBox(1)->setChecked(true);
    // The arrays have a place for each file number from 1 to 6, so file 4 is found at index 3.
    // Numbers without a row stay false.
    QVERIFY(dialog.copied() == (std::array<bool, 6>{false, false, false, true, false, false}));
    QVERIFY(dialog.erased() == (std::array<bool, 6>{true, false, false, false, false, false}));

    // Shown again for another DS, the rows are that DS's alone.
    dialog.setFiles(QStringLiteral("DS 7"), {{2, QStringLiteral("Plans"), 100, false, false}});
    QVERIFY(!dialog.copiedBox(1));
    QVERIFY(dialog.copied() == (std::array<bool, 6>{}));
}

void RunDialogsTest::aNoteIsOneLineOfAtMost200Characters() {
    NodeNoteDialog dialog;
    dialog.setNote(QStringLiteral("SPU 2"), QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Typed like real input, 250 characters long; what goes beyond 200 is dropped.
    QTest::keyClicks(dialog.noteBox(), QString(250, QLatin1Char('x')));
    QCOMPARE(dialog.note().size(), 200);
    QCOMPARE(dialog.noteBox()->accessibleName(), QStringLiteral("Note on SPU 2"));
}

QTEST_MAIN(RunDialogsTest)
#include "RunDialogsTest.moc"
