/*
 * Feeds damaged and unusual matrix files to the reader and checks that each is refused with its
 * reason or read by fixed rules. Each table case edits a fresh copy of one valid 10 x 10 file,
 * which then goes through both ways of reading: one returns a new matrix, the other fills a matrix
 * the caller holds. The two must agree on the error and on the cells, and a refused read must
 * leave the held matrix unchanged. Separate tests cover reading by path and a device that is not
 * open.
 */
#include "files/MatrixFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zelvorn {
namespace {

constexpr int FirstCell = MatrixRecordSize; // offset of the record of cell (0, 0)
// Counted from the start of a cell record and pointing at the length byte; the text itself starts
// at 47.
constexpr int MessageOffset = 46;

// A 10 x 10 system with a message in its first cell and a last file name in its last.
TMatrix smallSystem() {
    // With 100 cells the file is 206 * 101 = 20806 bytes. Cell (9, 9) has the last record and name
    // 5 is its last field, so that name takes the final 16 bytes of the file.
    TMatrix matrix;
    matrix.Settings.GridWidth = 10;
    matrix.Settings.GridHeight = 10;
    matrix.cell(0, 0).NodeType = ntDS;
    matrix.cell(0, 0).Message.assign("mensaje");
    matrix.cell(9, 9).FileName[5].assign("datos");
    matrix.cell(0, 1).NodeType = ntHorzConnector;
    matrix.cell(0, 1).NodeNumber = -1;
    return matrix;
}

QByteArray smallFile() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MatrixFileWriter().write(smallSystem(), buffer);
    return bytes;
}

// Stores the high byte first, as the format does: 500 is 0x01F4 and becomes 01 F4. Negative
// numbers are passed as their 16-bit pattern, so -1 is 0xFFFF.
void setNumber(QByteArray& file, int offset, uint16_t value) {
    file[offset] = char(value >> 8);
    file[offset + 1] = char(value & 0xFF);
}

// One row of the table. The error is matched as a part of the reader's message, so it may leave
// out the words around it.
struct ReaderCase {
    const char* name;
    std::function<void(QByteArray&)> damage;
    // Empty when the file must be accepted; then `check` looks at what was read.
    std::string error;
    // A case with an empty error must set this, because calling an empty std::function throws.
    // Refused cases return before it is called.
    std::function<void(const TMatrix&)> check = {};
};

// GoogleTest finds this through the namespace of ReaderCase and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class MatrixFileReaderInput : public ::testing::TestWithParam<ReaderCase> {};

// A system already in memory: every record in use, inside the grid and out,
// the ratings lock off and the cursor somewhere in the middle.
TMatrix heldSystem() {
    TMatrix matrix;
    matrix.Settings = {.GridWidth = 99,
                       .GridHeight = 99,
                       .MinStepsToCPU = 20,
                       .SystemCode = 3,
                       .SystemRating = 11,
                       .LockCode = false,
                       .LockRating = false};
    // Each record gets its own number, so a record that was moved, cleared or overwritten by a
    // refused read shows up in the comparison. After a good 10 x 10 read, what stood from index
    // 100 on must be gone.
    for (int index = 0; index < CellCount; ++index) {
        matrix.CellList[index].NodeType = ntSM;
        matrix.CellList[index].NodeNumber = index + 1;
        matrix.CellList[index].Message.assign("viejo");
    }
    // The index agrees with row and column: 3 * 99 + 4 = 301.
    matrix.Cursor = {.CurRow = 3, .CurCol = 4, .CurIndex = 301};
    return matrix;
}

TEST_P(MatrixFileReaderInput, IsRefusedWithItsReasonOrReadAsTheFormatSays) {
    const ReaderCase& c = GetParam();
    QByteArray bytes = smallFile();
    c.damage(bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MatrixFileReader reader;
    const auto matrix = reader.read(buffer);

    // The same bytes into a system the caller holds: refused, it stays as it
    // was; read, it becomes the new matrix but for the ratings lock and the cursor.
    TMatrix held = heldSystem();
    QBuffer again(&bytes);
    again.open(QIODevice::ReadOnly);
    MatrixFileReader heldReader;
    const bool loaded = heldReader.read(again, held);
    // Holds for accepted files as well, where both readers must report the same text.
    EXPECT_EQ(heldReader.errorString(), reader.errorString());

    if (!c.error.empty()) {
        EXPECT_EQ(matrix, nullptr);
        EXPECT_NE(reader.errorString().toStdString().find(c.error), std::string::npos)
            << "error: " << reader.errorString().toStdString();
        EXPECT_FALSE(loaded);
        // Built anew instead of copied from held, so the comparison does not depend on how a
        // TMatrix is copied.
        const TMatrix untouched = heldSystem();
        EXPECT_TRUE(held.CellList == untouched.CellList);
        EXPECT_TRUE(held.Settings == untouched.Settings);
        EXPECT_TRUE(held.Cursor == untouched.Cursor);
        return;
    }
    ASSERT_NE(matrix, nullptr) << reader.errorString().toStdString();
    c.check(*matrix);
    ASSERT_TRUE(loaded);
    // The new matrix has the default, true, while the held one keeps the false it had. Setting it
    // to true afterwards lets the settings be compared as a whole.
    EXPECT_TRUE(matrix->Settings.LockRating);
    EXPECT_FALSE(held.Settings.LockRating);
    held.Settings.LockRating = true;
    EXPECT_TRUE(held.CellList == matrix->CellList);
    EXPECT_TRUE(held.Settings == matrix->Settings);
    // Like the ratings lock, the cursor is no part of the file.
    EXPECT_TRUE(held.Cursor == heldSystem().Cursor);
}

// Truncation is counted in whole cell records: 206 * 4 + 100 = 924 bytes, less the 206 of the
// header, leave 718, which is 3 records and a part. With the height raised to 11 the header asks
// for 20 * 11 / 2 = 110 cells while the file still has 100.
INSTANTIATE_TEST_SUITE_P(
    Table, MatrixFileReaderInput,
    ::testing::Values(
        ReaderCase{"Empty", [](QByteArray& f) { f.clear(); },
                   "shorter than a header record: 0 of 206 bytes"},
        ReaderCase{"TooShortForHeader", [](QByteArray& f) { f.truncate(205); },
                   "shorter than a header record: 205 of 206 bytes"},
        ReaderCase{"Width9", [](QByteArray& f) { setNumber(f, 0, 9); },
                   "width 9 is outside 10 to 99"},
        ReaderCase{"Width100", [](QByteArray& f) { setNumber(f, 0, 100); },
                   "width 100 is outside 10 to 99"},
        ReaderCase{"WidthNegative", [](QByteArray& f) { setNumber(f, 0, 0xFFFF); },
                   "width -1 is outside 10 to 99"},
        ReaderCase{"Height0", [](QByteArray& f) { setNumber(f, 2, 0); },
                   "height 0 is outside 10 to 99"},
        ReaderCase{"HeaderOnly", [](QByteArray& f) { f.truncate(MatrixRecordSize); },
                   "truncated: 0 of 100 cells"},
        ReaderCase{"TruncatedInsideARecord",
                   [](QByteArray& f) { f.truncate(MatrixRecordSize * 4 + 100); },
                   "truncated: 3 of 100 cells"},
        ReaderCase{"LastByteMissing", [](QByteArray& f) { f.chop(1); },
                   "truncated: 99 of 100 cells"},
        ReaderCase{"HeightGrownPastTheRecords", [](QByteArray& f) { setNumber(f, 2, 11); },
                   "truncated: 100 of 110 cells"},
        ReaderCase{"MessageLength200",
                   [](QByteArray& f) { f[FirstCell + MessageOffset] = char(200); }, "",
                   [](const TMatrix& m) {
                       // A length of 200 is cut to the 63 bytes the field has. The zeros behind
                       // the text then count as text, hence the explicit size 8, without which the
                       // view would stop before the zero.
                       const std::string_view message = m.cell(0, 0).Message.view();
                       EXPECT_EQ(message.size(), 63u);
                       EXPECT_EQ(message.substr(0, 8), std::string_view("mensaje\0", 8));
                   }},
        ReaderCase{"LastFileNameLength200",
                   // The field ends the file: reading on would run past the data.
                   [](QByteArray& f) { f[f.size() - 16] = char(200); }, "",
                   [](const TMatrix& m) {
                       // Cut to 15: the five letters and ten bytes of padding.
                       EXPECT_EQ(m.cell(9, 9).FileName[5].view(),
                                 std::string_view("datos\0\0\0\0\0\0\0\0\0\0", 15));
                   }},
        ReaderCase{"TrailingJunkIgnored", [](QByteArray& f) { f.append(500, '\xAB'); }, "",
                   [](const TMatrix& m) { EXPECT_TRUE(m.CellList == smallSystem().CellList); }},
        ReaderCase{"FlagBytesOtherThanOneAreFalse",
                   [](QByteArray& f) {
                       // Only the value 1 reads as true. LockCode was 1 in the valid file, so
                       // false here shows that the 2 was read and turned down.
                       f[10] = 2;            // LockCode
                       f[FirstCell + 8] = 1; // SpareFlags[0]
                       f[FirstCell + 9] = 2; // SpareFlags[1]
                       f[FirstCell + 10] = char(0xFF);
                   },
                   "",
                   [](const TMatrix& m) {
                       EXPECT_FALSE(m.Settings.LockCode);
                       EXPECT_EQ(m.cell(0, 0).SpareFlags, (std::array{true, false, false, false}));
                   }},
        ReaderCase{"OutOfRangeValuesKept",
                   [](QByteArray& f) {
                       // Of the header numbers only width and height are checked against a range.
                       // Others come through as they stand, and 0xFFF9 is 65529 - 65536 = -7.
                       setNumber(f, 4, 500);             // MinStepsToCPU
                       setNumber(f, 6, 0xFFF9);          // SystemCode -7
                       setNumber(f, FirstCell, 1234);    // NodeType
                       setNumber(f, FirstCell + 38, 77); // IceType
                   },
                   "",
                   [](const TMatrix& m) {
                       EXPECT_EQ(m.Settings.MinStepsToCPU, 500);
                       EXPECT_EQ(m.Settings.SystemCode, -7);
                       EXPECT_EQ(m.cell(0, 0).NodeType, 1234);
                       EXPECT_EQ(m.cell(0, 0).IceType, 77);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatrixFileReader, OnlyTheGridIsFilledAndTheCursorIsLeftAlone) {
    const auto matrix = MatrixFileReader().read(
        QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-20x10-seed11.mat"));
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->Cursor, TCellCursor{});
    // The 20 x 10 grid ends at index 199. The assertion stops at the first filled cell instead of
    // reporting each one.
    for (int index = 200; index < CellCount; ++index)
        ASSERT_TRUE(matrix->CellList[index].isEmpty()) << index;
}

TEST(MatrixFileReader, PathErrorsNameTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString truncated = dir.filePath(QStringLiteral("corto.mat"));
    QFile file(truncated);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed before the cases run, so that the buffered bytes are on disk when the
    // reader opens it.
    file.write(smallFile().left(MatrixRecordSize * 4 + 100));
    file.close();

    struct {
        QString path;
        const char* reason;
    } const cases[] = {
        {truncated, "truncated: 3 of 100 cells"},
        {dir.filePath(QStringLiteral("missing.mat")), "Cannot open"},
        {dir.path(), "Cannot open"},
    };
    for (const auto& c : cases) {
        MatrixFileReader reader;
        EXPECT_EQ(reader.read(c.path), nullptr);
        const std::string error = reader.errorString().toStdString();
        // The message shows the path with the platform's own separators, so the expected path is
        // converted before the search.
        EXPECT_NE(error.find(QDir::toNativeSeparators(c.path).toStdString()), std::string::npos)
            << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// The buffer has valid data but open() is never called, so the refusal comes from the state of the
// device and not from its content.
TEST(MatrixFileReader, ADeviceNotOpenForReadingIsRefused) {
    QByteArray bytes = smallFile();
    QBuffer buffer(&bytes);
    MatrixFileReader reader;
    EXPECT_EQ(reader.read(buffer), nullptr);
    EXPECT_FALSE(reader.errorString().isEmpty());
}

} // namespace
} // namespace zelvorn
