#include "model/PlayersView.h"
#include "HandMadeMatrix.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zelvorn {
namespace {

// A 10 x 10 system whose every secret the players' view must leave behind.
TMatrix secretSystem() {
    test::HandMadeMatrix made(10, 10);
    made.matrix().Settings = TSettings{10, 10, 7, scRed, 9, false, false};
    TMatrixCell& ds = made.node(4, 6, ntDS, 3);
    ds.ParentType = ntSPU;
    ds.BackDir = dirLeft;
    ds.IceType = 9;
    ds.IceRating = 11;
    ds.SecurityCode = scRed;
    ds.SecurityRating = 8;
    ds.FileCount = 1;
    ds.Message.assign("payroll");
    test::HandMadeMatrix::file(ds, 1, "Ledger", 40, 25);
    made.horizontal(4, 5).SecurityCode = scOrange;
    made.node(4, 4, ntSPU, 2).IceType = 3;
    made.matrix().cell(7, 8).NodeType = ntPending;
    made.node(9, 9, ntCPU, 4).SecurityCode = 7; // only a damaged file brings it
    // A record past the grid's last row, which no reveal may reach.
    made.matrix().CellList[150].NodeType = ntSPU;
    made.matrix().CellList[150].NodeNumber = 5;
    made.matrix().Cursor = {3, 4, 34};
    return made.matrix();
}

TMatrixCell shownCell(int32_t type, int32_t number = 0, int32_t code = scBlue) {
    TMatrixCell cell;
    cell.NodeType = type;
    cell.NodeNumber = number;
    cell.SecurityCode = code;
    return cell;
}

struct TCase {
    std::string Name;
    std::vector<int> Revealed;
    bool ShowCodes = false;
    std::map<int, TMatrixCell> Shown; // every other cell empty
    TCellRange Box;
};

const TCellRange NoBox{10, -1, 10, -1};

class PlayersViewCases : public testing::TestWithParam<TCase> {};

TEST_P(PlayersViewCases, ShowOnlyWhatThePlayersMaySee) {
    const TCase& c = GetParam();
    TRevealSet revealed;
    for (const int index : c.Revealed)
        revealed.setRevealed(index, true);
    const TPlayersView view = playersView(secretSystem(), revealed, {c.ShowCodes});

    TSettings gridOnly;
    gridOnly.GridWidth = 10;
    gridOnly.GridHeight = 10;
    EXPECT_EQ(view.Shown.Settings, gridOnly);
    EXPECT_EQ(view.Shown.Cursor, TCellCursor{});
    for (int index = 0; index < CellCount; ++index) {
        const auto expected = c.Shown.find(index);
        EXPECT_EQ(view.Shown.CellList[index],
                  expected == c.Shown.end() ? TMatrixCell{} : expected->second)
            << "cell " << index;
    }
    EXPECT_EQ(view.Revealed, c.Box);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayersViewCases,
    testing::Values(
        TCase{"NodeWithoutItsCode", {46}, false, {{46, shownCell(ntDS, 3)}}, {4, 4, 6, 6}},
        TCase{"NodeWithItsCode", {46}, true, {{46, shownCell(ntDS, 3, scRed)}}, {4, 4, 6, 6}},
        TCase{"ConnectorKeepsItsTypeAlone",
              {45},
              true,
              {{45, shownCell(ntHorzConnector)}},
              {4, 4, 5, 5}},
        TCase{"HiddenNeighbourStaysEmpty",
              {45, 46},
              false,
              {{45, shownCell(ntHorzConnector)}, {46, shownCell(ntDS, 3)}},
              {4, 4, 5, 6}},
        TCase{"EmptyAndPendingCellsShowNothing", {0, 78}, true, {}, NoBox},
        TCase{"DamagedCodeShownAsItIs", {99}, true, {{99, shownCell(ntCPU, 4, 7)}}, {9, 9, 9, 9}},
        TCase{"BoxSpansCornersApart",
              {44, 99},
              false,
              {{44, shownCell(ntSPU, 2)}, {99, shownCell(ntCPU, 4)}},
              {4, 9, 4, 9}},
        TCase{"NothingPastTheGrid", {150}, true, {}, NoBox},
        TCase{"NothingRevealed", {}, true, {}, NoBox}),
    [](const testing::TestParamInfo<TCase>& info) { return info.param.Name; });

} // namespace
} // namespace zelvorn
