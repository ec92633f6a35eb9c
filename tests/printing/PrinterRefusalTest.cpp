#include "PrintProgram.h"

#include "printing/PrintJobs.h"

#include <cups/cups.h>

#include <QPrinterInfo>
#include <QProcess>

using namespace zelvorn;
using namespace zelvorn::test;

namespace {

// Jobs the print server knows, finished or not: a job sent to a stopped queue
// waits there and never reaches the output folder.
int jobsOnServer() {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

bool run(const QString& program, const QStringList& arguments) {
    return QProcess::execute(program, arguments) == 0;
}

} // namespace

// The private print server's default queue stopped or refusing jobs: the
// program says which printer and why, and sends nothing. Each case puts the
// queue back as it was.
class PrinterRefusalTest : public QObject {
    Q_OBJECT

    QString m_queue;

    void restoreQueue() {
        QVERIFY(run(QStringLiteral("cupsenable"), {m_queue}));
        QVERIFY(run(QStringLiteral("cupsaccept"), {m_queue}));
    }

private slots:
    void initTestCase() {
        // Never stop a real printer: only the queue of the print server that
        // scripts/test.sh starts.
        if (qEnvironmentVariableIsEmpty("ZELVORN_PRINT_OUTPUT_DIR"))
            QSKIP("no print server: ZELVORN_PRINT_OUTPUT_DIR is not set (scripts/test.sh "
                  "starts one)");
        m_queue = QPrinterInfo::defaultPrinter().printerName();
        QCOMPARE(m_queue, QStringLiteral("ZelvornPDF"));
        QVERIFY(jobsOnServer() >= 0);
    }

    void cleanup() { restoreQueue(); }

    void refusedWithPrinterAndReason_data() {
        QTest::addColumn<QList<QStringList>>("commands");
        QTest::addColumn<QString>("message");
        QTest::newRow("stopped") << QList<QStringList>{{"cupsdisable"}}
                                 << "The printer \"ZelvornPDF\" is stopped (Paused). Nothing was "
                                    "sent to it.";
        QTest::newRow("stopped, with a reason")
            << QList<QStringList>{{"cupsdisable", "-r", "Sin papel"}}
            << "The printer \"ZelvornPDF\" is stopped (Sin papel). Nothing was sent to it.";
        QTest::newRow("not accepting")
            << QList<QStringList>{{"cupsreject"}}
            << "The printer \"ZelvornPDF\" does not accept jobs (Rejecting Jobs). Nothing was "
               "sent to it.";
        QTest::newRow("not accepting, with a reason")
            << QList<QStringList>{{"cupsreject", "-r", "Mantenimiento"}}
            << "The printer \"ZelvornPDF\" does not accept jobs (Mantenimiento). Nothing was "
               "sent to it.";
        QTest::newRow("both")
            << QList<QStringList>{{"cupsdisable"}, {"cupsreject", "-r", "Cambio de tóner"}}
            << "The printer \"ZelvornPDF\" is stopped and does not accept jobs (Cambio de "
               "tóner). Nothing was sent to it.";
    }

    void refusedWithPrinterAndReason() {
        QFETCH(QList<QStringList>, commands);
        QFETCH(QString, message);
        for (const QStringList& command : commands)
            QVERIFY(run(command.first(), command.mid(1) << m_queue));
        const int jobsBefore = jobsOnServer();

        PrintProgram program;
        QVERIFY(program.printThroughDialog({true, true, true, true}));
        QCOMPARE(MessageBoxes::recorded().size(), 1);
        QCOMPARE(MessageBoxes::recorded().first().Text, message);
        QCOMPARE(MessageBoxes::recorded().first().Caption, QStringLiteral("Zelvorn"));
        // Asked before the jobs: the description was not even built.
        QVERIFY(program.viewer().holdsNoLine());

        // The jobs ask too, whoever calls them.
        QCOMPARE(printMatrixMap(program.document().matrix(), true, false).why(), message);
        QCOMPARE(printDescription({QStringLiteral("Linea")}).why(), message);
        QCOMPARE(jobsOnServer(), jobsBefore);
    }

    // The check reads the queue as it is now, not as it was at the first print.
    void aRestoredQueuePrintsAgain() {
        PrintProgram program;
        QVERIFY(run(QStringLiteral("cupsdisable"), {m_queue}));
        QVERIFY(program.printThroughDialog({true, true, false, false}));
        restoreQueue();
        MessageBoxes::clearRecorded();
        const int jobsBefore = jobsOnServer();
        QVERIFY(!program.printThroughDialog({true, true, false, false}));
        QVERIFY(MessageBoxes::recorded().isEmpty());
        QCOMPARE(jobsOnServer(), jobsBefore + 1);
    }
};

QTEST_MAIN(PrinterRefusalTest)
#include "PrinterRefusalTest.moc"
