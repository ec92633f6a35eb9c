#include "ScriptedRandom.h"
#include "model/NodeRolls.h"
#include "model/Vocabulary.h"

#include <gtest/gtest.h>

namespace zelvorn {
namespace {

using test::ScriptedRandom;

// Draws for RollDie and RollTwoDice in face values.
ScriptedRandom faces(std::initializer_list<int32_t> faces) {
    ScriptedRandom random;
    for (int32_t face : faces)
        random.pushDie(face);
    return random;
}

TEST(NodeRolls, LockedCodeAndRatingDrawNothingAndMoveNoCounter) {
    ScriptedRandom random;
    TSettings settings; // both locks on
    settings.SystemCode = 2;
    settings.SystemRating = 7;
    TGenerationState state;
    state.CodeStepLimit = 1;
    state.RatingStepLimit = 10;
    EXPECT_EQ(RollNodeCode(random, settings, state), 2);
    EXPECT_EQ(RollNodeRating(random, settings, state), 7);
    EXPECT_TRUE(random.asked().empty());
    EXPECT_EQ(state.CodeStepCount, 0);
    EXPECT_EQ(state.RatingStepCount, 0);
}

struct DriftCase {
    int32_t SystemValue;
    int32_t Die;
    int32_t Expected;
};

void PrintTo(const DriftCase& c, std::ostream* os) {
    *os << "system" << c.SystemValue << "_die" << c.Die;
}

class CodeDrift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(CodeDrift, RerollsAroundTheSystemCodeAndStaysInsideBlueToRed) {
    const DriftCase& c = GetParam();
    TSettings settings;
    settings.LockCode = false;
    settings.SystemCode = c.SystemValue;
    TGenerationState state;
    state.CodeStepLimit = 2;
    state.CurrentCode = c.SystemValue;
    ScriptedRandom random = faces({c.Die});
    EXPECT_EQ(RollNodeCode(random, settings, state), c.SystemValue) << "first node keeps it";
    EXPECT_EQ(RollNodeCode(random, settings, state), c.Expected);
    EXPECT_EQ(state.CodeStepCount, 0);
    EXPECT_EQ(state.CurrentCode, c.Expected);
    EXPECT_EQ(random.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, CodeDrift,
                         ::testing::Values(DriftCase{0, 1, 0}, DriftCase{2, 1, 1},
                                           DriftCase{2, 3, 2}, DriftCase{2, 6, 3},
                                           DriftCase{3, 6, 3}, DriftCase{1, 5, 1}));

TEST(NodeRolls, RatingDriftKeepsOneAndTwelve) {
    TSettings settings;
    settings.LockRating = false;
    TGenerationState state;
    state.RatingStepLimit = 1;
    for (auto [system, die, expected] :
         {std::tuple{1, 1, 1}, std::tuple{12, 6, 12}, std::tuple{5, 1, 4}, std::tuple{5, 6, 6}}) {
        settings.SystemRating = system;
        ScriptedRandom random = faces({die});
        EXPECT_EQ(RollNodeRating(random, settings, state), expected) << system << "/" << die;
    }
}

TEST(NodeRolls, ZeroStepLimitNeverRerolls) {
    TSettings settings;
    settings.LockCode = false;
    settings.SystemCode = 1;
    TGenerationState state;
    state.CodeStepLimit = 0;
    state.CurrentCode = 1;
    ScriptedRandom random;
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(RollNodeCode(random, settings, state), 1);
    EXPECT_TRUE(random.asked().empty());
}

struct IceCase {
    int32_t Code;
    int32_t NodeType;
    std::vector<int32_t> Faces; // d, s1, s2, then t1, t2 and the coin draw when reached
    int32_t Expected;
};

void PrintTo(const IceCase& c, std::ostream* os) {
    *os << "code" << c.Code << "_type" << c.NodeType << "_gives" << c.Expected;
}

class IceRolls : public ::testing::TestWithParam<IceCase> {};

TEST_P(IceRolls, FollowTheClassAndCodeTables) {
    const IceCase& c = GetParam();
    ScriptedRandom random;
    for (size_t i = 0; i < c.Faces.size(); ++i)
        random.push(c.Faces[i] - 1);
    EXPECT_EQ(RollIce(random, c.Code, c.NodeType), c.Expected);
    EXPECT_EQ(random.remaining(), 0u) << "every scripted draw is used, none more";
}

// faces: die d, two dice for s, two dice for t, then a coin given as 1 (false) or 2 (true).
INSTANTIATE_TEST_SUITE_P(
    Table, IceRolls,
    ::testing::Values(
        IceCase{0, ntSAN, {1, 6, 6}, 0},         // Blue: no ICE, dice drawn all the same
        IceCase{1, ntSAN, {2, 1, 1}, 0},         // Green needs d = 1
        IceCase{3, ntSAN, {4, 1, 1}, 0},         // Red needs d <= 3
        IceCase{1, ntSAN, {1, 4, 4, 1, 1}, 1},   // Green s = 8 White, t = 2 White Access
        IceCase{1, ntSAN, {1, 4, 5, 6, 6}, 15},  // Green s = 9 Gray, t = 12 Trace and Burn
        IceCase{1, ntSAN, {1, 6, 6, 2, 3}, 18},  // Green s = 12 Black, t = 5 Black Killer
        IceCase{2, ntSM, {2, 5, 6, 4, 5}, 17},   // Orange s = 11 Black, t = 9 Black Probe
        IceCase{2, ntSM, {2, 4, 4, 5, 5}, 13},   // Orange s = 8 Gray, t = 10 Trace and Report
        IceCase{3, ntIOP, {3, 3, 4, 1, 1}, 6},   // Red s = 7 Gray, t = 2 Binder
        IceCase{3, ntIOP, {3, 3, 3, 3, 3}, 2},   // Red s = 6 White, t = 6 Barrier, no coin
        IceCase{3, ntDS, {3, 3, 3, 3, 3, 2}, 4}, // on a DS the coin picks Scramble
        IceCase{3, ntDS, {3, 3, 3, 3, 3, 1}, 2}, // or Barrier
        IceCase{3, ntDS, {1, 1, 1, 6, 6}, 3},    // White t = 12 Probe, no coin
        IceCase{7, ntSAN, {1, 1, 1}, 0}));       // a damaged file's code: no ICE

TEST(NodeRolls, DataFilesShareOneValueStep) {
    TMatrixCell cell;
    cell.NodeType = ntDS;
    cell.SecurityCode = scRed;
    // s = 5 (value step 50 for Red), n = 2 files, multipliers 3 and 12.
    ScriptedRandom random = faces({2, 3, 2, 1, 2, 6, 6});
    rollDataFiles(random, cell);
    EXPECT_EQ(cell.FileCount, 2);
    EXPECT_EQ(cell.FileName[0].view(), "Filename1");
    EXPECT_EQ(cell.FileName[1].view(), "Filename2");
    EXPECT_EQ(cell.FileValue[0], 150);
    EXPECT_EQ(cell.FileSize[0], 30);
    EXPECT_EQ(cell.FileValue[1], 600);
    EXPECT_EQ(cell.FileSize[1], 120);
    for (int i = 2; i < FilesPerCell; ++i) {
        EXPECT_EQ(cell.FileValue[i], 0);
        EXPECT_TRUE(cell.FileName[i].empty());
    }
}

TEST(NodeRolls, DataFileValueStepsByRollAndCode) {
    // roll s, code, expected step per multiplier (read back through a multiplier of 2).
    for (auto [s, code, step] : {std::tuple{2, 3, 0}, std::tuple{12, 1, 0}, std::tuple{3, 1, 5},
                                 std::tuple{4, 2, 10}, std::tuple{7, 3, 50},
                                 std::tuple{8, 1, 50}, std::tuple{10, 2, 100},
                                 std::tuple{11, 3, 1000}, std::tuple{11, 2, 500}}) {
        TMatrixCell cell;
        cell.SecurityCode = code;
        const int32_t first = s > 7 ? 6 : s - 1;
        ScriptedRandom random = faces({first, s - first, 1, 1, 1});
        rollDataFiles(random, cell);
        EXPECT_EQ(cell.FileValue[0], 2 * step) << "s " << s << " code " << code;
        EXPECT_EQ(cell.FileSize[0], 20);
    }
}

TEST(NodeRolls, BlueDatastoreGetsNoFilesAndDrawsNothing) {
    TMatrixCell cell;
    cell.SecurityCode = scBlue;
    ScriptedRandom random;
    rollDataFiles(random, cell);
    EXPECT_EQ(cell.FileCount, 0);
    EXPECT_TRUE(random.asked().empty());
}

} // namespace
} // namespace zelvorn
