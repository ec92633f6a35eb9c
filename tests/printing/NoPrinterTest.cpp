/*
 * With no printer installed, printing must end in a message and leave the program as it was. The
 * first test goes through the whole program and its print dialog, with and without text in the
 * memo, and the second calls the two print jobs directly.
 */
#include "PrintProgram.h"

#include "printing/PrintJobs.h"

#include <QPrinterInfo>

using namespace zelvorn;
using namespace zelvorn::test;

// Run with CUPS_SERVER pointing where no print server listens: the machine has
// no printer at all.
class NoPrinterTest : public QObject {
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the other tests, so they never run on a machine that has a
    // printer.
    void initTestCase() { QVERIFY(QPrinterInfo::defaultPrinter().isNull()); }

    void okSaysSoAndKeepsEverything_data() {
        QTest::addColumn<bool>("memoHoldsText");
        QTest::newRow("empty memo") << false;
        QTest::newRow("edited memo") << true;
    }

    void okSaysSoAndKeepsEverything() {
        QFETCH(bool, memoHoldsText);
        PrintProgram program;
        program.item("createMatrixAction")->trigger();
        // Creating the matrix may show boxes of its own; clearing them lets the count below cover
        // printing alone.
        MessageBoxes::clearRecorded();
        if (memoHoldsText)
            program.viewer().setLines({QStringLiteral("Notas del master")});
        const QStringList memo = program.viewer().lines();
        // The memo and matrix are copied before printing to have something to compare with
        // afterwards.
        const TMatrix matrix = program.document().matrix();

        QVERIFY(program.printThroughDialog({true, true, true, true}));

        QCOMPARE(MessageBoxes::recorded().size(), 1);
        const MessageBoxes::Shown& box = MessageBoxes::recorded().first();
        QCOMPARE(box.Text, QStringLiteral("No printer is installed. Install a printer and make it "
                                          "the default one to print."));
        QCOMPARE(box.Caption, QStringLiteral("Zelvorn"));
        QCOMPARE(program.viewer().lines(), memo);
        // An empty memo must stay empty: no description may be put there in passing.
        QCOMPARE(program.viewer().holdsNoLine(), !memoHoldsText);
        QVERIFY(program.document().matrix().Settings == matrix.Settings);
        QVERIFY(program.document().matrix().CellList == matrix.CellList);
    }

    void jobsRefuseWithoutAPrinter() {
        const TMatrix matrix;
        QCOMPARE(printMatrixMap(matrix, true, true).why(), noPrinterMessage());
        QCOMPARE(printDescription({QStringLiteral("x")}).why(), noPrinterMessage());
    }
};

QTEST_MAIN(NoPrinterTest)
#include "NoPrinterTest.moc"
