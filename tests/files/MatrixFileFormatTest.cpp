/*
 * Pins the binary layout of a matrix file byte by byte and checks that a system which is written
 * and read again comes back equal. The helpers form a chain: record() builds expected bytes from
 * hex runs, write() encodes a TMatrix through a memory buffer, readBack() decodes it, and
 * recordOf() cuts one cell's record out of the result. The first tests compare literal bytes, so
 * an error made alike in writer and reader still shows. Later ones go the round trip or compare
 * with sample files on disk.
 */
#include "files/MatrixFile.h"
#include "model/MatrixGenerator.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zelvorn {
namespace {

// Two hex digits make one byte, so "00 1E" becomes the bytes 0x00 and 0x1E.
QByteArray fromHex(const char* hex) {
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// A 206-byte record: zero except for the given runs of bytes at their offsets.
QByteArray record(const std::vector<std::pair<int, const char*>>& runs) {
    QByteArray record(MatrixRecordSize, '\0');
    for (const auto& [offset, hex] : runs) {
        const QByteArray bytes = fromHex(hex);
        // As many bytes are replaced as the run holds, so the record keeps its 206 bytes and later
        // offsets still fit.
        record.replace(offset, bytes.size(), bytes);
    }
    return record;
}

// The bytes are returned even when the write failed, since EXPECT_TRUE records the failure without
// leaving the function.
QByteArray write(const TMatrix& matrix) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MatrixFileWriter writer;
    EXPECT_TRUE(writer.write(matrix, buffer)) << writer.errorString().toStdString();
    return bytes;
}

std::unique_ptr<TMatrix> readBack(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    MatrixFileReader reader;
    auto matrix = reader.read(buffer);
    // A failed read is recorded here but null is still returned, so callers assert on the pointer
    // before they use it.
    EXPECT_NE(matrix, nullptr) << reader.errorString().toStdString();
    return matrix;
}

QByteArray recordOf(const QByteArray& file, const TMatrix& matrix, int row, int col) {
    // The 1 skips the header record. In a 30 x 30 grid cell (2, 0) has index 60, so its record
    // starts at 206 * 61 = 12566.
    return file.mid(MatrixRecordSize * (1 + matrix.indexOf(row, col)), MatrixRecordSize);
}

TEST(MatrixFileFormat, WritesTheExactRecordBytes) {
    TMatrix matrix; // default settings: 30 x 30
    TMatrixCell& connector = matrix.cell(0, 1);
    connector.NodeType = ntVertConnector;
    connector.NodeNumber = -1;

    TMatrixCell& ds = matrix.cell(2, 0);
    ds.NodeType = ntDS;
    ds.NodeNumber = 3;
    ds.ParentType = ntSPU;
    ds.BackDir = dirUp;
    ds.SpareFlags = {true, false, false, true};
    ds.FileCount = 2;
    ds.FileValue[0] = 150;
    ds.FileValue[1] = -20;
    ds.FileSize[0] = 40;
    ds.FileSize[1] = 7;
    ds.IceType = 12;
    ds.IceRating = 9;
    ds.SecurityRating = 11;
    ds.SecurityCode = scRed;
    ds.Message.assign("Hi");
    // \xF3 is one byte above 0x7F and must reach the file as that byte, not as a two-byte UTF-8
    // sequence.
    ds.FileName[0].assign("Ab\xF3");
    ds.FileName[5].assign("z");

    const QByteArray file = write(matrix);
    ASSERT_EQ(file.size(), 185606);
    // Five 16-bit numbers and a one-byte flag: 30, 30, 15, 0, 4 and true. They are the defaults of
    // TSettings, so changing a default changes these bytes.
    EXPECT_EQ(file.left(MatrixRecordSize), record({{0, "00 1E 00 1E 00 0F 00 00 00 04 01"}}));
    EXPECT_EQ(recordOf(file, matrix, 0, 1), record({{0, "00 07 FF FF"}}));
    // Numbers are big-endian: 150 is 00 96 and -20 is FF EC. File values start at offset 14, sizes
    // at 26, the message at 46 and the names at 110, 16 bytes apart, so name 5 sits at 110 + 5 *
    // 16 = 190. Each text begins with its length byte.
    EXPECT_EQ(recordOf(file, matrix, 2, 0),
              record({{0, "00 04 00 03 00 02 00 01 01 00 00 01 00 02 00 96 FF EC"},
                      {26, "00 28 00 07"},
                      {38, "00 0C 00 09 00 0B 00 03 02 48 69"},
                      {110, "03 41 62 F3"},
                      {190, "01 7A"}}));
    EXPECT_EQ(recordOf(file, matrix, 0, 0), record({}));
    EXPECT_EQ(recordOf(file, matrix, 29, 29), record({}));
}

TEST(MatrixFileFormat, HeaderHoldsTheSettingsWidthFirst) {
    TMatrix matrix;
    matrix.Settings = {.GridWidth = 20,
                       .GridHeight = 10,
                       .MinStepsToCPU = 7,
                       .SystemCode = scOrange,
                       .SystemRating = 12,
                       .LockCode = false,
                       .LockRating = true};
    const QByteArray file = write(matrix);
    EXPECT_EQ(file.left(MatrixRecordSize), record({{0, "00 14 00 0A 00 07 00 02 00 0C 00"}}));
}

TEST(MatrixFileFormat, FileLengthIsOneRecordPerCellAfterTheHeader) {
    for (const auto& [width, height, length] :
         {std::tuple{10, 10, 20806}, {20, 10, 41406}, {30, 30, 185606}, {99, 99, 2019212}}) {
        TMatrix matrix;
        matrix.Settings.GridWidth = width;
        matrix.Settings.GridHeight = height;
        EXPECT_EQ(write(matrix).size(), length) << width << " x " << height;
        EXPECT_EQ(matrixFileSize(width, height), length);
    }
}

TEST(MatrixFileFormat, NumbersKeepTheirLow16BitsAsSignedValues) {
    // One pair for each of the six file values of a cell. 70000 is 65536 + 4464, so 4464 is left;
    // 32768 is 0x8000, which is -32768 as a signed number.
    const std::vector<std::pair<int32_t, int32_t>> written_read = {
        {-1, -1}, {-32768, -32768}, {32767, 32767}, {32768, -32768}, {65535, -1}, {70000, 4464}};
    TMatrix matrix;
    matrix.Settings.GridWidth = 10;
    matrix.Settings.GridHeight = 10;
    for (size_t i = 0; i < written_read.size(); ++i)
        matrix.cell(1, 3).FileValue[i] = written_read[i].first;
    const auto read = readBack(write(matrix));
    ASSERT_NE(read, nullptr);
    for (size_t i = 0; i < written_read.size(); ++i)
        EXPECT_EQ(read->cell(1, 3).FileValue[i], written_read[i].second)
            << "written " << written_read[i].first;
}

// A generated system with every field pushed to what the dialogs allow and beyond.
TMatrix decoratedSystem() {
    TMatrix matrix;
    matrix.Settings = {.GridWidth = 24,
                       .GridHeight = 14,
                       .MinStepsToCPU = 6,
                       .SystemCode = scGreen,
                       .SystemRating = 9,
                       .LockCode = false,
                       .LockRating = false};
    MersenneRandom random(2024);
    MatrixGenerator generator;
    EXPECT_TRUE(generator.run(matrix, random).ok());

    // Decorated after generation, so that the generator cannot overwrite these values. The two
    // cells are the first and last of the grid, at indexes 0 and 13 * 24 + 23 = 335.
    TMatrixCell& first = matrix.cell(0, 0);
    first.NodeType = ntDS;
    first.NodeNumber = 321;
    first.ParentType = ntCPU;
    first.BackDir = dirLeft;
    first.SpareFlags = {false, true, true, false};
    first.FileCount = 6;
    first.FileValue = {-1, -300, 32767, -32768, 0, 12};
    first.FileSize = {-5, 1, 2, 3, 4, 99};
    first.IceType = 18;
    first.IceRating = 13;
    first.SecurityRating = -2;
    first.SecurityCode = 3;
    // 63 characters fill the message field, which is 64 bytes with its length byte.
    std::string message(63, 'm');
    message[0] = '\x80';
    message[62] = '\xF3';
    first.Message.assign(message);
    for (int i = 0; i < FilesPerCell; ++i)
        first.FileName[i].assign(std::string(14, char('a' + i)) + "\xF3");

    TMatrixCell& last = matrix.cell(13, 23);
    last.NodeType = ntPending;
    last.SpareFlags = {true, true, true, true};
    // The literal is split because a hex escape takes in every hex digit that follows: joined,
    // \xA1 would swallow the "Acce" of "Acceso".
    last.Message.assign("\xA1"
                        "Acceso denegado!");
    return matrix;
}

TEST(MatrixFileFormat, RoundTripGivesBackEveryFieldOfEveryCell) {
    const TMatrix original = decoratedSystem();
    // Had assign() cut the name, both sides of the comparison below would hold the same shorter
    // text and the full length would go untested.
    ASSERT_EQ(original.cell(0, 0).FileName[0].length(), 15);

    const auto read = readBack(write(original));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->CellList == original.CellList);
    TSettings expected = original.Settings;
    // The original has the lock off, while the reader leaves it at the default of a new matrix.
    expected.LockRating = TSettings{}.LockRating; // not in the file
    EXPECT_EQ(read->Settings, expected);
    EXPECT_EQ(read->Cursor, TCellCursor{}) << "the cursor is no part of the file";

    // A connector as generation leaves it survives, -1 included.
    bool sawConnector = false;
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 24; ++col)
            if (read->cell(row, col).NodeType == ntVertConnector) {
                EXPECT_EQ(read->cell(row, col).NodeNumber, -1);
                sawConnector = true;
            }
    // Without this the loop would also pass on a system that has no vertical connector.
    EXPECT_TRUE(sawConnector);
}

TEST(MatrixFileFormat, TextPaddingIsZeroAfterAShortText) {
    TMatrix matrix;
    matrix.cell(0, 0).Message.assign(std::string(63, 'x'));
    matrix.cell(0, 0).Message.assign("ab"); // was longer: no trace of it may remain
    matrix.cell(0, 0).FileName[2].assign("n");
    const QByteArray record = recordOf(write(matrix), matrix, 0, 0);
    // The length byte 2, two letters and 61 zeros fill the 64 bytes of the field.
    EXPECT_EQ(record.mid(46, 64), fromHex("02 61 62") + QByteArray(61, '\0'));
    EXPECT_EQ(record.mid(142, 16), fromHex("01 6E") + QByteArray(14, '\0'));
}

struct SampleFile {
    const char* label;
    const char* name;
    TSettings settings;
    uint32_t seed;
};

// The checked-in samples are the generator's output for these settings and seeds.
class MatrixFileSamples : public ::testing::TestWithParam<SampleFile> {};

// The samples tie the files to the generator too: a change in the random sequence or in the
// generation steps fails here even when the file format is untouched.
TEST_P(MatrixFileSamples, ReadAsGeneratedAndWriteBackByteForByte) {
    const SampleFile& sample = GetParam();
    QFile file(QStringLiteral(ZELVORN_TEST_DATA_DIR "/") + sample.name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << sample.name;
    const QByteArray bytes = file.readAll();

    TMatrix generated;
    generated.Settings = sample.settings;
    MersenneRandom random(sample.seed);
    MatrixGenerator generator;
    ASSERT_TRUE(generator.run(generated, random).ok());

    const auto read = readBack(bytes);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->CellList == generated.CellList);
    EXPECT_EQ(write(*read), bytes);
    MatrixFileWriter encoder;
    EXPECT_EQ(encoder.encode(*read), bytes) << "the whole file in one buffer, byte for byte";
}

// GoogleTest takes only letters, digits and underscores in these names, so the label is used and
// not the file name with its dashes and dot.
INSTANTIATE_TEST_SUITE_P(
    Generated, MatrixFileSamples,
    ::testing::Values(
        SampleFile{"Grid10x10", "generated-10x10-seed7.mat", {10, 10, 4, 2, 7, false, false}, 7},
        SampleFile{"Grid20x10", "generated-20x10-seed11.mat", {20, 10, 5, 1, 6, true, false}, 11},
        SampleFile{"Grid30x30", "generated-30x30-seed3.mat", TSettings{}, 3}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace zelvorn
