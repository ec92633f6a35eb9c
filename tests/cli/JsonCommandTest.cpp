#include "Cli.h"
#include "files/MatrixFile.h"
#include "files/SystemJson.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace zelvorn::cli {
namespace {

struct Outcome {
    int Status;
    QString Out;
    QString Err;
};

Outcome RunTool(QStringList arguments) {
    arguments.prepend("zelvorn-cli");
    Outcome outcome;
    QTextStream out(&outcome.Out);
    QTextStream err(&outcome.Err);
    outcome.Status = runCli(arguments, out, err);
    out.flush();
    err.flush();
    return outcome;
}

const QString Sample = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-10x10-seed7.mat");

TEST(JsonCommand, WritesTheSameJsonToAFileAndToStandardOutput) {
    QTemporaryDir dir;
    const Outcome printed = RunTool({"json", Sample});
    ASSERT_EQ(printed.Status, ExitOk) << printed.Err.toStdString();
    ASSERT_EQ(RunTool({"json", Sample, dir.filePath("s.json")}).Status, ExitOk);
    QFile file(dir.filePath("s.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_EQ(printed.Out.toUtf8(), written);

    TMatrixFileReader reader;
    const std::unique_ptr<TMatrix> matrix = reader.read(Sample);
    ASSERT_TRUE(matrix);
    EXPECT_EQ(written, systemJson(*matrix));
}

TEST(JsonCommand, RefusesWrongArgumentsAndNamesUnreadableFiles) {
    QTemporaryDir dir;
    const struct {
        QStringList Arguments;
        int Status;
        QString Mentions;
    } cases[] = {
        {{"json"}, ExitUsage, "expects IN.mat [OUT.json]"},
        {{"json", "a.mat", "b.json", "c.json"}, ExitUsage, "expects IN.mat [OUT.json]"},
        {{"json", "--pretty", Sample}, ExitUsage, "pretty"},
        {{"json", dir.filePath("none.mat")}, ExitFileError, dir.filePath("none.mat")},
        {{"json", Sample, dir.filePath("no/s.json")}, ExitFileError, dir.filePath("no/s.json")},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunTool(c.Arguments);
        EXPECT_EQ(outcome.Status, c.Status) << c.Arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.Err.contains(c.Mentions)) << outcome.Err.toStdString();
        EXPECT_TRUE(outcome.Out.isEmpty());
    }
}

} // namespace
} // namespace zelvorn::cli
