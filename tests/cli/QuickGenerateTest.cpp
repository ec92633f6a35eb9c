// `generate` that saves nothing runs without Qt, on its own reading of the
// command line. Whatever it takes it must read as the full command does and
// print the same bytes; whatever it cannot vouch for it must leave to the full
// command, which explains what is wrong.
#include "QuickGenerate.h"
#include "GenerateOptions.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace zelvorn::cli {
namespace {

using test::Outcome;
using test::runTool;

std::vector<std::string_view> views(const std::vector<std::string>& words) {
    return {words.begin(), words.end()};
}

std::optional<TQuickGenerate> readQuick(const std::vector<std::string>& words) {
    return readQuickGenerate(views(words));
}

// The full command's reading of the same words.
std::optional<TGenerateOptions> readFull(const std::vector<std::string>& words) {
    QStringList arguments{"zelvorn-cli generate"};
    for (const std::string& word : words)
        arguments << QString::fromStdString(word);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    return parseGenerateArguments(arguments, outStream, errStream).Options;
}

struct TPrinted {
    int status;
    std::string out;
    std::string err;
};

TPrinted runQuick(const TQuickGenerate& request) {
    char* outText = nullptr;
    char* errText = nullptr;
    size_t outSize = 0;
    size_t errSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* err = open_memstream(&errText, &errSize);
    const int status = runQuickGenerate(request, out, err);
    std::fclose(out);
    std::fclose(err);
    TPrinted printed{status, std::string(outText, outSize), std::string(errText, errSize)};
    std::free(outText);
    std::free(errText);
    return printed;
}

class QuickLaneTakes : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(QuickLaneTakes, ReadsAndPrintsExactlyAsTheFullCommand) {
    const std::vector<std::string>& words = GetParam();
    const std::optional<TQuickGenerate> quick = readQuick(words);
    ASSERT_TRUE(quick);
    const std::optional<TGenerateOptions> full = readFull(words);
    ASSERT_TRUE(full);
    EXPECT_EQ(quick->Settings, full->Settings);
    EXPECT_EQ(quick->Seed, full->Seed);
    EXPECT_EQ(quick->Count, full->Count);
    EXPECT_EQ(quick->Jobs, full->Jobs);
    ASSERT_TRUE(full->OutFile.isEmpty() && full->OutDir.isEmpty() && !full->Ltg);

    if (!quick->Seed)
        return; // the clock's seed differs from one run to the next
    QStringList arguments{"generate"};
    for (const std::string& word : words)
        arguments << QString::fromStdString(word);
    const Outcome expected = runTool(arguments);
    const TPrinted printed = runQuick(*quick);
    EXPECT_EQ(printed.status, expected.status);
    EXPECT_EQ(printed.out, expected.out.toStdString());
    EXPECT_EQ(printed.err, expected.err.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuickLaneTakes,
    ::testing::Values(
        std::vector<std::string>{}, std::vector<std::string>{"--seed", "42"},
        std::vector<std::string>{"--seed=4294967295", "--count", "3"},
        std::vector<std::string>{"--seed", "0007", "--width", "41", "--height", "23", "--min-steps",
                                 "12", "--code", "ORANGE", "--rating", "9", "--no-lock-code",
                                 "--no-lock-rating", "--count", "4", "--jobs", "3"},
        // The default minimum of 15 shrinks to what a 10 x 10 grid allows.
        std::vector<std::string>{"--width=10", "--height=10", "--seed", "5", "--count", "5"},
        std::vector<std::string>{"--code", "Red", "--seed", "8", "--jobs=1", "--count", "6"},
        std::vector<std::string>{"--system-code", "99x99-49-R12cr-1234567"},
        std::vector<std::string>{"--count", "3", "--system-code", " 10x99-27-g1-77 ", "--jobs",
                                 "2"}));

// What the quick lane leaves to the full command: everything that saves or reads
// files, asks for help, or holds a value it would have to judge. (The tool's
// refusals of `generate` are checked against it as well, in CliTest.)
class QuickLaneDeclines : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(QuickLaneDeclines, LeavesTheCommandLineToTheFullCommand) {
    EXPECT_FALSE(readQuick(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuickLaneDeclines,
    ::testing::Values(
        std::vector<std::string>{"--out", "a.mat"}, std::vector<std::string>{"--out-dir", "."},
        std::vector<std::string>{"--ltg"}, std::vector<std::string>{"--like", "a.mat"},
        std::vector<std::string>{"--help"}, std::vector<std::string>{"-h"},
        std::vector<std::string>{"--"}, std::vector<std::string>{"extra"},
        std::vector<std::string>{"--seed"}, std::vector<std::string>{"--seed", "1", "--seed", "2"},
        std::vector<std::string>{"--width", "+40"}, std::vector<std::string>{"--width", " 40"},
        std::vector<std::string>{"--width", "9"}, std::vector<std::string>{"--width="},
        std::vector<std::string>{"--seed", "4294967296"},
        std::vector<std::string>{"--seed", "99999999999"},
        std::vector<std::string>{"--min-steps", "3"},
        std::vector<std::string>{"--width", "10", "--height", "10", "--min-steps", "6"},
        std::vector<std::string>{"--code", "bleu"}, std::vector<std::string>{"--code", "blue2"},
        std::vector<std::string>{"--no-lock-code=yes"},
        std::vector<std::string>{"--count", "1000001"}, std::vector<std::string>{"--jobs", "0"},
        std::vector<std::string>{"--system-code", "30x30-15-B4-1", "--rating", "4"},
        std::vector<std::string>{"--system-code", "30x30-15-B4"},
        std::vector<std::string>{"--Seed", "1"}));

TEST(QuickLane, ASystemThatCannotBeMadeEndsTheRunWithStatusThree) {
    TQuickGenerate impossible;
    impossible.Settings = TSettings{10, 10, 30, 0, 4, true, true};
    impossible.Seed = 1;
    impossible.Count = 2;
    const TPrinted printed = runQuick(impossible);
    EXPECT_EQ(printed.status, ExitCannotGenerate);
    EXPECT_TRUE(printed.out.empty());
    EXPECT_TRUE(printed.err.starts_with("zelvorn-cli generate: A 10 x 10 grid has room for chains"))
        << printed.err;
}

} // namespace
} // namespace zelvorn::cli
