/*
 * Checks the one-line text cellDetails gives for a cell, for each kind of cell, for values out of
 * range and for places outside the grid. Each table case may alter the cell at row 4, column 6 of
 * a default matrix and then asks about a position, mostly that same cell. The texts hold
 * characters beyond ASCII, so they are read as UTF-8.
 */
#include "reports/CellDetails.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelvorn {
namespace {

// One row of the table. The column stands before the row, as in the arguments of cellDetails,
// while matrix.cell takes the row first.
struct DetailsCase {
    const char* name;
    std::function<void(TMatrixCell&)> make; // the cell at row 4, column 6
    int32_t col;
    int32_t row;
    const char* shown;
};

void PrintTo(const DetailsCase& c, std::ostream* os) {
    *os << c.name;
}

// Sets the four fields and leaves ICE and files at their defaults. The number comes before the
// code here, the reverse of the node helper in MapFixtures.h.
TMatrixCell& node(TMatrixCell& cell, int32_t type, int32_t number, int32_t code, int32_t rating) {
    cell.NodeType = type;
    cell.NodeNumber = number;
    cell.SecurityCode = code;
    cell.SecurityRating = rating;
    return cell;
}

class Details : public ::testing::TestWithParam<DetailsCase> {};

TEST_P(Details, SayWhatTheCellHolds) {
    const DetailsCase& c = GetParam();
    TMatrix matrix;
    // The Empty case passes nullptr, and calling an empty std::function would throw.
    if (c.make)
        c.make(matrix.cell(4, 6));
    EXPECT_EQ(cellDetails(matrix, c.col, c.row), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, Details,
    ::testing::Values(
        DetailsCase{"DatastoreWithFiles",
                    [](TMatrixCell& cell) {
                        node(cell, ntDS, 12, scOrange, 7);
                        cell.IceType = 9;
                        cell.IceRating = 9;
                        // The values above 0 count as files: 10 + 20 + 15 = 45 hundreds, shown as
                        // 3 files and 4,500 NY.
                        cell.FileValue = {10, 0, 20, -5, 15, 0}; // in hundreds; 0 and below: no file
                    },
                    6, 4, "DS 12 · Orange 7 · Gray Killer 9 · 3 files, 4,500 NY"},
        DetailsCase{"DatastoreWithOneFile",
                    [](TMatrixCell& cell) {
                        node(cell, ntDS, 3, scBlue, 1);
                        // A single file in the sixth place, with the first five at their default,
                        // is still found: 12000 hundreds are 1,200,000 NY, and the text says file,
                        // not files.
                        cell.FileValue[5] = 12000;
                    },
                    6, 4, "DS 3 · Blue 1 · No ICE · 1 file, 1,200,000 NY"},
        DetailsCase{"DatastoreWithoutFiles",
                    [](TMatrixCell& cell) { node(cell, ntDS, 4, scGreen, 2); }, 6, 4,
                    "DS 4 · Green 2 · No ICE · no files"},
        DetailsCase{"CpuWithBlackIce",
                    [](TMatrixCell& cell) {
                        node(cell, ntCPU, 40, scRed, 12);
                        cell.IceType = 18;
                        cell.IceRating = 13;
                    },
                    6, 4, "CPU 40 · Red 12 · Black Killer 13"},
        DetailsCase{"SanNamesNoFiles",
                    [](TMatrixCell& cell) {
                        node(cell, ntSAN, 1, scBlue, 4);
                        cell.FileValue[0] = 5; // kept from a former DS: not shown
                    },
                    6, 4, "SAN 1 · Blue 4 · No ICE"},
        DetailsCase{"Spu", [](TMatrixCell& cell) { node(cell, ntSPU, 2, scGreen, 4); }, 6, 4,
                    "SPU 2 · Green 4 · No ICE"},
        DetailsCase{"Sm", [](TMatrixCell& cell) { node(cell, ntSM, 9, scRed, 3); }, 6, 4,
                    "SM 9 · Red 3 · No ICE"},
        DetailsCase{"Iop",
                    [](TMatrixCell& cell) {
                        node(cell, ntIOP, 10, scOrange, 5);
                        cell.IceType = 1;
                        cell.IceRating = 3;
                    },
                    6, 4, "IOP 10 · Orange 5 · White Access 3"},
        // Values only a damaged file brings.
        DetailsCase{"UnknownCodeAndIce",
                    [](TMatrixCell& cell) {
                        // Code 9 and ICE 25 have no name, so the text shows the raw numbers, each
                        // followed by its rating: 4 for the node, 6 for the ICE.
                        node(cell, ntSM, 5, 9, 4);
                        cell.IceType = 25;
                        cell.IceRating = 6;
                    },
                    6, 4, "SM 5 · Code 9 4 · Unknown ICE 25 6"},
        DetailsCase{"VerticalConnector",
                    [](TMatrixCell& cell) {
                        // The number -1 is set to show that a connector's text leaves it out.
                        cell.NodeType = ntVertConnector;
                        cell.NodeNumber = -1;
                    },
                    6, 4, "Vertical connector"},
        DetailsCase{"HorizontalConnector",
                    [](TMatrixCell& cell) { cell.NodeType = ntHorzConnector; }, 6, 4,
                    "Horizontal connector"},
        DetailsCase{"Pending", [](TMatrixCell& cell) { cell.NodeType = ntPending; }, 6, 4,
                    "Pending cell"},
        DetailsCase{"Empty", nullptr, 6, 4, "Empty cell, row 4, column 6"},
        DetailsCase{"UnknownType", [](TMatrixCell& cell) { cell.NodeType = 42; }, 6, 4, ""},
        DetailsCase{"EmptyBesideANode", [](TMatrixCell& cell) { node(cell, ntSAN, 1, scBlue, 4); },
                    7, 4, "Empty cell, row 4, column 7"}));

// A place outside the grid is no cell, although row * width + column names a
// record: column 30 of row 3 would be the node at the start of row 4.
TEST(Details, SayNothingOutsideTheGrid) {
    TMatrix matrix;
    // With 30 columns, row 3 and column 30 give 3 * 30 + 30 = 120, the index of this node at 4 *
    // 30 + 0. A check of the index alone would describe it.
    node(matrix.cell(4, 0), ntSAN, 1, scBlue, 4);
    node(matrix.cell(29, 29), ntSAN, 1, scBlue, 4);
    EXPECT_EQ(cellDetails(matrix, 0, 4), QStringLiteral("SAN 1 · Blue 4 · No ICE"));
    EXPECT_EQ(cellDetails(matrix, 30, 3), QString());
    EXPECT_EQ(cellDetails(matrix, 29, 30), QString());
    // Here 5 * 30 - 1 = 149 is the index of row 4, column 29, a real but empty cell, so a missing
    // column check would return the text for an empty cell.
    EXPECT_EQ(cellDetails(matrix, -1, 5), QString());
}

} // namespace
} // namespace zelvorn
