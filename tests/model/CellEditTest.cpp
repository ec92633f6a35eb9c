/*
 * Checks the path between a matrix cell and the texts and indexes of its edit dialog, in both
 * directions. cellEntryFromCell() turns a cell into a TCellEntry, checkFileBox() judges a single
 * box, and storeCellEntry() writes an entry back or refuses it whole, leaving cell and dice
 * untouched. Values are typed in units but stored in hundreds, and ratings are stored one above
 * their list index. Dice are scripted, so each test fixes the rolls a store may use and can tell
 * whether any were drawn.
 */
#include "model/CellEdit.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvorn {
namespace {

using test::ScriptedRandom;

// A fixed locale, so that the results do not depend on the settings of the machine running the
// tests.
const QLocale English(QLocale::English, QLocale::UnitedStates);

// An entry that stores cleanly: every file box holds "0".
TCellEntry plainEntry(int32_t nodeType) {
    TCellEntry entry;
    entry.NodeTypeIndex = nodeType;
    entry.SecurityRatingIndex = 3;
    // The boxes cannot be left empty: an empty one is refused as not a number, and every test that
    // expects a store would fail.
    entry.FileValue.fill(QStringLiteral("0"));
    entry.FileSize.fill(QStringLiteral("0"));
    return entry;
}

// Dice faces for the one IceRating roll of a store.
ScriptedRandom dice(int32_t first, int32_t second) {
    // A successful store draws both faces. Tests that expect a refusal pass an empty
    // ScriptedRandom instead.
    ScriptedRandom random;
    random.pushDie(first);
    random.pushDie(second);
    return random;
}

// The texts typed into one file's two boxes and the numbers expected in the cell. StoredValue is
// in hundreds, StoredSize in the unit typed.
struct StoredFileCase {
    const char* Value;
    const char* Size;
    int32_t StoredValue;
    int32_t StoredSize;
};

class StoredFileNumbers : public ::testing::TestWithParam<StoredFileCase> {};

// Only file 2 varies from row to row; the other boxes keep the "0" of plainEntry().
TEST_P(StoredFileNumbers, ValuesInHundredsAndSizesRoundHalfToEven) {
    const StoredFileCase& c = GetParam();
    TMatrix matrix;
    TCellEntry entry = plainEntry(ntDS);
    entry.FileValue[2] = QString::fromLatin1(c.Value);
    entry.FileSize[2] = QString::fromLatin1(c.Size);
    ScriptedRandom random = dice(1, 1);
    ASSERT_TRUE(storeCellEntry(entry, matrix, 0, random, English).ok());
    EXPECT_EQ(matrix.CellList[0].FileValue[2], c.StoredValue);
    EXPECT_EQ(matrix.CellList[0].FileSize[2], c.StoredSize);
}

// Ties show the rounding: 150 is 1.5 and gives 2, while 250 is 2.5 and also gives 2, the even
// neighbour. The last two rows touch the 16-bit limits: 3276749 is 32767.49 and rounds down to
// 32767, and -3276850 is -32768.5, whose even neighbour -32768 can still be stored.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredFileNumbers,
    ::testing::Values(StoredFileCase{"149", "2.5", 1, 2}, StoredFileCase{"150", "3.5", 2, 4},
                      StoredFileCase{"250", "0.5", 2, 0}, StoredFileCase{"350", "1.5", 4, 2},
                      StoredFileCase{"50", "1000", 0, 1000},
                      StoredFileCase{"1200000", "7", 12000, 7},
                      // Out of the typed ranges only warns; the number is stored.
                      StoredFileCase{"-500", "-3", -5, -3},
                      StoredFileCase{"3276749", "32767", 32767, 32767},
                      StoredFileCase{"-3276850", "-32768", -32768, -32768}));

TEST(StoreCellEntry, ReadsDecimalsInTheUsersLocaleAndInTheCForm) {
    TMatrix matrix;
    TCellEntry entry = plainEntry(ntDS);
    entry.FileSize[0] = QStringLiteral("2,5");
    entry.FileValue[0] = QStringLiteral("1250,5");
    entry.FileSize[1] = QStringLiteral("3.5");
    ScriptedRandom random = dice(1, 1);
    ASSERT_TRUE(
        storeCellEntry(entry, matrix, 0, random, QLocale(QLocale::German, QLocale::Germany)).ok());
    // "2,5" is read as 2.5, and the tie goes to the even 2.
    EXPECT_EQ(matrix.CellList[0].FileSize[0], 2);
    // 1250.5 units are 12.505 hundreds, just past the tie, so the result is 13.
    EXPECT_EQ(matrix.CellList[0].FileValue[0], 13);
    // The point was read as a decimal one, 3.5 rounding to 4. Taken as German digit grouping it
    // would have given 35.
    EXPECT_EQ(matrix.CellList[0].FileSize[1], 4);
}

TEST(StoreCellEntry, WritesEveryControlAndRollsTheIceRating) {
    TMatrix matrix;
    // A reference into the matrix, so the expectations below see what the store wrote.
    TMatrixCell& cell = matrix.CellList[40];
    cell.NodeType = ntDS;
    cell.NodeNumber = 7;
    // This and the next lines give fields outside the entry values of their own, so that a store
    // which reset them would be noticed. The copy in `before` is what they are compared with.
    cell.ParentType = ntSPU;
    cell.BackDir = dirLeft;
    cell.SpareFlags[1] = true;
    cell.FileCount = 3;
    const TMatrixCell before = cell;

    TCellEntry entry = plainEntry(ntSM);
    entry.SecurityCodeIndex = scRed;
    entry.SecurityRatingIndex = 11;
    entry.IceTypeIndex = 18;
    // Text that is too long is cut, not refused: 70 characters become 63 here, and the file name
    // of 16 below becomes 15.
    entry.Message = std::string(70, 'm');
    entry.FileName[5] = "sixteen-chars-xx";
    entry.FileValue[5] = QStringLiteral("1200");
    ScriptedRandom random = dice(4, 6);
    ASSERT_TRUE(storeCellEntry(entry, matrix, 40, random, English).ok());

    EXPECT_EQ(cell.NodeType, ntSM);
    EXPECT_EQ(cell.SecurityCode, scRed);
    // The list index counts from 0 and the rating from 1, so index 11 is stored as 12.
    EXPECT_EQ(cell.SecurityRating, 12);
    EXPECT_EQ(cell.IceType, 18);
    EXPECT_EQ(cell.IceRating, 11);
    // Both faces were used, so the rating came from exactly the roll scripted above.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(cell.Message.view(), std::string(63, 'm'));
    EXPECT_EQ(cell.FileName[5].view(), "sixteen-chars-x");
    EXPECT_EQ(cell.FileValue[5], 12);
    EXPECT_EQ(cell.NodeNumber, 7) << "a node that stays a node keeps its number";
    // Fields the dialog does not show stay as they were.
    EXPECT_EQ(cell.ParentType, before.ParentType);
    EXPECT_EQ(cell.BackDir, before.BackDir);
    EXPECT_EQ(cell.SpareFlags, before.SpareFlags);
    EXPECT_EQ(cell.FileCount, before.FileCount);
}

TEST(StoreCellEntry, NoSelectedRatingStoresZero) {
    TMatrix matrix;
    TCellEntry entry = plainEntry(ntVertConnector);
    // An index of -1 means that nothing is selected. Stored one higher, like any other index, it
    // comes out as 0.
    entry.SecurityRatingIndex = -1;
    ScriptedRandom random = dice(1, 1);
    ASSERT_TRUE(storeCellEntry(entry, matrix, 0, random, English).ok());
    EXPECT_EQ(matrix.CellList[0].SecurityRating, 0);
}

// One bad box: File and Box say where it is, Text what it holds, and Name becomes part of the
// test's name.
struct RefusalCase {
    const char* Name;
    int File;
    TFileBox Box;
    const char* Text;
    TEntryRefusal::Reason Reason;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// A store is all or nothing. The entry differs from the cell in type, message and every file, so
// any write made before the bad box was found would show in the comparison. The row with the bad
// text in file 5 is the strictest, as all earlier files are good.
TEST_P(Refusals, StoreNothingAndNameTheBox) {
    const RefusalCase& c = GetParam();
    TMatrix matrix;
    matrix.CellList[5].NodeType = ntDS;
    matrix.CellList[5].NodeNumber = 3;
    matrix.CellList[5].FileValue[0] = 9;
    // A copy of the whole list, so a write to a neighbouring cell would be caught as well.
    const TCellList before = matrix.CellList;

    // Every other box holds something that would be stored.
    TCellEntry entry = plainEntry(ntCPU);
    entry.Message = "changed";
    entry.FileValue.fill(QStringLiteral("500"));
    entry.FileSize.fill(QStringLiteral("5"));
    (c.Box == TFileBox::Value ? entry.FileValue : entry.FileSize)[c.File] =
        QString::fromLatin1(c.Text);
    ScriptedRandom random; // no draw may be made

    const auto stored = storeCellEntry(entry, matrix, 5, random, English);
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.why().Kind, c.Reason);
    EXPECT_EQ(stored.why().Box, c.Box);
    EXPECT_EQ(stored.why().File, c.File);
    EXPECT_EQ(stored.why().Text, QString::fromLatin1(c.Text));
    EXPECT_TRUE(matrix.CellList == before);
    // The texts must be judged before the dice are rolled; otherwise a refused entry would use up
    // random numbers.
    EXPECT_TRUE(random.asked().empty());
}

// "1e400" is too large for a double and so counts as no number, while 99999999999 is read but does
// not fit 16 bits. 3276750 is 32767.5 hundreds; the tie goes to the even 32768, one past the
// limit, although 3276749 is still stored. Names must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Table, Refusals,
    ::testing::Values(RefusalCase{"LetterInLastSize", 5, TFileBox::Size, "abc",
                                  TEntryRefusal::Reason::NotANumber},
                      RefusalCase{"EmptyValue", 2, TFileBox::Value, "",
                                  TEntryRefusal::Reason::NotANumber},
                      RefusalCase{"OverflowingText", 0, TFileBox::Size, "1e400",
                                  TEntryRefusal::Reason::NotANumber},
                      RefusalCase{"SizeAbove16Bits", 1, TFileBox::Size, "32768",
                                  TEntryRefusal::Reason::NotStorable},
                      RefusalCase{"SizeBelow16Bits", 4, TFileBox::Size, "-32769",
                                  TEntryRefusal::Reason::NotStorable},
                      RefusalCase{"ValueRoundingPast16Bits", 3, TFileBox::Value, "3276750",
                                  TEntryRefusal::Reason::NotStorable},
                      RefusalCase{"HugeSize", 0, TFileBox::Size, "99999999999",
                                  TEntryRefusal::Reason::NotStorable}),
    [](const auto& info) { return std::string(info.param.Name); });

// Three boxes are bad, and they are set out of order on purpose. The value of file 2 is reported,
// so files are taken by rising index, and within a file the value comes before the size.
TEST(StoreCellEntry, ReportsTheFirstBadBoxInStoringOrder) {
    TMatrix matrix;
    TCellEntry entry = plainEntry(ntDS);
    entry.FileValue[3] = QStringLiteral("x");
    entry.FileSize[2] = QStringLiteral("40000");
    entry.FileValue[2] = QStringLiteral("y");
    ScriptedRandom random;
    const auto stored = storeCellEntry(entry, matrix, 0, random, English);
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.why().File, 2);
    EXPECT_EQ(stored.why().Box, TFileBox::Value);
}

// Highest is the largest node number already in use, from which a new number is counted.
struct NumberingCase {
    int32_t OldNumber;
    int32_t NewType;
    int32_t Highest;
    int32_t Expected;
};

class NodeNumbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(NodeNumbering, AfterStore) {
    const NumberingCase& c = GetParam();
    EXPECT_EQ(nodeNumberAfterStore(c.OldNumber, c.NewType, c.Highest), c.Expected);
}

// Three rules are covered. An empty cell or a connector ends up with 0 whatever it had. A node
// keeps a positive number, so 5 stays 5. A cell without one, at 0 or -1, gets the highest plus
// one: 17 leads to 18, and 0 to 1 on a grid with no nodes yet.
INSTANTIATE_TEST_SUITE_P(
    Table, NodeNumbering,
    ::testing::Values(NumberingCase{5, ntEmpty, 9, 0}, NumberingCase{5, ntVertConnector, 9, 0},
                      NumberingCase{-1, ntHorzConnector, 9, 0},
                      NumberingCase{-1, ntVertConnector, 9, 0}, NumberingCase{0, ntEmpty, 9, 0},
                      NumberingCase{-1, ntDS, 17, 18}, NumberingCase{0, ntSAN, 0, 1},
                      NumberingCase{5, ntCPU, 9, 5}, NumberingCase{9, ntIOP, 9, 9}));

TEST(StoreCellEntry, AConnectorTurnedIntoANodeGetsTheNextNumberOfTheGrid) {
    TMatrix matrix;
    matrix.cell(3, 4).NodeNumber = 17;
    matrix.cell(0, 0).NodeNumber = 4;
    // Past the grid: not counted.
    matrix.CellList[matrix.Settings.GridWidth * matrix.Settings.GridHeight].NodeNumber = 50;
    TMatrixCell& connector = matrix.cell(2, 2);
    connector.NodeType = ntVertConnector;
    connector.NodeNumber = -1;
    ScriptedRandom random = dice(1, 1);
    ASSERT_TRUE(
        storeCellEntry(plainEntry(ntDS), matrix, matrix.indexOf(2, 2), random, English).ok());
    EXPECT_EQ(connector.NodeNumber, 18);
}

// The way back from cell to dialog: values are multiplied by 100 and the rating drops by one. A
// file whose value is zero or negative is shown as "0", "0" and no name, even if the cell still
// holds a size or a name for it.
TEST(CellEntryFromCell, ShowsValuesInUnitsAndHidesFilesWithoutValue) {
    TMatrixCell cell;
    cell.NodeType = ntDS;
    cell.SecurityCode = scOrange;
    cell.SecurityRating = 12;
    cell.IceType = 5;
    cell.Message.assign("hello");
    // File 1 has a size and a name but no value, and file 2 has a negative value: both must look
    // empty. File 5 has the smallest value that is shown, 1, which appears as 100.
    cell.FileValue = {12, 0, -5, 0, 0, 1};
    cell.FileSize = {7, 9, 8, 0, 0, 2};
    cell.FileName[0].assign("alpha");
    cell.FileName[1].assign("kept-but-hidden");
    cell.FileName[2].assign("negative");
    cell.FileName[5].assign("z");

    const TCellEntry entry = cellEntryFromCell(cell);
    EXPECT_EQ(entry.NodeTypeIndex, ntDS);
    EXPECT_EQ(entry.SecurityCodeIndex, scOrange);
    EXPECT_EQ(entry.SecurityRatingIndex, 11);
    EXPECT_EQ(entry.IceTypeIndex, 5);
    EXPECT_EQ(entry.Message, "hello");
    const QString values[] = {"1200", "0", "0", "0", "0", "100"};
    const QString sizes[] = {"7", "0", "0", "0", "0", "2"};
    const std::string names[] = {"alpha", "", "", "", "", "z"};
    for (int i = 0; i < FilesPerCell; ++i) {
        EXPECT_EQ(entry.FileValue[i], values[i]) << i;
        EXPECT_EQ(entry.FileSize[i], sizes[i]) << i;
        EXPECT_EQ(entry.FileName[i], names[i]) << i;
    }
}

TEST(CheckFileBox, WarnsOutsideTheTypedRangesBoundsIncluded) {
    // Both bounds belong to the range: 0 to 1200000 for values, 0 to 1000 for sizes. The number is
    // judged as typed, before rounding, since 1000.5 and -0.1 would otherwise round to 1000 and 0
    // and be accepted. OutOfRange is only a warning; StoredFileNumbers shows that such numbers are
    // still stored.
    const struct {
        TFileBox box;
        const char* text;
        TBoxCheck expected;
    } cases[] = {
        {TFileBox::Value, "1200000", TBoxCheck::Accepted},
        {TFileBox::Value, "0", TBoxCheck::Accepted},
        {TFileBox::Value, "1200001", TBoxCheck::OutOfRange},
        {TFileBox::Value, "-1", TBoxCheck::OutOfRange},
        {TFileBox::Value, "abc", TBoxCheck::NotANumber},
        {TFileBox::Size, "1000", TBoxCheck::Accepted},
        {TFileBox::Size, "1000.5", TBoxCheck::OutOfRange},
        {TFileBox::Size, "-0.1", TBoxCheck::OutOfRange},
        {TFileBox::Size, "", TBoxCheck::NotANumber},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkFileBox(c.box, QString::fromLatin1(c.text), English), c.expected) << c.text;
}

} // namespace
} // namespace zelvorn
