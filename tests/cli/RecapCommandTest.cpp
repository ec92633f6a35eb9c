/*
 * Checks the recap command on a small saved system and the run file beside it. The helpers write
 * m.mat first and then m.run.json, since the run's actions are built from the matrix; the tests
 * run the tool and compare its text, warnings and status. The players' recap must keep back what
 * the game master's tells, and a missing, old or mismatched run file must each be met in its own
 * way.
 */
#include "ToolRun.h"
#include "files/MatrixFile.h"
#include "files/RevealFile.h"
#include "files/RunFile.h"
#include "model/RunActions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelvorn::cli {
namespace {

using test::runTool;

constexpr TWallTime Night = 1799097240;
// Row times grid width plus column, 54 and 78. The 12 is the GridWidth set in savedSystem, and the
// two must change together.
constexpr int Spu = 4 * 12 + 6, Cpu = 6 * 12 + 6;

// An SPU with Gray Killer above a CPU, saved as m.mat.
TMatrix savedSystem(const QTemporaryDir& dir) {
    TMatrix matrix;
    matrix.Settings.GridWidth = 12;
    matrix.Settings.GridHeight = 10;
    matrix.cell(4, 6) = {};
    matrix.cell(4, 6).NodeType = ntSPU;
    matrix.cell(4, 6).NodeNumber = 1;
    matrix.cell(4, 6).IceType = 9;
    matrix.cell(4, 6).IceRating = 7;
    matrix.cell(5, 6).NodeType = ntVertConnector;
    matrix.cell(6, 6).NodeType = ntCPU;
    matrix.cell(6, 6).NodeNumber = 2;
    MatrixFileWriter writer;
    // A failed write is only recorded here, since ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(writer.write(matrix, dir.filePath("m.mat")));
    return matrix;
}

// Kira beats the SPU's ICE and leaves a note; she crashes the hidden CPU.
void saveRun(const QTemporaryDir& dir, const TMatrix& matrix) {
    TRun run;
    run.Runners[0].Name = "Kira";
    // Each action is built from the run as the one before left it and changes nothing until apply,
    // so the order of these lines is the order of events. The rising times agree with it.
    toggleMark(run, matrix, Spu, TNodeMark::Visited, Night)->apply(run);
    toggleMark(run, matrix, Spu, TNodeMark::IceDefeated, Night + 60)->apply(run);
    setNote(run, matrix, Spu, "keep the back door", Night + 90)->apply(run);
    toggleMark(run, matrix, Cpu, TNodeMark::Crashed, Night + 120)->apply(run);
    RunFileWriter writer;
    ASSERT_TRUE(writer.write(run, matrix.Settings, dir.filePath("m.run.json")));
}

TEST(RecapCommand, WritesTheGameMastersOrThePlayersRecap) {
    QTemporaryDir dir;
    saveRun(dir, savedSystem(dir));
    const QString in = dir.filePath("m.mat");

    const test::Outcome master = runTool({"recap", "--language", "en", in});
    ASSERT_EQ(master.status, ExitOk) << master.err.toStdString();
    EXPECT_TRUE(master.err.isEmpty()) << master.err.toStdString();
    EXPECT_TRUE(master.out.startsWith("# Run recap: m.mat\n\nThe game master's recap.\n"));
    for (const char* shown : {"Gray Killer (rating 7) on SPU 1", "- SPU 1: keep the back door",
                              "Kira crashed CPU 2"})
        EXPECT_TRUE(master.out.contains(shown)) << shown;

    // Without --language the recap is in Spanish.
    const test::Outcome players = runTool({"recap", "--players", in});
    ASSERT_EQ(players.status, ExitOk);
    EXPECT_TRUE(players.out.startsWith("# Resumen de la partida: m.mat\n\nResumen de los "
                                       "jugadores.\n"))
        << players.out.toStdString();
    // The line break straight after the node shows that neither the name nor the rating of the ICE
    // follows.
    EXPECT_TRUE(players.out.contains("- PAI de SPU 1\n"));
    for (const char* secret : {"Gray Killer", "back door", "CPU"})
        EXPECT_FALSE(players.out.contains(secret)) << secret;

    // --out writes the same text, in one piece.
    const QString out = dir.filePath("recap.md");
    ASSERT_EQ(runTool({"recap", "--players", "--out", out, in}).status, ExitOk);
    EXPECT_EQ(QString::fromUtf8(test::bytes(out)), players.out);
}

// Without a run file the old reveal file gives the cells shown; without
// either the run is empty and the tool says so.
TEST(RecapCommand, ReadsTheOldRevealFileOrNothing) {
    QTemporaryDir dir;
    const TMatrix matrix = savedSystem(dir);
    const QString in = dir.filePath("m.mat");
    // No run has been saved here, so the tool finds no sidecar. That is no failure: the recap is
    // still printed with status ExitOk, and the notice goes to standard error, apart from the
    // text.
    test::Outcome recap = runTool({"recap", "--players", "--language", "en", in});
    ASSERT_EQ(recap.status, ExitOk);
    EXPECT_TRUE(recap.out.contains("- Nodes revealed: 0\n"));
    EXPECT_TRUE(recap.out.contains("Nothing has happened yet."));
    EXPECT_EQ(recap.err, "zelvorn-cli recap: no " + dir.filePath("m.run.json") +
                             ": the players have been shown nothing\n");

    TRevealSet shown;
    shown.setRevealed(Spu, true);
    RevealFileWriter writer;
    ASSERT_TRUE(writer.write(shown, matrix.Settings, dir.filePath("m.reveal.json")));
    recap = runTool({"recap", "--players", "--language", "en", in});
    ASSERT_EQ(recap.status, ExitOk);
    EXPECT_TRUE(recap.out.contains("- Nodes revealed: 1\n"));
    EXPECT_TRUE(recap.err.isEmpty());
}

// A state of a cell that is no node any more is left out, and said.
TEST(RecapCommand, WarnsOfStatesLeftOut) {
    QTemporaryDir dir;
    TMatrix matrix = savedSystem(dir);
    saveRun(dir, matrix);
    // The CPU is blanked after the run was saved with its crash, and m.mat is written again over
    // the old one. The run now holds one state for an empty cell, hence the count of 1, while the
    // SPU's marks still fit.
    matrix.cell(6, 6) = {};
    ASSERT_TRUE(MatrixFileWriter().write(matrix, dir.filePath("m.mat")));
    const test::Outcome recap = runTool({"recap", dir.filePath("m.mat")});
    EXPECT_EQ(recap.status, ExitOk);
    EXPECT_EQ(recap.err, "zelvorn-cli recap: warning: " + dir.filePath("m.run.json") +
                             ": 1 states of cells that are no longer nodes were left out\n");
}

TEST(RecapCommand, RefusesAsTheOtherCommandsDo) {
    QTemporaryDir dir;
    saveRun(dir, savedSystem(dir));
    const QString in = dir.filePath("m.mat");
    QFile damaged(dir.filePath("d.run.json"));
    // The copy gives d.run.json a system of the same stem, so it is read as that system's sidecar
    // while m.mat keeps its good run.
    ASSERT_TRUE(QFile::copy(in, dir.filePath("d.mat")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The format name and version are given and the height agrees with the system, which leaves
    // the width, 30 against 12, as the mismatch to report.
    damaged.write("{\"format\": {\"name\": \"zelvorn-run\", \"version\": 1}, \"width\": 30, \"height\": 10}");
    damaged.close();
    const struct {
        QStringList Arguments;
        int Status;
        QString Message;
    } cases[] = {
        {{"--language", "fr", in}, ExitUsage, "--language must be es or en (got 'fr')"},
        {{in, in}, ExitUsage, "IN.mat"},
        {{"--bogus", in}, ExitUsage, "bogus"},
        {{"/nonexistent-zelvorn.mat"}, ExitFileError, "/nonexistent-zelvorn.mat"},
        {{dir.filePath("d.mat")},
         ExitFileError,
         "Cannot read " + dir.filePath("d.run.json") +
             ": made for a 30 x 10 grid, the system is 12 x 10"},
        {{"--out", dir.filePath("no-folder/r.md"), in},
         ExitFileError,
         "Cannot write " + dir.filePath("no-folder/r.md")},
    };
    // Each refusal must leave standard output empty, so a caller that redirects it never takes
    // half a recap for a whole one.
    for (const auto& c : cases) {
        const test::Outcome refused = runTool(QStringList{"recap"} + c.Arguments);
        EXPECT_EQ(refused.status, c.Status) << c.Arguments.join(' ').toStdString();
        EXPECT_TRUE(refused.err.contains(c.Message)) << refused.err.toStdString();
        EXPECT_TRUE(refused.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("no-folder/r.md")));
}

} // namespace
} // namespace zelvorn::cli
