/*
 * Runs the command-line tool with whole argument lists and checks its exit status, its two output
 * streams and the files it leaves. A table covers the command lines that must be refused; the
 * tests after it cover help, repeatable generation from a seed, batches that succeed or break off,
 * and the commands that read a saved system. Files are compared byte for byte where two routes
 * must give the same result, and some expectations come from calling the model directly. Tests
 * that write files use a temporary directory of their own, so they do not depend on each other's
 * order.
 */
#include "FileSizeLimit.h"
#include "ToolRun.h"
#include "files/MatrixFile.h"
#include "model/MatrixGenerator.h"
#include "model/Windows1252.h"
#include "reports/Description.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zelvorn::cli {
namespace {

using test::bytes;
using test::Outcome;
using test::runTool;

// One command line that must be refused, with the status it ends with. Mentions is only a fragment
// of the message, so the rest of the wording may change without breaking the row.
struct RefusalCase {
    QStringList Arguments;
    int Status;
    const char* Mentions; // what the message must name
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusalCase. A failing row is then shown as, say, "generate_--count_0" instead of raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << (c.Arguments.isEmpty() ? QString("no-arguments") : c.Arguments.join('_')).toStdString();
}

// Empty, but TEST_P needs a fixture class that carries the parameter type.
class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// The message goes to standard error and nothing to standard output, so a script that reads the
// output never gets part of a result from a refused command.
TEST_P(Refusals, ExitWithTheirStatusAndNameWhatIsWrong) {
    const RefusalCase& c = GetParam();
    const Outcome outcome = runTool(c.Arguments);
    EXPECT_EQ(outcome.status, c.Status) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(c.Mentions))) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.isEmpty());
}

// The upper limit of the minimal steps depends on the grid, (W + H) div 4: the default 30 x 30
// gives 15, so 16 is refused, and 99 x 99 gives 49, so 50 is. The line break that ends two of the
// --system-code fragments proves that the list of options to leave out stops there. In the last
// row both the language and the file are wrong, and the usage error is expected: options are
// checked before the file is opened.
INSTANTIATE_TEST_SUITE_P(
    Table, Refusals,
    ::testing::Values(
        RefusalCase{{}, ExitUsage, "Usage"},
        RefusalCase{{"frobnicate"}, ExitUsage, "unknown command 'frobnicate'"},
        RefusalCase{{"generate", "--width", "9"},
                    ExitUsage,
                    "--width must be a whole number from 10 to 99"},
        RefusalCase{{"generate", "--height", "x"}, ExitUsage, "--height"},
        RefusalCase{{"generate", "--min-steps", "16"}, ExitUsage, "from 4 to 15"},
        RefusalCase{{"generate", "--width", "99", "--height", "99", "--min-steps", "50"},
                    ExitUsage,
                    "from 4 to 49"},
        RefusalCase{{"generate", "--rating", "13"},
                    ExitUsage,
                    "--rating must be a whole number from 1 to 12"},
        RefusalCase{{"generate", "--code", "purple"}, ExitUsage, "blue, green, orange or red"},
        RefusalCase{{"generate", "--count", "0"}, ExitUsage, "--count"},
        RefusalCase{{"generate", "--seed", "-4"}, ExitUsage, "--seed"},
        RefusalCase{{"generate", "--count", "2", "--out", "a.mat"}, ExitUsage, "--out-dir"},
        RefusalCase{{"generate", "--bogus"}, ExitUsage, "bogus"},
        RefusalCase{{"generate", "--system-code", "30x30-15-B4-1", "--seed", "2"}, ExitUsage,
                    "--system-code carries the seed and every setting; leave out --seed\n"},
        RefusalCase{{"generate", "--width", "40", "--system-code", "30x30-15-B4-1",
                     "--no-lock-code", "--like", "a.mat"},
                    ExitUsage,
                    "--system-code carries the seed and every setting; leave out --width, "
                    "--no-lock-code, --like\n"},
        RefusalCase{{"generate", "--system-code", "30x30-16-B4-1"}, ExitUsage,
                    "--system-code: Minimal steps to CPU must be a whole number from 4 to 15 "
                    "for a 30x30 grid (got '16')"},
        RefusalCase{{"generate", "--system-code", "30x30-15-P4-1"}, ExitUsage,
                    "--system-code: Security code must be B, G, O or R"},
        RefusalCase{{"generate", "--out-dir", "/nonexistent-zelvorn"},
                    ExitFileError,
                    "/nonexistent-zelvorn"},
        RefusalCase{{"generate", "--seed", "1", "--out", "/nonexistent-zelvorn/a.mat"},
                    ExitFileError,
                    "/nonexistent-zelvorn/a.mat"},
        RefusalCase{{"ltg", "/nonexistent-zelvorn.mat", "out.ltg"},
                    ExitFileError,
                    "/nonexistent-zelvorn.mat"},
        RefusalCase{{"ltg", "only-one.mat"}, ExitUsage, "IN.mat OUT.ltg"},
        RefusalCase{
            {"describe", "/nonexistent-zelvorn.mat"}, ExitFileError, "/nonexistent-zelvorn.mat"},
        RefusalCase{{"describe", "--language", "fr", "/nonexistent-zelvorn.mat"},
                    ExitUsage,
                    "--language must be es or en (got 'fr')"}));

TEST(Cli, GenerateHelpQuotesTheRangesAndDefaultsOfTheModel) {
    const Outcome help = runTool({"generate", "--help"});
    ASSERT_EQ(help.status, ExitOk);
    // simplified() turns each run of blanks and line breaks into one space, so a phrase is found
    // even where the help text wraps in the middle of it.
    for (const char* quoted :
         {"Columns of the grid, 10 to 99 (default 30).", "Rows of the grid, 10 to 99 (default 30).",
          "4 to (W + H) div 4 (default 15,", "Security rating of the system, 1 to 12 (default 4)."})
        EXPECT_TRUE(help.out.simplified().contains(quoted)) << quoted << "\n"
                                                            << help.out.toStdString();
}

TEST(Cli, EachCommandsHelpNamesTheCommandAsTyped) {
    // A command added here must answer --help with a usage line that holds its own name, not just
    // the program's.
    const QStringList commands = {"generate", "ltg", "describe", "info", "json"};
    for (const QString& command : commands) {
        const Outcome help = runTool({command, "--help"});
        EXPECT_EQ(help.status, ExitOk) << command.toStdString();
        EXPECT_TRUE(help.out.startsWith("Usage: zelvorn-cli " + command + " [options]"))
            << help.out.toStdString();
    }
    const Outcome version = runTool({"--version"});
    EXPECT_EQ(version.status, ExitOk);
    // Only the program's name is fixed, so a new version number does not break the test.
    EXPECT_TRUE(version.out.startsWith("zelvorn-cli ")) << version.out.toStdString();
}

// Two runs that differ only in the output path must print the same text and write the same bytes.
// The model is then run directly with the same settings, which ties the command's options to the
// fields they are meant to fill.
TEST(Cli, GenerateMakesTheSameSystemFromTheSameSeed) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.mat");
    const QString b = dir.filePath("b.mat");
    const Outcome first =
        runTool({"generate", "--seed", "99", "--code", "red", "--no-lock-code", "--width", "40",
                 "--height", "20", "--min-steps", "12", "--out", a});
    const Outcome second =
        runTool({"generate", "--seed", "99", "--code", "red", "--no-lock-code", "--width", "40",
                 "--height", "20", "--min-steps", "12", "--out", b});
    ASSERT_EQ(first.status, ExitOk) << first.err.toStdString();
    EXPECT_EQ(first.out, second.out);
    EXPECT_TRUE(first.out.startsWith("Hecho en: ")) << first.out.toStdString();
    EXPECT_EQ(bytes(a), bytes(b));

    // The file holds what the generator makes from that seed and those settings.
    TMatrix expected;
    // The values go by position, so they must follow the order of the fields in TSettings: a 40 x
    // 20 grid, 12 minimal steps, 3 for red, the default rating 4, and false for --no-lock-code.
    expected.Settings = TSettings{40, 20, 12, 3, 4, false, true};
    MersenneRandom random(99);
    MatrixGenerator generator;
    // The run fills `expected` in place, and its cells are compared with the saved file below. In
    // the system code expected here, "R4c" is red, rating 4 and the unlocked code; the codes of
    // default runs in this file have no "c".
    const TGenerationResult result = *generator.run(expected, random);
    // Each completion line is followed by the code that makes the system again.
    EXPECT_EQ(first.out.toStdString(),
              completionMessage(result) + "\nSystem code: 40x20-12-R4c-99\n");
    MatrixFileReader reader;
    const std::unique_ptr<TMatrix> saved = reader.read(a);
    // Stops the test here if the file could not be read, since the checks below dereference the
    // pointer.
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->CellList == expected.CellList);
    EXPECT_EQ(saved->Settings.SystemCode, 3);
    EXPECT_FALSE(saved->Settings.LockCode);
}

// Seeds count up from the one given: 10, 11 and 12 for a count of 3. Each system prints two lines,
// its completion message and its system code, which makes six.
TEST(Cli, CountMakesOneFilePerSeedAndOneLineEach) {
    QTemporaryDir dir;
    const Outcome outcome =
        runTool({"generate", "--seed", "10", "--count", "3", "--out-dir", dir.path()});
    ASSERT_EQ(outcome.status, ExitOk) << outcome.err.toStdString();
    const QStringList lines = outcome.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(lines[2 * i].startsWith("Hecho en: ")) << lines[2 * i].toStdString();
        EXPECT_EQ(lines[2 * i + 1], QStringLiteral("System code: 30x30-15-B4-%1").arg(10 + i));
    }
    // Listed before single.mat is written into the same directory, or that file would appear here
    // too. entryList() sorts by name unless told otherwise.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"system-10.mat", "system-11.mat", "system-12.mat"}));
    const QString single = dir.filePath("single.mat");
    // Seed 11 alone must give the same bytes as the second system of the batch: nothing may carry
    // over from the system made before it.
    ASSERT_EQ(runTool({"generate", "--seed", "11", "--out", single}).status, ExitOk);
    EXPECT_EQ(bytes(single), bytes(dir.filePath("system-11.mat")));
}

TEST(Cli, LtgBesideEachSavedSystemIsTheSameAsTheLtgCommandMakes) {
    QTemporaryDir dir;
    ASSERT_EQ(runTool({"generate", "--seed", "20", "--count", "2", "--code", "orange", "--out-dir",
                       dir.path(), "--ltg"})
                  .status,
              ExitOk);
    // The two seeds of the batch. The separate command reads the saved .mat, so equal bytes also
    // show that saving loses nothing the .ltg needs.
    for (const char* seed : {"20", "21"}) {
        const QString mat = dir.filePath(QString("system-%1.mat").arg(seed));
        const QString beside = dir.filePath(QString("system-%1.ltg").arg(seed));
        const QString again = dir.filePath(QString("again-%1.ltg").arg(seed));
        ASSERT_EQ(runTool({"ltg", mat, again}).status, ExitOk);
        EXPECT_EQ(bytes(beside), bytes(again)) << seed;
    }
    // Without an output file there is no name to put the .ltg beside, so the option is refused as
    // a usage error.
    const Outcome alone = runTool({"generate", "--seed", "1", "--ltg"});
    EXPECT_EQ(alone.status, ExitUsage);
    EXPECT_TRUE(alone.err.contains("--ltg needs --out or --out-dir"));
}

TEST(Cli, ABatchThatCannotWriteSaysWhyAndStops) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Declared outside the block so that the result outlives the limit, which is gone before
    // anything is checked.
    Outcome outcome;
    {
        zelvorn::test::FileSizeLimit limit(100000); // a 99 x 99 system takes 2 MB
        // Without a limit in force the write would succeed and the checks below would fail for the
        // wrong reason.
        ASSERT_TRUE(limit.active());
        outcome = runTool({"generate", "--seed", "1", "--count", "2", "--width", "99", "--height",
                           "99", "--out-dir", dir.path()});
    }
    EXPECT_EQ(outcome.status, ExitFileError);
    // The whole text is compared, so this also proves that the batch stopped: an attempt at seed 2
    // would add a second message.
    EXPECT_EQ(outcome.err, "zelvorn-cli generate: Cannot write " +
                               QDir::toNativeSeparators(dir.filePath("system-1.mat")) +
                               ": File too large\n");
    EXPECT_TRUE(outcome.out.isEmpty());
    // Hidden entries count as well, so neither a cut-off system-1.mat nor a temporary file under a
    // dotted name may stay behind.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// The .mat of a system is in place when its .ltg fails: the message says which
// of its files exist, and the batch goes no further.
TEST(Cli, ABatchWhoseLtgFailsNamesTheFilesOfThatSystem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("system-21.ltg")); // no file can be written there
    // Three seeds for three situations: 20 is written whole, 21 fails at its .ltg because a
    // directory has that name, and 22 must not be started.
    const Outcome outcome =
        runTool({"generate", "--seed", "20", "--count", "3", "--out-dir", dir.path(), "--ltg"});
    EXPECT_EQ(outcome.status, ExitFileError);
    const QString mat = QDir::toNativeSeparators(dir.filePath("system-21.mat"));
    const QString ltg = QDir::toNativeSeparators(dir.filePath("system-21.ltg"));
    EXPECT_EQ(outcome.err, "zelvorn-cli generate: Cannot write " + ltg +
                               ": Filename refers to a directory\n"
                               "zelvorn-cli generate: " +
                               mat + " is saved, " + ltg + " is not\n");
    // The one completion message belongs to seed 20; seed 21 gets none, although its .mat was
    // saved.
    EXPECT_EQ(outcome.out.count("Hecho en: "), 1);
    // QDir::Files leaves out the directory system-21.ltg, and no file of seed 22 may be listed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"system-20.ltg", "system-20.mat", "system-21.mat"}));
}

TEST(Cli, WithoutASeedTheClockSeedIsPrintedAndMakesTheSystemAgain) {
    QTemporaryDir dir;
    const Outcome outcome = runTool({"generate", "--out", dir.filePath("a.mat")});
    ASSERT_EQ(outcome.status, ExitOk);
    const QStringList lines = outcome.out.split('\n', Qt::SkipEmptyParts);
    // The seed line comes first only because no --seed was given; the completion message and the
    // system code follow it.
    ASSERT_EQ(lines.size(), 3);
    ASSERT_TRUE(lines[0].startsWith("Seed: "));
    // Skips the six characters of "Seed: ". The rest is passed back as typed text, so the printed
    // form must be one that --seed accepts.
    const QString seed = lines[0].mid(6);
    EXPECT_EQ(lines[2], "System code: 30x30-15-B4-" + seed);
    ASSERT_EQ(runTool({"generate", "--seed", seed, "--out", dir.filePath("b.mat")}).status, ExitOk);
    EXPECT_EQ(bytes(dir.filePath("a.mat")), bytes(dir.filePath("b.mat")));
}

TEST(Cli, SettingsFromAFileThatNoSystemCanMeetEndWithStatusThree) {
    QTemporaryDir dir;
    TMatrix impossible;
    // On the command line a 10 x 10 grid allows at most (10 + 10) div 4 = 5 minimal steps. Writing
    // 30 straight into a file gets past the option check, so that the failure comes from the
    // settings --like reads and ends with its own status rather than ExitUsage.
    impossible.Settings = TSettings{10, 10, 30, 0, 4, true, true};
    MatrixFileWriter writer;
    ASSERT_TRUE(writer.write(impossible, dir.filePath("far.mat")));
    const Outcome outcome = runTool({"generate", "--like", dir.filePath("far.mat")});
    EXPECT_EQ(outcome.status, ExitCannotGenerate);
    EXPECT_TRUE(outcome.err.contains("Minimal steps to CPU:")) << outcome.err.toStdString();
}

TEST(Cli, LtgAndDescribeReadWhatGenerateWrote) {
    QTemporaryDir dir;
    const QString mat = dir.filePath("s.mat");
    const QString ltg = dir.filePath("s.ltg");
    ASSERT_EQ(runTool({"generate", "--seed", "5", "--code", "green", "--out", mat}).status, ExitOk);
    const Outcome exported = runTool({"ltg", mat, ltg});
    ASSERT_EQ(exported.status, ExitOk) << exported.err.toStdString();
    // The .ltg file ends its lines with "\r\n", while the description printed below must hold no
    // "\r" at all.
    EXPECT_TRUE(bytes(ltg).startsWith("[Matrix]\r\nDescription=Zelvorn beta2\r\nNodes="));

    const Outcome described = runTool({"describe", mat});
    ASSERT_EQ(described.status, ExitOk);
    // Empty lines are kept, so the fixed positions below count them as well.
    const QStringList lines = described.out.split('\n');
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], "DESCRIPCION DEL SISTEMA DE MATRIZ");
    // Green is number 1 here, as red was 3 in the settings above. fromUtf8() is needed for the
    // accented letter.
    EXPECT_EQ(lines[4], QString::fromUtf8("Código de Seguridad del Sistema: 1"));
    EXPECT_FALSE(described.out.contains('\r'));
}

// Spanish unless --language says English, each line as the description writes it.
TEST(Cli, DescribeWritesTheLanguageAsked) {
    const QString sample = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-10x10-seed7.mat");
    MatrixFileReader reader;
    const std::unique_ptr<TMatrix> matrix = reader.read(sample);
    ASSERT_TRUE(matrix);
    // The first row gives no option at all and must match the one that asks for "es".
    const struct {
        QStringList options;
        TDescriptionLanguage language;
    } cases[] = {{{}, TDescriptionLanguage::Spanish},
                 {{"--language", "es"}, TDescriptionLanguage::Spanish},
                 {{"--language", "en"}, TDescriptionLanguage::English}};
    for (const auto& c : cases) {
        // Built from the same description lines the model writes, converted from Windows-1252. The
        // test therefore checks the choice of language and the conversion, not the wording.
        QString expected;
        for (const std::string& line : descriptionLines(*matrix, c.language))
            expected += fromWindows1252(line) + '\n';
        const Outcome described =
            runTool(QStringList{"describe"} + c.options + QStringList{sample});
        EXPECT_EQ(described.status, ExitOk) << described.err.toStdString();
        EXPECT_EQ(described.out, expected) << c.options.join(' ').toStdString();
    }
}

// Reads a system back through the info command and holds the summary against the options it was
// made with and against what generate printed.
TEST(Cli, InfoSumsUpWhatGenerateMade) {
    QTemporaryDir dir;
    const QString mat = dir.filePath("s.mat");
    const Outcome made = runTool({"generate", "--seed", "8", "--code", "red", "--out", mat});
    ASSERT_EQ(made.status, ExitOk);
    const Outcome info = runTool({"info", mat});
    ASSERT_EQ(info.status, ExitOk) << info.err.toStdString();
    const QStringList lines = info.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Grid: 30 x 30, minimal steps to CPU 15");
    EXPECT_EQ(lines[1], "System: Red, rating 4, every node keeps the code");
    // The node count matches the completion message of the run that made it.
    const QString nodes = made.out.section('\n', 0, 0).section(' ', -1);
    EXPECT_TRUE(lines[2].startsWith("Nodes: " + nodes + " (")) << lines[2].toStdString();
    // The second word of the line is the number of steps, which may be more than the minimum but
    // never less; 15 is the default for a 30 x 30 grid.
    const int steps = lines[3].section(' ', 1, 1).toInt();
    EXPECT_GE(steps, 15) << lines[3].toStdString();
    EXPECT_EQ(runTool({"info", dir.filePath("none.mat")}).status, ExitFileError);
}

// Cells that generate would not make are put straight into a file: a connector with a number, and
// a node with an odd security code and control characters in its message. Both commands must still
// finish with ExitOk, and the message must not be able to start a line of its own in either
// output.
TEST(Cli, DamagedCellsAreWarnedOfAndTheirTextsCannotForgeLines) {
    QTemporaryDir dir;
    TMatrix damaged;
    damaged.cell(2, 2).NodeType = ntVertConnector;
    damaged.cell(2, 2).NodeNumber = 4; // a numbered connector
    damaged.cell(4, 4).NodeType = ntDS;
    damaged.cell(4, 4).NodeNumber = 5;
    damaged.cell(4, 4).SecurityCode = 9;
    // An escape sequence, then a line break followed by what would read as a section header of the
    // .ltg file.
    damaged.cell(4, 4).Message.assign("\x1B[2J\r\n[Matrix]");
    MatrixFileWriter writer;
    ASSERT_TRUE(writer.write(damaged, dir.filePath("d.mat")));
    const Outcome outcome = runTool({"ltg", dir.filePath("d.mat"), dir.filePath("d.ltg")});
    EXPECT_EQ(outcome.status, ExitOk);
    EXPECT_EQ(outcome.err, "zelvorn-cli ltg: warning: Invalid Export Code 1 (node 4)\n"
                           "zelvorn-cli ltg: warning: Invalid Export Code 2 (node 5)\n"
                           "zelvorn-cli ltg: warning: Line breaks and NUL characters were "
                           "written as blanks in the texts of node 5.\n");
    EXPECT_TRUE(bytes(dir.filePath("d.ltg")).contains("[Node5]"));
    // The "\r" and the "\n" become one blank each, hence two before "[Matrix]", which so stays
    // inside the Mesg line. The escape character is kept in the file.
    EXPECT_TRUE(bytes(dir.filePath("d.ltg")).contains("Mesg=\x1B[2J  [Matrix]\r\n"));

    const Outcome described = runTool({"describe", dir.filePath("d.mat")});
    EXPECT_EQ(described.status, ExitOk);
    // In the printed description each of the three control characters becomes a "?", the escape
    // character included, so a terminal does not act on it.
    EXPECT_TRUE(described.out.contains("Comentario: ?[2J??[Matrix]\n"))
        << described.out.toStdString();
    EXPECT_FALSE(described.out.contains('\x1B'));
}

} // namespace
} // namespace zelvorn::cli
