/*
 * Runs the json command through the tool and checks its status, standard output, standard error
 * and written file. The JSON must be the same by either route and equal to what systemJson gives
 * for the same matrix, while refused command lines must print nothing to standard output.
 */
#include "ToolRun.h"
#include "files/MatrixFile.h"
#include "files/SystemJson.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace zelvorn::cli {
namespace {

using test::Outcome;
using test::runTool;

const QString Sample = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-10x10-seed7.mat");

TEST(JsonCommand, WritesTheSameJsonToAFileAndToStandardOutput) {
    QTemporaryDir dir;
    const Outcome printed = runTool({"json", Sample});
    ASSERT_EQ(printed.status, ExitOk) << printed.err.toStdString();
    ASSERT_EQ(runTool({"json", Sample, dir.filePath("s.json")}).status, ExitOk);
    const QByteArray written = test::bytes(dir.filePath("s.json"));
    EXPECT_EQ(printed.out.toUtf8(), written);

    // Reading the sample directly ties both outputs to systemJson; two equal outputs alone could
    // be wrong in the same way.
    MatrixFileReader reader;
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
    // The last two cases fail on the input and on the missing output folder in turn, and the
    // message must name the path at fault.
    for (const auto& c : cases) {
        const Outcome outcome = runTool(c.Arguments);
        EXPECT_EQ(outcome.status, c.Status) << c.Arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.contains(c.Mentions)) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.out.isEmpty());
    }
}

} // namespace
} // namespace zelvorn::cli
