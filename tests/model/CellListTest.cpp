/*
 * Pins down the basic rules of the matrix model: default settings, record numbering, access to and
 * clearing of the record list, fixed-length texts, ICE names and number limits. Records are
 * numbered row by row with the grid's width as the stride, so the same row and column mean a
 * different record once the width changes. The list itself keeps its full length whatever the
 * grid's size.
 */
#include "model/Limits.h"
#include "model/Matrix.h"
#include "model/Vocabulary.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zelvorn {
namespace {

TEST(MatrixModel, StartsWithTheDefaultsAndEmptyRecords) {
    TMatrix matrix;
    // In order: width, height, minimal steps to the CPU, system code, system rating, and the two
    // locks.
    EXPECT_EQ(matrix.Settings, (TSettings{30, 30, 15, 0, 4, true, true}));
    for (int i = 0; i < CellCount; ++i)
        ASSERT_TRUE(matrix.CellList[i].isEmpty()) << i;
}

TEST(MatrixModel, CursorAndRecordNumbers) {
    TMatrix matrix;
    matrix.Cursor.CurRow = 2;
    matrix.Cursor.CurCol = 14;
    // Setting the row and column does not move the index, so this call has to follow them. With
    // width 30 the result is 2 * 30 + 14 = 74.
    matrix.UpdateCurIndex();
    EXPECT_EQ(matrix.Cursor.CurIndex, 74);
    matrix.Settings.GridWidth = 99;
    matrix.Settings.GridHeight = 99;
    EXPECT_EQ(matrix.indexOf(98, 98), 9800);
}

TEST(MatrixModel, CheckedAccessRefusesRecordsOutsideTheList) {
    TCellList list;
    EXPECT_NO_THROW(list.at(CellCount - 1));
    EXPECT_THROW(list.at(CellCount), std::out_of_range);
    EXPECT_THROW(list.at(-1), std::out_of_range);
}

TEST(MatrixModel, ClearCellsEmptiesEveryRecordSpareFlagsAndTextsIncluded) {
    TCellList list;
    // The first, a middle and the last record, so that clearing only the default grid's 900
    // records would be noticed.
    for (int i : {0, 4321, CellCount - 1}) {
        list[i].NodeType = ntDS;
        list[i].SpareFlags[2] = true;
        list[i].Message.assign("x");
        list[i].FileName[5].assign("y");
    }
    list.ClearCells();
    for (int i = 0; i < CellCount; ++i)
        ASSERT_TRUE(list[i].isEmpty()) << i;
}

TEST(MatrixModel, FixedTextsAreCutToTheirCapacity) {
    TMatrixCell cell;
    cell.Message.assign(std::string(70, 'm'));
    cell.FileName[0].assign("0123456789abcdefXYZ");
    EXPECT_EQ(cell.Message.view(), std::string(63, 'm'));
    EXPECT_EQ(cell.FileName[0].view(), "0123456789abcde");
    // Compared as a whole object with a fresh text, because view() alone would not show characters
    // left behind the new end.
    cell.FileName[0].assign("ab");
    EXPECT_EQ(cell.FileName[0], TFixedText<15>("ab")) << "shorter text leaves no stale bytes";
}

TEST(MatrixModel, IceNamesAndUnknownCodes) {
    std::string text = "kept";
    // Codes outside 0 to 18 leave the caller's text alone, so these calls must come before the
    // ones that overwrite it.
    IceName(19, text);
    EXPECT_EQ(text, "kept");
    IceName(-1, text);
    EXPECT_EQ(text, "kept");
    IceName(0, text);
    EXPECT_EQ(text, "No");
    IceName(18, text);
    EXPECT_EQ(text, "Black Killer");
    IceName(5, text);
    EXPECT_EQ(text, "Gray Acid");
    IceName(13, text);
    EXPECT_EQ(text, "Gray Trace and Report");
}

// The upper limit is the sum of both sides divided by four and rounded down: 99 + 30 = 129 gives
// 32. The lower limit stays at 4.
TEST(MatrixModel, MinimalStepsReachAQuarterOfTheGridsSides) {
    EXPECT_EQ(minStepsLimits(10, 10), (TLimits{4, 5}));
    EXPECT_EQ(minStepsLimits(30, 30), (TLimits{4, 15}));
    EXPECT_EQ(minStepsLimits(99, 30), (TLimits{4, 32}));
    EXPECT_EQ(minStepsLimits(99, 99), (TLimits{4, 49}));
}

// A typed number may be anything: far outside 32 bits, or between two whole numbers.
TEST(MatrixModel, LimitsHoldForNumbersOfAnyWidth) {
    // Cut to 32 bits this number would be 0 and clamp to 10, so the 99 shows that the full width
    // is compared.
    EXPECT_EQ(GridSizeLimits.clamp(int64_t(1) << 40), 99);
    EXPECT_EQ(GridSizeLimits.clamp(-(int64_t(1) << 40)), 10);
    EXPECT_EQ(GridSizeLimits.clamp(150), 99);
    EXPECT_EQ(GridSizeLimits.clamp(42), 42);
    EXPECT_TRUE(TypedFileValueLimits.allows(1200000.0));
    // Turned into a whole number first, this would become 1200000 and pass. The -0.5 below would
    // likewise pass as 0.
    EXPECT_FALSE(TypedFileValueLimits.allows(1200000.5));
    EXPECT_FALSE(TypedFileSizeLimits.allows(-0.5));
    EXPECT_FALSE(StoredNumberLimits.allows(int64_t(32768)));
    EXPECT_TRUE(StoredNumberLimits.allows(-32768));
    EXPECT_FALSE(SecurityRatingLimits.allows(int64_t(1) << 32 | 5)) << "not cut to 32 bits";
}

} // namespace
} // namespace zelvorn
