/*
 * Turns dice totals into datastore value steps and ICE codes by table lookup, and writes rolled
 * files into a cell. Nothing here draws: the templates in the header roll the dice and pass the
 * totals in.
 */
#include "NodeRolls.h"

namespace zelvorn {

int32_t fileValueStep(int32_t roll, int32_t code) {
    if (code < scGreen || code > scRed || roll <= 2 || roll >= 12)
        return 0;
    static constexpr int32_t Steps[4][3] = {
        {5, 10, 25},     // 3-4
        {10, 25, 50},    // 5-7
        {50, 100, 500},  // 8-10
        {100, 500, 1000} // 11
    };
    // Roll 9 with code 2 falls in band 2, column 1: a step of 100.
    const int band = roll <= 4 ? 0 : roll <= 7 ? 1 : roll <= 10 ? 2 : 3;
    return Steps[band][code - 1];
}

int32_t iceByRolls(int32_t code, int32_t s, int32_t t) {
    // Upper bounds of White and Gray for Green, Orange, Red.
    static constexpr int32_t WhiteUpTo[3] = {8, 7, 6};
    static constexpr int32_t GrayUpTo[3] = {11, 10, 10};
    // The code is an unchecked index, so RollIce drops other codes first. Code 1 with s = 9 is
    // past White's 8, and t = 7 then picks Gray[5], ICE 11.
    if (s <= WhiteUpTo[code - 1])
        return t <= 4 ? 1 : t <= 8 ? 2 : 3;
    if (s <= GrayUpTo[code - 1]) {
        static constexpr int32_t Gray[11] = {6, 7, 8, 9, 10, 11, 12, 13, 13, 14, 15};
        return Gray[t - 2];
    }
    return t <= 4 ? 16 : t <= 8 ? 18 : 17;
}

void storeDataFiles(const TDataFiles& files, TMatrixCell& cell) {
    static constexpr char Names[FilesPerCell][10] = {"Filename1", "Filename2", "Filename3",
                                                     "Filename4", "Filename5", "Filename6"};
    cell.FileCount = files.Count;
    for (int i = 0; i < files.Count; ++i) {
        const int32_t m = files.Multipliers[size_t(i)];
        cell.FileName[size_t(i)].assign(Names[i]);
        cell.FileValue[size_t(i)] = files.ValueStep * m;
        cell.FileSize[size_t(i)] = 10 * m;
    }
}

} // namespace zelvorn
