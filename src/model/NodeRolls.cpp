#include "NodeRolls.h"

#include "Vocabulary.h"

namespace zelvorn {

namespace {
// Drift of a node code or rating around the system's value, re-rolled every
// `limit`-th node while the lock is off.
int32_t RollDrifting(TRandomSource& random, bool locked, int32_t systemValue, int32_t lowest,
                     int32_t highest, int32_t limit, int32_t& count, int32_t& current) {
    if (locked)
        return systemValue;
    ++count;
    if (count != limit)
        return current;
    count = 0;
    const int32_t d = random.RollDie();
    if (d == 1)
        current = systemValue == lowest ? systemValue : systemValue - 1;
    else if (d == 6)
        current = systemValue == highest ? systemValue : systemValue + 1;
    else
        current = systemValue;
    return current;
}

// Value per size step of a datastore's files, by the value roll and the code.
int32_t FileValueStep(int32_t roll, int32_t code) {
    if (code < scGreen || code > scRed || roll <= 2 || roll >= 12)
        return 0;
    static constexpr int32_t Steps[4][3] = {
        {5, 10, 25},     // 3-4
        {10, 25, 50},    // 5-7
        {50, 100, 500},  // 8-10
        {100, 500, 1000} // 11
    };
    const int band = roll <= 4 ? 0 : roll <= 7 ? 1 : roll <= 10 ? 2 : 3;
    return Steps[band][code - 1];
}

enum class TIceClass { White, Gray, Black };

TIceClass IceClassFor(int32_t code, int32_t s) {
    // Upper bounds of White and Gray for Green, Orange, Red.
    static constexpr int32_t WhiteUpTo[3] = {8, 7, 6};
    static constexpr int32_t GrayUpTo[3] = {11, 10, 10};
    if (s <= WhiteUpTo[code - 1])
        return TIceClass::White;
    if (s <= GrayUpTo[code - 1])
        return TIceClass::Gray;
    return TIceClass::Black;
}
} // namespace

int32_t RollNodeCode(TRandomSource& random, const TSettings& settings, TGenerationState& state) {
    return RollDrifting(random, settings.LockCode, settings.SystemCode, scBlue, scRed,
                        state.CodeStepLimit, state.CodeStepCount, state.CurrentCode);
}

int32_t RollNodeRating(TRandomSource& random, const TSettings& settings,
                       TGenerationState& state) {
    return RollDrifting(random, settings.LockRating, settings.SystemRating, 1, 12,
                        state.RatingStepLimit, state.RatingStepCount, state.CurrentRating);
}

int32_t RollIce(TRandomSource& random, int32_t code, int32_t nodeType) {
    const int32_t d = random.RollDie();
    const int32_t s = random.RollTwoDice();
    // Codes outside Green..Red (Blue, or a damaged file's value) carry no ICE.
    if (code < scGreen || code > scRed || d > code)
        return 0;
    const TIceClass iceClass = IceClassFor(code, s);
    const int32_t t = random.RollTwoDice();
    switch (iceClass) {
    case TIceClass::White:
        if (t <= 4)
            return 1;
        if (t <= 8) {
            if (nodeType == ntDS)
                return random.Coin() ? 4 : 2;
            return 2;
        }
        return 3;
    case TIceClass::Gray: {
        static constexpr int32_t Gray[11] = {6, 7, 8, 9, 10, 11, 12, 13, 13, 14, 15};
        return Gray[t - 2];
    }
    case TIceClass::Black:
        return t <= 4 ? 16 : t <= 8 ? 18 : 17;
    }
    return 0;
}

void RollDataFiles(TRandomSource& random, TMatrixCell& cell) {
    if (cell.SecurityCode == scBlue)
        return;
    const int32_t v = FileValueStep(random.RollTwoDice(), cell.SecurityCode);
    const int32_t n = random.RollDie();
    cell.FileCount = n;
    static constexpr char Names[FilesPerCell][10] = {"Filename1", "Filename2", "Filename3",
                                                     "Filename4", "Filename5", "Filename6"};
    for (int i = 0; i < n; ++i) {
        const int32_t m = random.RollTwoDice();
        cell.FileName[i].assign(Names[i]);
        cell.FileValue[i] = v * m;
        cell.FileSize[i] = 10 * m;
    }
}

} // namespace zelvorn
