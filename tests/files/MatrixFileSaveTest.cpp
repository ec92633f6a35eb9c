/*
 * Checks what saving a matrix does when it succeeds and when it cannot finish. A device of limited
 * capacity shows that a short write is reported with its exact byte count, and files in a
 * temporary folder show that a save replaces the old content completely while a refused grid
 * leaves it as it was.
 */
#include "FailDevice.h"
#include "FileContents.h"
#include "QStringPrinter.h"
#include "files/MatrixFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace zelvorn {
namespace {

using test::contents;
using test::put;

TMatrix smallSystem() {
    TMatrix matrix;
    matrix.Settings.GridWidth = 10;
    matrix.Settings.GridHeight = 10;
    matrix.cell(4, 4).NodeType = ntSAN;
    matrix.cell(4, 4).NodeNumber = 1;
    return matrix;
}

bool contains(const QString& text, const QString& part) {
    return text.contains(part);
}

TEST(MatrixFileSave, WriterReportsADeviceThatFillsUp) {
    // 206 * 101 = 20806 bytes, so the capacities below are 0, 206, 718 and 20805.
    const qint64 full = matrixFileSize(10, 10);
    // Nothing fits; the header fits; a write cut short inside a record; the last byte missing.
    for (qint64 capacity :
         {qint64(0), qint64(MatrixRecordSize), qint64(MatrixRecordSize * 3 + 100), full - 1}) {
        test::FailDevice device(capacity);
        MatrixFileWriter writer;
        EXPECT_FALSE(writer.write(smallSystem(), device)) << capacity;
        // The count must equal the capacity, so the bytes of a record that was cut short are
        // included: 718 is three records and 100 bytes.
        EXPECT_TRUE(contains(writer.errorString(),
                             QStringLiteral("write error after %1 bytes").arg(capacity)))
            << writer.errorString().toStdString();
    }
    // Room for exactly the file is enough, which fixes the boundary from the other side.
    test::FailDevice roomy(full);
    MatrixFileWriter writer;
    EXPECT_TRUE(writer.write(smallSystem(), roomy)) << writer.errorString().toStdString();
    EXPECT_EQ(roomy.written().size(), full);
}

TEST(MatrixFileSave, SaveReplacesAnExistingLongerFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sistema.mat"));
    put(path, QByteArray(matrixFileSize(30, 30), 'x'));

    MatrixFileWriter writer;
    ASSERT_TRUE(writer.write(smallSystem(), path)) << writer.errorString().toStdString();
    const auto read = MatrixFileReader().read(path);
    ASSERT_NE(read, nullptr);
    // The size needs its own check: the reader ignores bytes after the last record, so a tail left
    // from the old 185606 bytes would pass the cell comparison.
    EXPECT_EQ(contents(path).size(), matrixFileSize(10, 10));
    EXPECT_TRUE(read->CellList == smallSystem().CellList);
}

TEST(MatrixFileSave, AGridWithoutRecordsIsRefusedAndThePreviousFileKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sistema.mat"));
    const QByteArray previous = "the previous system";
    put(path, previous);

    TMatrix tooNarrow = smallSystem();
    tooNarrow.Settings.GridWidth = 5;
    MatrixFileWriter writer;
    EXPECT_FALSE(writer.write(tooNarrow, path));
    EXPECT_EQ(writer.errorString(),
              QStringLiteral("Cannot write %1: the grid size 5 x 10 is outside 10 to 99")
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(contents(path), previous);
    // Hidden files are listed too, so that a temporary file left behind by the refused save would
    // be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("sistema.mat")});
    // An empty array is the failure result of encode(). Its message has no path; writing to a path
    // puts "Cannot write" and the file name in front of the same reason.
    EXPECT_TRUE(writer.encode(tooNarrow).isEmpty());
    EXPECT_EQ(writer.errorString(), QStringLiteral("the grid size 5 x 10 is outside 10 to 99"));
}

TEST(MatrixFileSave, AFolderThatDoesNotExistIsNamedInTheError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("no/such/folder/sistema.mat"));
    MatrixFileWriter writer;
    EXPECT_FALSE(writer.write(smallSystem(), path));
    EXPECT_EQ(writer.errorString(), QStringLiteral("Cannot write %1: No such file or directory")
                                        .arg(QDir::toNativeSeparators(path)));
    // The writer must not create the folders of the path to make the save succeed.
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace zelvorn
