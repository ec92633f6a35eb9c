// A batch makes its systems on several threads while earlier ones are saved:
// what it writes and prints must not depend on how many threads it has, and a
// failure must stop it exactly where the same batch on one thread would stop.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace zelvorn::cli {
namespace {

using test::Outcome;
using test::runTool;

// Every entry of a folder, hidden ones included, with its bytes.
std::map<QString, QByteArray> filesIn(const QString& path) {
    std::map<QString, QByteArray> files;
    const QDir dir(path);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<folder>");
    }
    return files;
}

const QStringList Batch = {"generate", "--seed",  "300", "--count", "9", "--width", "41",
                           "--height", "23",      "--min-steps", "12", "--code",  "red",
                           "--no-lock-code",      "--ltg"};

TEST(GenerateBatch, WritesAndPrintsTheSameWhateverTheNumberOfJobs) {
    QTemporaryDir one;
    ASSERT_TRUE(one.isValid());
    const Outcome alone = runTool(Batch + QStringList{"--out-dir", one.path(), "--jobs", "1"});
    ASSERT_EQ(alone.status, ExitOk) << alone.err.toStdString();
    const std::map<QString, QByteArray> expected = filesIn(one.path());
    ASSERT_EQ(expected.size(), 18u);
    EXPECT_EQ(alone.out.count("Hecho en: "), 9);

    for (const char* jobs : {"2", "3", "16"}) {
        QTemporaryDir dir;
        const Outcome outcome = runTool(Batch + QStringList{"--out-dir", dir.path(), "--jobs", jobs});
        ASSERT_EQ(outcome.status, ExitOk) << jobs;
        EXPECT_EQ(outcome.out, alone.out) << jobs;
        EXPECT_TRUE(outcome.err.isEmpty()) << jobs;
        EXPECT_TRUE(filesIn(dir.path()) == expected) << "--jobs " << jobs;
    }

    // A batch that saves nothing fills no records, yet prints the same lines.
    for (const char* jobs : {"1", "2", "16"}) {
        QStringList printOnly = Batch;
        printOnly.removeAll("--ltg");
        const Outcome outcome = runTool(printOnly + QStringList{"--jobs", jobs});
        ASSERT_EQ(outcome.status, ExitOk) << jobs;
        EXPECT_EQ(outcome.out, alone.out) << "--jobs " << jobs;
        EXPECT_TRUE(outcome.err.isEmpty()) << jobs;
    }
}

// The fifth system cannot be saved (a folder holds its name): the four before
// are complete, nothing after it is written and no temporary file is left,
// however far ahead the threads had made systems.
TEST(GenerateBatch, AFileThatCannotBeWrittenStopsTheBatchThere) {
    QTemporaryDir reference;
    ASSERT_EQ(runTool(Batch + QStringList{"--out-dir", reference.path(), "--jobs", "1"}).status,
              ExitOk);
    const std::map<QString, QByteArray> complete = filesIn(reference.path());

    for (const char* blocked : {"system-304.mat", "system-304.ltg"}) {
        for (const char* jobs : {"1", "2", "8"}) {
            SCOPED_TRACE(std::string(blocked) + " --jobs " + jobs);
            QTemporaryDir dir;
            ASSERT_TRUE(QDir(dir.path()).mkdir(blocked));
            const Outcome outcome =
                runTool(Batch + QStringList{"--out-dir", dir.path(), "--jobs", jobs});
            EXPECT_EQ(outcome.status, ExitFileError);
            const QString path = QDir::toNativeSeparators(dir.filePath(blocked));
            EXPECT_TRUE(outcome.err.startsWith("zelvorn-cli generate: Cannot write " + path +
                                               ": Filename refers to a directory\n"))
                << outcome.err.toStdString();
            EXPECT_EQ(outcome.out.count("Hecho en: "), 4);

            std::map<QString, QByteArray> expected;
            for (const auto& [name, bytes] : complete)
                if (name < "system-304")
                    expected[name] = bytes;
            if (QString(blocked).endsWith(".ltg"))
                expected["system-304.mat"] = complete.at("system-304.mat");
            expected[blocked] = "<folder>";
            EXPECT_TRUE(filesIn(dir.path()) == expected);
        }
    }
}

TEST(GenerateBatch, SettingsThatCannotGiveASystemStopAtTheFirstSeed) {
    QTemporaryDir far;
    // --like brings settings the options would refuse.
    ASSERT_EQ(runTool({"generate", "--seed", "1", "--width", "10", "--height", "10", "--out",
                       far.filePath("seed.mat")})
                  .status,
              ExitOk);
    QFile seedFile(far.filePath("seed.mat"));
    ASSERT_TRUE(seedFile.open(QIODevice::ReadWrite));
    seedFile.seek(4);
    seedFile.write(QByteArray::fromHex("001e")); // MinStepsToCPU 30
    seedFile.close();
    QTemporaryDir out;
    const Outcome refused = runTool({"generate", "--like", far.filePath("seed.mat"), "--seed",
                                      "1", "--count", "6", "--jobs", "3", "--out-dir", out.path()});
    EXPECT_EQ(refused.status, ExitCannotGenerate);
    EXPECT_EQ(refused.err.count("zelvorn-cli generate: "), 1) << refused.err.toStdString();
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_TRUE(filesIn(out.path()).empty());
}

TEST(GenerateBatch, JobsIsRefusedOutsideItsRange) {
    for (const char* jobs : {"0", "257", "two"}) {
        const Outcome outcome = runTool({"generate", "--seed", "1", "--jobs", jobs});
        EXPECT_EQ(outcome.status, ExitUsage) << jobs;
        EXPECT_TRUE(outcome.err.contains("--jobs must be a whole number from 1 to 256")) << jobs;
    }
}

} // namespace
} // namespace zelvorn::cli
