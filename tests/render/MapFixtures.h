/*
 * Shared building blocks for tests that compare drawn maps pixel by pixel. A test puts node()
 * cells into an empty grid, or takes a generated one, and drawOnUntouched() renders it over an
 * image flooded with a sentinel colour. Pixels still in that colour afterwards were left
 * unpainted.
 */
#pragma once

#include "model/Matrix.h"
#include "model/MatrixGenerator.h"
#include "model/RandomSource.h"
#include "render/MapRenderer.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <string>

namespace zelvorn::testing_support {

// A colour no glyph uses: what still shows it was never painted.
inline const QRgb Untouched = qRgb(1, 2, 3);

inline const int Scales[] = {10, 20, 30, 40, 50};

inline TMatrix emptyMatrix(int width = 10, int height = 10) {
    TMatrix matrix;
    matrix.Settings.GridWidth = width;
    matrix.Settings.GridHeight = height;
    return matrix;
}

inline TMatrixCell node(int32_t type, int32_t code, int32_t number = 0, int32_t ice = 0) {
    TMatrixCell cell;
    cell.NodeType = type;
    cell.SecurityCode = code;
    cell.NodeNumber = number;
    cell.IceType = ice;
    return cell;
}

inline TMatrix generatedMatrix(int size, uint32_t seed) {
    TMatrix matrix = emptyMatrix(size, size);
    MersenneRandom random(seed);
    MatrixGenerator generator;
    generator.run(matrix, random);
    return matrix;
}

// RGB32 carries no transparency, so pixel() returns opaque values that compare equal to those from
// qRgb().
inline QImage untouchedImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Untouched);
    return image;
}

// Draws the grid over an unpainted image of cells x cells, without clearing.
inline QImage drawOnUntouched(const TMatrix& matrix, const MapStyle& style, int cells = 4) {
    QImage image = untouchedImage(cells * style.CellSize, cells * style.CellSize);
    QPainter painter(&image);
    MapRenderer renderer(style);
    renderer.DrawMatrix(painter, matrix, image.rect());
    return image;
}

// Turns a colour into text so that a failed comparison prints its channels: qRgb(255, 128, 0)
// becomes "(255,128,0)". Alpha is left out.
inline std::string rgb(QRgb colour) {
    return "(" + std::to_string(qRed(colour)) + "," + std::to_string(qGreen(colour)) + "," +
           std::to_string(qBlue(colour)) + ")";
}

} // namespace zelvorn::testing_support
