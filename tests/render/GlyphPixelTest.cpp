/*
 * Draws a single node on a canvas filled beforehand with a marker colour and reads chosen pixels
 * back, so that ink in the wrong place shows up as well as ink that is missing. A node type and a
 * row of fixed lengths select a list of cell-relative probes; each probe names a kind of ink,
 * which is turned into a colour and compared with the image. Further tests check absolute pixels
 * written as literals, the fill colour for each code, and node types that have no glyph. Labels
 * are switched off wherever their box would cover a pixel under test.
 */
#include "MapFixtures.h"

#include "render/MapStyle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvorn {
namespace {

using namespace testing_support;

// The derived lengths exactly as the drawing table lists them, so that the
// expectations below do not lean on the renderer's own arithmetic.
struct Lengths {
    // Apart from s and h = s / 2, these are offsets from the cell's corner: t is the bar's inset
    // from top and bottom, a and b are the ends of the outer hexagon's flat edges, and c, d, e, f
    // and g place the inner hexagon's corners.
    int s, h, t, a, b, c, d, e, f, g;
};
// Row n belongs to cell size 10 * (n + 1), so the suite's scale index must stay within 0 to 4. In
// each row a + b is s - 1, not s: at cell size 30 that is 6 + 23 = 29.
const Lengths LengthTable[] = {
    {10, 5, 3, 2, 7, 2, 7, 9, 1, 1},        {20, 10, 6, 4, 15, 5, 14, 18, 2, 2},
    {30, 15, 10, 6, 23, 8, 21, 27, 4, 3},   {40, 20, 13, 9, 30, 11, 28, 36, 5, 5},
    {50, 25, 16, 11, 38, 14, 35, 45, 6, 6},
};

enum class InkKind { Untouched, Outline, Fill, CpuOuter, Pending };

struct Probe {
    int Dx, Dy; // from the cell's top-left corner
    InkKind Ink;
};

const QRgb Green = qRgb(0, 128, 0);

QRgb expected(InkKind ink) {
    switch (ink) {
    case InkKind::Untouched:
        // The bare name is the canvas colour; the enumerator of the same name is scoped and needs
        // its qualifier.
        return Untouched;
    case InkKind::Outline:
        return qRgb(0, 0, 0);
    case InkKind::Fill:
        return Green;
    case InkKind::CpuOuter:
        return qRgb(255, 255, 255);
    // Red although the shape test gives the cell scGreen: a pending cell's fill does not come from
    // its code.
    case InkKind::Pending:
        return qRgb(255, 0, 0);
    }
    return 0;
}

// Each list pairs pixels on the shape with pixels just outside it, so a shape that is one pixel
// too large fails as well as one that is too small. Squares, bars and circles end at s - 1, while
// the hexagons and the triangle reach pixel s, one beyond the cell.
std::vector<Probe> probesFor(int32_t type, const Lengths& l) {
    const int s = l.s, h = l.h, t = l.t;
    using I = InkKind;
    switch (type) {
    case ntSAN:
        // The bar covers rows t to s - t - 1. At s = 30, t is 10, so rows 10 and 19 are outline
        // while rows 9 and 20 must stay untouched.
        return {{0, t, I::Outline},
                {s - 1, t, I::Outline},
                {0, s - t - 1, I::Outline},
                {s - 1, s - t - 1, I::Outline},
                {h, t, I::Outline},
                {h, s - t - 1, I::Outline},
                {h, h, I::Fill},
                {1, t + 1, I::Fill},
                {h, t - 1, I::Untouched},
                {h, s - t, I::Untouched},
                {-1, h, I::Untouched},
                {s, h, I::Untouched}};
    case ntDS:
        return {{0, 0, I::Outline},      {s - 1, 0, I::Outline},
                {0, s - 1, I::Outline},  {s - 1, s - 1, I::Outline},
                {h, 0, I::Outline},      {0, h, I::Outline},
                {h, h, I::Fill},         {1, 1, I::Fill},
                {s - 2, s - 2, I::Fill}, {s, h, I::Untouched},
                {h, s, I::Untouched},    {-1, -1, I::Untouched},
                {s, s, I::Untouched}};
    case ntSM:
        // The outline touches the middle of each side and leaves the four corners bare, which
        // tells this shape from the square of ntDS.
        return {{h, 0, I::Outline},       {0, h, I::Outline},       {s - 1, h, I::Outline},
                {h, s - 1, I::Outline},   {h, h, I::Fill},          {0, 0, I::Untouched},
                {s - 1, 0, I::Untouched}, {0, s - 1, I::Untouched}, {s - 1, s - 1, I::Untouched},
                {s, h, I::Untouched},     {h, s, I::Untouched}};
    case ntSPU:
        // The probes at a - 1 and b + 1 pin the ends of the top edge: at s = 10 it runs from x = 2
        // to x = 7, and 1 and 8 stay untouched.
        return {{l.a, 0, I::Outline},
                {l.b, 0, I::Outline},
                {s, h, I::Outline},
                {l.b, s, I::Outline},
                {l.a, s, I::Outline},
                {0, h, I::Outline},
                {h, h, I::Fill},
                {0, 0, I::Untouched},
                {s, 0, I::Untouched},
                {0, s, I::Untouched},
                {s, s, I::Untouched},
                {l.a - 1, 0, I::Untouched},
                {l.b + 1, 0, I::Untouched},
                {s + 1, h, I::Untouched},
                {-1, h, I::Untouched}};
    case ntCPU: {
        std::vector<Probe> probes = {
            {l.a, 0, I::Outline},   {l.b, 0, I::Outline},   {s, h, I::Outline},
            {l.b, s, I::Outline},   {l.a, s, I::Outline},   {0, h, I::Outline},
            {l.c, l.g, I::Outline}, {l.d, l.g, I::Outline}, {l.e, h, I::Outline},
            {l.d, l.e, I::Outline}, {l.c, l.e, I::Outline}, {l.f, h, I::Outline},
            {h, h, I::Fill},        {0, 0, I::Untouched},   {s, s, I::Untouched}};
        // Where the two hexagons leave room between them, the outer one shows white.
        if (l.f >= 2)
            probes.push_back({1, h, I::CpuOuter});
        // At s = 10, g is 1, so row 1 is already the inner hexagon's top edge. From s = 20 on, g
        // is at least 2 and row 1 lies in the gap.
        if (l.g >= 2)
            probes.push_back({h, 1, I::CpuOuter});
        return probes;
    }
    case ntIOP:
        // The fill is probed two thirds of the way down, where the triangle is wide. The
        // multiplication has to come first: 2 * 10 / 3 gives 6, whereas 2 / 3 in integers is 0.
        return {{h, 0, I::Outline},       {s, s, I::Outline},        {0, s, I::Outline},
                {h, s, I::Outline},       {h, (2 * s) / 3, I::Fill}, {0, 0, I::Untouched},
                {s - 1, 0, I::Untouched}, {h, -1, I::Untouched},     {s + 1, s, I::Untouched}};
    case ntVertConnector:
        // The line stops at s - 1, so connectors in stacked cells meet without sharing a pixel,
        // and the columns on both sides show that it is one pixel wide.
        return {{h, 0, I::Outline},      {h, h, I::Outline},    {h, s - 1, I::Outline},
                {h, s, I::Untouched},    {h, -1, I::Untouched}, {h - 1, h, I::Untouched},
                {h + 1, h, I::Untouched}};
    case ntHorzConnector:
        return {{0, h, I::Outline},      {h, h, I::Outline},    {s - 1, h, I::Outline},
                {s, h, I::Untouched},    {-1, h, I::Untouched}, {h, h - 1, I::Untouched},
                {h, h + 1, I::Untouched}};
    case ntPending:
        return {{0, 0, I::Outline},         {s - 1, 0, I::Outline}, {0, s - 1, I::Outline},
                {s - 1, s - 1, I::Outline}, {h, h, I::Pending},     {1, 1, I::Pending},
                {s, h, I::Untouched},       {h, s, I::Untouched}};
    }
    // A type without a case gets no probes, so a type added to the suite's values needs a case
    // here for anything to be checked.
    return {};
}

// Shapes alone: the labels have their own tests.
MapStyle unlabelledScreenStyle(int cellSize) {
    MapStyle style = MapStyle::screen(cellSize);
    // A label hangs from the cell's centre, so its box would cover the fill probe at (h, h).
    style.LabelNumbers = false;
    style.LabelIce = false;
    return style;
}

class GlyphPixels : public ::testing::TestWithParam<std::tuple<int32_t, int>> {};

TEST_P(GlyphPixels, ShapeLiesOnItsCoordinates) {
    const auto [type, scaleIndex] = GetParam();
    const Lengths& lengths = LengthTable[scaleIndex];
    const int s = lengths.s;

    // In row 1, column 1, so that a stray pixel to the left or above shows.
    TMatrix matrix = emptyMatrix();
    matrix.cell(1, 1) = node(type, scGreen, 4, 0);
    const QImage image = drawOnUntouched(matrix, unlabelledScreenStyle(s));

    for (const Probe& probe : probesFor(type, lengths)) {
        // The offset s is the origin of column 1; a probe at Dx = -1 lands on s - 1, which is in
        // column 0 and still inside the image.
        const int x = s + probe.Dx;
        const int y = s + probe.Dy;
        EXPECT_EQ(rgb(image.pixel(x, y)), rgb(expected(probe.Ink)))
            << "type " << type << ", cell size " << s << ", pixel (" << x << ", " << y << ")";
    }
}

// Nine types times five scale indices make 45 tests; Range leaves out its upper bound.
INSTANTIATE_TEST_SUITE_P(AllGlyphsAllScales, GlyphPixels,
                         ::testing::Combine(::testing::Values(ntSAN, ntSPU, ntCPU, ntDS, ntSM,
                                                              ntIOP, ntVertConnector,
                                                              ntHorzConnector, ntPending),
                                            ::testing::Range(0, 5)));

// The worked examples of the drawing rules, as literal pixels.
struct Example {
    const char* Name;
    int32_t Type;
    int cellSize, row, Col;
    // Both lists hold image coordinates, not cell-relative ones. For row 1, column 2 at cell size
    // 20 the cell starts at (40, 20), so the triangle's tip, at h = 10, is (50, 20).
    std::vector<QPoint> Outline;
    std::vector<QPoint> Untouched;
};

TEST(GlyphExamples, LiteralPixels) {
    const std::vector<Example> examples = {
        {"SAN bar (0,3)-(10,7) at scale 1",
         ntSAN,
         10,
         0,
         0,
         {{0, 3}, {9, 3}, {0, 6}, {9, 6}},
         {{0, 2}, {9, 2}, {0, 7}, {9, 7}, {10, 5}}},
        {"DS square (0,0)-(10,10) at scale 1",
         ntDS,
         10,
         0,
         0,
         {{0, 0}, {9, 0}, {0, 9}, {9, 9}},
         {{10, 0}, {0, 10}, {10, 10}}},
        {"CPU hexagons at scale 3",
         ntCPU,
         30,
         0,
         0,
         {{6, 0},
          {23, 0},
          {30, 15},
          {23, 30},
          {6, 30},
          {0, 15},
          {8, 3},
          {21, 3},
          {27, 15},
          {21, 27},
          {8, 27},
          {4, 15}},
         {{5, 0}, {24, 0}, {31, 15}, {0, 0}}},
        {"IOP triangle at scale 2, row 1, column 2",
         ntIOP,
         20,
         1,
         2,
         {{50, 20}, {60, 40}, {40, 40}},
         {{49, 20}, {51, 19}, {39, 40}, {61, 40}}},
        {"vertical connector at scale 5",
         ntVertConnector,
         50,
         0,
         0,
         {{25, 0}, {25, 49}},
         {{25, 50}, {24, 10}, {26, 10}}},
        {"horizontal connector at scale 4",
         ntHorzConnector,
         40,
         0,
         0,
         {{0, 20}, {39, 20}},
         {{40, 20}, {10, 19}, {10, 21}}},
    };
    for (const Example& example : examples) {
        TMatrix matrix = emptyMatrix();
        matrix.cell(example.row, example.Col) = node(example.Type, scOrange, 3, 0);
        const QImage image = drawOnUntouched(matrix, unlabelledScreenStyle(example.cellSize));
        for (const QPoint& point : example.Outline)
            EXPECT_EQ(rgb(image.pixel(point)), rgb(qRgb(0, 0, 0)))
                << example.Name << " at (" << point.x() << ", " << point.y() << ")";
        for (const QPoint& point : example.Untouched)
            EXPECT_EQ(rgb(image.pixel(point)), rgb(Untouched))
                << example.Name << " at (" << point.x() << ", " << point.y() << ")";
    }
}

TEST(GlyphColours, FillFollowsTheSecurityCode) {
    // The codes 5 and -1 lie outside the named ones and must give grey instead of failing or
    // borrowing another colour.
    const struct {
        int32_t code;
        QRgb colour;
    } cases[] = {
        {scBlue, qRgb(0, 0, 255)}, {scGreen, qRgb(0, 128, 0)}, {scOrange, qRgb(255, 128, 0)},
        {scRed, qRgb(255, 0, 0)},  {5, qRgb(128, 128, 128)},   {-1, qRgb(128, 128, 128)},
    };
    for (const int32_t type : {ntSAN, ntSPU, ntCPU, ntDS, ntSM, ntIOP}) {
        for (const auto& c : cases) {
            TMatrix matrix = emptyMatrix();
            matrix.cell(0, 0) = node(type, c.code, 1, 0);
            const QImage image = drawOnUntouched(matrix, unlabelledScreenStyle(40));
            // At cell size 40 this point is inside all six shapes: the bar covers rows 13 to 26,
            // and the CPU's inner hexagon spans columns 5 to 36 at mid-height, so its white rim is
            // not what gets read.
            EXPECT_EQ(rgb(image.pixel(20, 22)), rgb(c.colour))
                << "type " << type << " code " << c.code;
        }
    }
}

TEST(GlyphColours, UnknownNodeTypeDrawsNothing) {
    TMatrix matrix = emptyMatrix();
    matrix.cell(0, 0) = node(9, scRed, 5, 1);
    matrix.cell(0, 1) = node(-3, scRed, 6, 1);
    // Labels stay on here, so the comparison shows that an unknown type gets neither a glyph nor a
    // label, although both nodes carry a number and an ICE value.
    const QImage image = drawOnUntouched(matrix, MapStyle::screen(30));
    EXPECT_EQ(image, untouchedImage(image.width(), image.height()));
}

} // namespace
} // namespace zelvorn
