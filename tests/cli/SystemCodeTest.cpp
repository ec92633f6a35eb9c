/*
 * Draws pseudo-random settings and seeds and checks that a system code reproduces the same system
 * by three routes. fromCode runs the generator inside the test process, fromOptions spells the
 * settings out as tool arguments, and fromToolCode hands the tool the code text. The test then
 * compares both tool results with the in-process one, byte for byte. The tool routes reuse the
 * same file names in one temporary directory, so their output is read back before the next round
 * overwrites it.
 */
#include "ToolRun.h"
#include "files/LtgExport.h"
#include "files/MatrixFile.h"
#include "model/Limits.h"
#include "model/MatrixGenerator.h"
#include "model/SystemCode.h"
#include "model/Windows1252.h"
#include "reports/Description.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include <random>

namespace zelvorn::cli {
namespace {

using test::bytes;
using test::Outcome;
using test::runTool;

// What a user sees of a system: its matrix file, its LTG file and its description.
struct SystemBytes {
    QByteArray Mat;
    QByteArray Ltg;
    QString Description;
};

// The system a code stands for, made straight from the model.
SystemBytes fromCode(const TSystemCode& code) {
    TMatrix matrix;
    matrix.Settings = code.Settings;
    MersenneRandom random(code.Seed);
    MatrixGenerator generator;
    // EXPECT is used in these helpers because a gtest ASSERT only compiles in a function that
    // returns void.
    EXPECT_TRUE(generator.run(matrix, random).ok());
    // This local hides the test::bytes helper within the function. It is declared before the
    // buffer that writes straight into its Mat member, so it outlives that buffer.
    SystemBytes bytes;
    QBuffer mat(&bytes.Mat);
    mat.open(QIODevice::WriteOnly);
    EXPECT_TRUE(MatrixFileWriter().write(matrix, mat));
    bytes.Ltg = QByteArray::fromStdString(ltgText(matrix).Bytes);
    for (const std::string& line : descriptionLines(matrix))
        bytes.Description += fromWindows1252(line) + "\n";
    return bytes;
}

// The same system through the tool's own options.
SystemBytes fromOptions(const TSystemCode& code, const QTemporaryDir& dir) {
    // Indexed by SystemCode, so the order has to follow the codes 0 to 3: code 2 passes "orange".
    static const char* const CodeNames[] = {"blue", "green", "orange", "red"};
    const TSettings& s = code.Settings;
    const QString mat = dir.filePath("options.mat");
    QStringList arguments = {"generate",
                             "--seed", QString::number(code.Seed),
                             "--width", QString::number(s.GridWidth),
                             "--height", QString::number(s.GridHeight),
                             "--min-steps", QString::number(s.MinStepsToCPU),
                             "--code", CodeNames[s.SystemCode],
                             "--rating", QString::number(s.SystemRating),
                             "--out", mat, "--ltg"};
    // A lock that is on adds no argument, so the comparison relies on the tool locking both by
    // default.
    if (!s.LockCode)
        arguments << "--no-lock-code";
    if (!s.LockRating)
        arguments << "--no-lock-rating";
    // The formatted code is dereferenced directly below because the caller has already asserted
    // that these settings and this seed can be formatted.
    const Outcome made = runTool(arguments);
    EXPECT_EQ(made.status, ExitOk) << made.err.toStdString();
    // The tool names the code that makes the system again.
    EXPECT_TRUE(made.out.endsWith(
        QStringLiteral("\nSystem code: %1\n")
            .arg(QString::fromStdString(*formatSystemCode(s, code.Seed)))))
        << made.out.toStdString();
    const Outcome described = runTool({"describe", mat});
    EXPECT_EQ(described.status, ExitOk) << described.err.toStdString();
    // Mat and Ltg are both byte arrays, so swapping them here would still compile. The LTG file is
    // expected beside the matrix file under the same base name.
    return {bytes(mat), bytes(dir.filePath("options.ltg")), described.out};
}

// The same system through the tool's --system-code, typed as `typed`.
SystemBytes fromToolCode(const QString& typed, const std::string& code, const QTemporaryDir& dir) {
    const QString mat = dir.filePath("code.mat");
    const Outcome made = runTool({"generate", "--system-code", typed, "--out", mat, "--ltg"});
    EXPECT_EQ(made.status, ExitOk) << made.err.toStdString();
    // The tool must print the code as formatted, not as typed: lower case or surrounding blanks in
    // the input do not come back in the output.
    EXPECT_TRUE(made.out.endsWith(QStringLiteral("\nSystem code: %1\n").arg(code.c_str())))
        << made.out.toStdString();
    const Outcome described = runTool({"describe", mat});
    EXPECT_EQ(described.status, ExitOk) << described.err.toStdString();
    return {bytes(mat), bytes(dir.filePath("code.ltg")), described.out};
}

TEST(SystemCode, GivesTheSystemOfTheToolsOptionsByteForByteInTheToolToo) {
    // The fixed seed makes a failure repeatable with the same standard library; the way a
    // distribution maps draws to numbers may differ between libraries.
    std::mt19937 draw(20240611);
    const auto within = [&draw](int32_t min, int32_t max) {
        return std::uniform_int_distribution<int32_t>(min, max)(draw);
    };
    QTemporaryDir dir;
    for (int round = 0; round < 36; ++round) {
        TSettings s;
        s.GridWidth = within(GridSizeLimits.Min, GridSizeLimits.Max);
        s.GridHeight = within(GridSizeLimits.Min, GridSizeLimits.Max);
        // The range of the minimum steps depends on the grid, so width and height have to be drawn
        // first.
        const TLimits steps = minStepsLimits(s.GridWidth, s.GridHeight);
        s.MinStepsToCPU = within(steps.Min, steps.Max);
        s.SystemCode = within(SecurityCodeLimits.Min, SecurityCodeLimits.Max);
        s.SystemRating = within(SecurityRatingLimits.Min, SecurityRatingLimits.Max);
        s.LockCode = within(0, 1) == 1;
        s.LockRating = within(0, 1) == 1;
        const uint32_t seed = uint32_t(draw());

        const std::optional<std::string> text = formatSystemCode(s, seed);
        ASSERT_TRUE(text);
        // Names the code in any failure below, which is enough to repeat that round.
        SCOPED_TRACE(*text);
        const auto code = readSystemCode(*text);
        ASSERT_TRUE(code.ok()) << code.why();
        const SystemBytes byCode = fromCode(*code);
        const SystemBytes byOptions = fromOptions(TSystemCode{s, seed}, dir);
        // As a user might type it: in either case, with blanks around.
        const QString typed = round % 2 ? QString::fromStdString(*text).toLower()
                                        : " " + QString::fromStdString(*text) + "\t";
        const SystemBytes fromTool = fromToolCode(typed, *text, dir);
        // The file is one 206-byte block plus one for each cell; a 10 by 10 grid would give 206 *
        // 101 = 20806 bytes. Checking the size first keeps three equally empty or truncated files
        // from passing as equal.
        ASSERT_EQ(byCode.Mat.size(), 206 * (1 + s.GridWidth * s.GridHeight));
        for (const SystemBytes* other : {&byOptions, &fromTool}) {
            EXPECT_EQ(byCode.Mat, other->Mat);
            EXPECT_EQ(byCode.Ltg, other->Ltg);
            EXPECT_EQ(byCode.Description, other->Description);
        }
    }
}

} // namespace
} // namespace zelvorn::cli
