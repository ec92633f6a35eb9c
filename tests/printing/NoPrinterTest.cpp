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
    void initTestCase() { QVERIFY(QPrinterInfo::defaultPrinter().isNull()); }

    void okSaysSoAndKeepsEverything_data() {
        QTest::addColumn<bool>("memoHoldsText");
        QTest::newRow("empty memo") << false;
        QTest::newRow("edited memo") << true;
    }

    void okSaysSoAndKeepsEverything() {
        QFETCH(bool, memoHoldsText);
        TPrintProgram program;
        program.item("Sistema2")->trigger();
        TMessageBoxes::clearRecorded();
        if (memoHoldsText)
            program.form4.setLines({QStringLiteral("Notas del master")});
        const QStringList memo = program.form4.lines();
        const TMatrix matrix = program.form1.Matrix();

        QVERIFY(program.PrintThroughDialog({true, true, true, true}));

        QCOMPARE(TMessageBoxes::recorded().size(), 1);
        const TMessageBoxes::Shown& box = TMessageBoxes::recorded().first();
        QCOMPARE(box.text, QStringLiteral("No printer is installed. Install a printer and make it "
                                          "the default one to print."));
        QCOMPARE(box.caption, QStringLiteral("Zelvorn"));
        QCOMPARE(program.form4.lines(), memo);
        QCOMPARE(program.form4.holdsNoLine(), !memoHoldsText);
        QVERIFY(program.form1.Matrix().Settings == matrix.Settings);
        QVERIFY(program.form1.Matrix().CellList == matrix.CellList);
    }

    void jobsRefuseWithoutAPrinter() {
        const TMatrix matrix;
        QCOMPARE(PrintMatrixMap(matrix, true, true), NoPrinterMessage());
        QCOMPARE(PrintDescription({QStringLiteral("x")}), NoPrinterMessage());
    }
};

QTEST_MAIN(NoPrinterTest)
#include "NoPrinterTest.moc"
