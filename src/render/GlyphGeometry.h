#pragma once

namespace zelvorn {

// The derived lengths of the glyphs for one cell side s. Integer division all
// through, so every scale lands on the same pixels every time.
struct GlyphGeometry {
    int s = 0; // cell side
    int h = 0; // half a cell: centre lines, label anchor
    int t = 0; // SAN bar inset from top and bottom
    int a = 0; // outer hexagon: left x of the top and bottom edges
    int b = 0; // outer hexagon: right x of the top and bottom edges
    int c = 0; // inner hexagon: left x of the top and bottom edges
    int d = 0; // inner hexagon: right x of the top and bottom edges
    int e = 0; // inner hexagon: right vertex x, bottom edge y
    int f = 0; // inner hexagon: left vertex x
    int g = 0; // inner hexagon: top edge y

    static constexpr GlyphGeometry forCellSize(int s) {
        GlyphGeometry geometry;
        geometry.s = s;
        geometry.h = s / 2;
        geometry.t = (10 * s) / 30;
        geometry.a = (10 * s) / 43;
        geometry.b = (10 * s) / 13;
        geometry.c = (10 * s) / 35;
        geometry.d = (10 * s) / 14;
        geometry.e = (10 * s) / 11;
        geometry.f = (10 * s) / 72;
        geometry.g = s / 8;
        return geometry;
    }
};

// Pixel height asked of the label font at cell side s (4, 8, 12, 16, 20 at the five scales).
constexpr int labelFontPixelHeight(int cellSize) {
    return (10 * cellSize) / 25;
}

} // namespace zelvorn
