/*
 * Runs the tool's check command on small systems drawn as text and compares its exit status and
 * output with what is expected. A helper saves each drawing as a .mat file in the test's temporary
 * directory, and the tool then reads it back by path. One broken drawing serves both the plain and
 * the JSON test, so the two forms are held to the same three problems. Wrong arguments and a
 * missing file are tried last, and must leave standard output empty.
 */
#include "SystemPicture.h"
#include "ToolRun.h"
#include "files/MatrixFile.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace zelvorn::cli {
namespace {

using test::Outcome;
using test::runTool;

// Writes the system drawn into a 10 x 10 grid with `minSteps` as its minimal steps.
QString writeSystem(const QTemporaryDir& dir, const std::vector<std::string>& picture,
                    int32_t minSteps = 4) {
    TMatrix matrix = zelvorn::test::systemFromPicture(picture, 10, 10);
    matrix.Settings.MinStepsToCPU = minSteps;
    // The name is fixed, so another call with the same directory writes to the same path. Run the
    // tool on one system before writing the next, as the table loop does.
    const QString path = dir.filePath("system.mat");
    MatrixFileWriter writer;
    // ASSERT_TRUE works only in functions returning void; here a failed write is recorded and the
    // path still returned.
    EXPECT_TRUE(writer.write(matrix, path)) << writer.errorString().toStdString();
    return path;
}

// An SPU cut off from the SAN, a connector joining nothing, and the CPU too near.
const std::vector<std::string> Broken = {
    "S1 - C2 . P3", //
    ".  . .  . |",  //
};

// Positions are row,column from 0, and the links between nodes take cells of their own: in "S1 -
// P2 - C3" the CPU stands at 0,4, two links from the SAN. That is enough for 2 minimal steps but
// not for 4. A warning alone still exits with ExitOk; an error changes the status.
TEST(CheckCommand, PrintsOneLinePerProblemAndExitsByTheWorst) {
    QTemporaryDir dir;
    const struct {
        const char* Name;
        std::vector<std::string> Picture;
        int32_t MinSteps;
        int Status;
        QString Out;
    } cases[] = {
        {"sound", {"S1 - P2 - C3"}, 2, ExitOk, "No problems found.\n"},
        {"warning only",
         {"S1 - P2 - C3"},
         4,
         ExitOk,
         "0,4: CPU 3: 2 links from SAN 1, fewer than the 4 minimal steps\n"},
        {"errors", Broken, 4, ExitProblems,
         "0,2: CPU 2: 1 link from SAN 1, fewer than the 4 minimal steps\n"
         "0,4: SPU 3: not linked to SAN 1\n"
         "1,4: Connector that joins no two nodes\n"},
    };
    // The broken case also fixes the order of the lines: the warning at 0,2 comes before the
    // errors at 0,4 and 1,4, so severity does not sort them.
    for (const auto& c : cases) {
        const Outcome outcome = runTool({"check", writeSystem(dir, c.Picture, c.MinSteps)});
        EXPECT_EQ(outcome.status, c.Status) << c.Name;
        EXPECT_EQ(outcome.out, c.Out) << c.Name;
        EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    }
}

TEST(CheckCommand, WritesTheProblemsAsJson) {
    QTemporaryDir dir;
    const Outcome outcome = runTool({"check", "--json", writeSystem(dir, Broken)});
    EXPECT_EQ(outcome.status, ExitProblems);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(outcome.out.toUtf8(), &error);
    ASSERT_TRUE(json.isArray()) << error.errorString().toStdString();
    // A connector has no node number, so its "node" is null; the key is still there.
    const QJsonArray expected{
        QJsonObject{{"row", 0},
                    {"column", 2},
                    {"node", 2},
                    {"severity", "warning"},
                    {"text", "CPU 2: 1 link from SAN 1, fewer than the 4 minimal steps"}},
        QJsonObject{{"row", 0},
                    {"column", 4},
                    {"node", 3},
                    {"severity", "error"},
                    {"text", "SPU 3: not linked to SAN 1"}},
        QJsonObject{{"row", 1},
                    {"column", 4},
                    {"node", QJsonValue::Null},
                    {"severity", "error"},
                    {"text", "Connector that joins no two nodes"}},
    };
    // Comparing QJsonObjects says nothing about the order of their keys, which is why the raw text
    // is searched next.
    EXPECT_EQ(json.array(), expected);
    // The keys in the order they are documented.
    EXPECT_TRUE(outcome.out.indexOf("\"row\"") < outcome.out.indexOf("\"column\"") &&
                outcome.out.indexOf("\"column\"") < outcome.out.indexOf("\"node\"") &&
                outcome.out.indexOf("\"node\"") < outcome.out.indexOf("\"severity\"") &&
                outcome.out.indexOf("\"severity\"") < outcome.out.indexOf("\"text\""));

    // A system without problems gives an empty array, not the sentence the plain form prints.
    const Outcome sound = runTool(
        {"check", "--json", QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-30x30-seed3.mat")});
    EXPECT_EQ(sound.status, ExitOk);
    EXPECT_EQ(QJsonDocument::fromJson(sound.out.toUtf8()).array(), QJsonArray());
}

TEST(CheckCommand, RefusesWrongArgumentsAndNamesUnreadableFiles) {
    QTemporaryDir dir;
    // The last row is well formed and gets as far as the file, hence a different status from the
    // two usage errors; its message must name the path.
    const struct {
        QStringList Arguments;
        int Status;
        QString Mentions;
    } cases[] = {
        {{"check"}, ExitUsage, "expects IN.mat"},
        {{"check", "a.mat", "b.mat"}, ExitUsage, "expects IN.mat"},
        {{"check", dir.filePath("none.mat")}, ExitFileError, dir.filePath("none.mat")},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runTool(c.Arguments);
        EXPECT_EQ(outcome.status, c.Status) << c.Arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.contains(c.Mentions)) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.out.isEmpty());
    }
}

} // namespace
} // namespace zelvorn::cli
