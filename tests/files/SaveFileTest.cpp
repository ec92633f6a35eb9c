#include "files/SaveFile.h"
#include "FailDevice.h"
#include "FileContents.h"
#include "FileSizeLimit.h"
#include "QStringPrinter.h"
#include "files/FailureReason.h"
#include "files/LtgExport.h"
#include "files/MatrixFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvorn {
namespace {

using test::contents;
using test::put;

// Both values go into one arg() call, so a "%2" inside the path stays text instead of being
// replaced by the reason.
QString cannotWrite(const QString& path, const char* reason) {
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// The length of a matrix file follows from the grid alone, so a single node is enough: at 99 x 99
// the file passes both the 100000 byte limit and the 64k tmpfs used below.
TMatrix largestSystem() {
    TMatrix matrix;
    matrix.Settings.GridWidth = 99;
    matrix.Settings.GridHeight = 99;
    matrix.cell(0, 0).NodeType = ntSAN;
    matrix.cell(0, 0).NodeNumber = 1;
    return matrix;
}

// Each writer saves a file larger than the size limit. Where the disk refuses
// differs: while the content is still being written (Qt's buffer fills and
// spills), in one write larger than that buffer, or only when the save flushes
// a content that fit in the buffer.
struct FailingSave {
    const char* Name;
    qint64 Limit;
    std::function<QString(const QString& path)> Save; // the error, empty when saved
};

void PrintTo(const FailingSave& c, std::ostream* os) {
    *os << c.Name;
}

class SaveAgainstASizeLimit : public ::testing::TestWithParam<FailingSave> {};

TEST_P(SaveAgainstASizeLimit, NamesTheFileOnceWithTheSystemsReasonAndKeepsThePreviousFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kept"));
    const QByteArray previous = "the previous file";
    put(path, previous);

    QString error;
    {
        test::FileSizeLimit limit(GetParam().Limit);
        ASSERT_TRUE(limit.active());
        error = GetParam().Save(path);
    }
    EXPECT_EQ(error, cannotWrite(path, "File too large"));
    EXPECT_EQ(contents(path), previous);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept"})
        << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Writers, SaveAgainstASizeLimit,
    ::testing::Values(FailingSave{"MatWhileWriting", 100000,
                                  [](const QString& path) {
                                      MatrixFileWriter writer;
                                      writer.write(largestSystem(), path);
                                      return writer.errorString();
                                  }},
                      FailingSave{"LtgAtTheFlush", 40,
                                  [](const QString& path) {
                                      TMatrix matrix;
                                      matrix.cell(0, 0).NodeType = ntSAN;
                                      matrix.cell(0, 0).NodeNumber = 1;
                                      SaveFile file(path);
                                      file.save(ltgText(matrix).Bytes);
                                      return file.errorString();
                                  }},
                      FailingSave{"OneWriteLargerThanTheBuffer", 100000,
                                  [](const QString& path) {
                                      SaveFile file(path);
                                      file.save(QByteArray(300000, 'x'));
                                      return file.errorString();
                                  }},
                      // A writer that ignores what its writes return is caught all the same.
                      FailingSave{"AWriterThatGoesOn", 1000, [](const QString& path) {
                                      SaveFile file(path);
                                      file.save([](QIODevice& device) {
                                          for (int i = 0; i < 100; ++i)
                                              device.write(QByteArray(1000, 'x'));
                                          return true;
                                      });
                                      return file.errorString();
                                  }}));

TEST(SaveFile, WritesTheWholeContentAndReplacesTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.bin"));
    put(path, QByteArray(100000, 'o'));
    const QByteArray content = QByteArray(70000, 'n') + "end";
    SaveFile file(path);
    ASSERT_TRUE(file.save(content)) << file.errorString().toStdString();
    EXPECT_TRUE(file.errorString().isEmpty());
    EXPECT_EQ(contents(path), content);
}

TEST(SaveFile, AFolderThatIsNotThereIsTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("missing/out.bin"));
    SaveFile file(path);
    EXPECT_FALSE(file.save(QByteArray("x")));
    EXPECT_EQ(file.errorString(), cannotWrite(path, "No such file or directory"));
}

// A writer that fails for a reason of its own gives it; where the disk failed
// too, the disk's reason is the one that counts.
TEST(SaveFile, AWritersOwnReasonWhereTheDeviceHasNone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.png"));
    put(path, "old");
    SaveFile file(path);
    EXPECT_FALSE(file.save([](QIODevice& device) -> TResult<void, QString> {
        device.write("partial");
        return failure(QStringLiteral("the colour #123456 is not in the image's palette"));
    }));
    EXPECT_EQ(file.errorString(),
              cannotWrite(path, "the colour #123456 is not in the image's palette"));
    EXPECT_EQ(contents(path), "old");

    const test::FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(file.save([](QIODevice& device) -> TResult<void, QString> {
        if (device.write(QByteArray(300000, 'x')) != 300000)
            return failure(QStringLiteral("the encoder gave up"));
        return {};
    }));
    EXPECT_EQ(file.errorString(), cannotWrite(path, "File too large"));
}

// A full disk needs a small file system of its own: a tmpfs mounted in a private
// mount namespace of a child process, where the machine allows that.
TEST(SaveFile, AFullDiskSaysSo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        const QByteArray folder = QFile::encodeName(dir.path());
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0)
            _exit(77);
        const QString path = dir.filePath(QStringLiteral("full.mat"));
        QFile previous(path);
        if (!previous.open(QIODevice::WriteOnly) || previous.write("old") != 3)
            _exit(2);
        previous.close();
        MatrixFileWriter writer;
        const bool saved = writer.write(largestSystem(), path);
        QByteArray report = writer.errorString().toUtf8();
        if (contents(path) != "old")
            report += " / the previous file was not kept";
        if (write(channel[1], report.constData(), size_t(report.size())) != report.size())
            _exit(2);
        _exit(saved ? 1 : 0);
    }
    close(channel[1]);
    QByteArray report;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no private tmpfs here (needs CAP_SYS_ADMIN)";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saved on a full disk";
    EXPECT_EQ(QString::fromUtf8(report),
              cannotWrite(dir.filePath(QStringLiteral("full.mat")), "No space left on device"));
}

TEST(FailureReason, TheSystemSpeaksOnlyWhereQtDoesNot) {
    test::FailDevice full(0);
    // A device that holds no bytes refuses this one and so has an error text of its own. The
    // silent buffer is never used and keeps Qt's default text.
    full.write("x", 1);
    QBuffer silent;
    struct {
        // A reference, because a QIODevice cannot be copied.
        const QIODevice& device;
        int savedErrno;
        const char* reason;
    } const cases[] = {
        {silent, ENOSPC, "No space left on device"}, // Qt: "Unknown error"
        {silent, EFBIG, "File too large"},
        {silent, 0, "Unknown error"},           // nothing better to say
        {full, EIO, "No space left on device"}, // the device's own text wins
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureReason(c.device, c.savedErrno), c.reason) << c.savedErrno;
}

} // namespace
} // namespace zelvorn
