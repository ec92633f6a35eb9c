#pragma once

#include "model/CellRange.h"
#include "model/Limits.h"
#include "model/Matrix.h"

#include <QRect>
#include <QString>

#include <optional>

namespace zelvorn {

enum class ImageFormat { Png, Svg, Pdf };

// What an exported map shows: the cells in use with one cell of white around
// them, or the whole grid.
enum class ExportExtent { System, Grid };

struct MapExportOptions {
    int CellSize = 30; // pixels per cell; points per cell in a PDF
    ExportExtent Extent = ExportExtent::System;
    bool Labels = true;
    // The players' map (of a playersView): node numbers, never ICE, and the
    // code colours only with PlayerCodes.
    bool Player = false;
    bool PlayerCodes = false;
};

// Vector formats take the five scales; a PNG takes any cell side in this range.
inline constexpr TLimits PngCellSizeLimits{5, 200};

// The format a file name asks for by its extension, whatever its case.
std::optional<ImageFormat> imageFormatOf(const QString& path);
// "PNG", "SVG", "PDF".
QString imageFormatName(ImageFormat format);

// The cells an export covers. With the system's extent that is every cell that is
// not empty plus a margin of one cell, which may lie beyond the grid; an empty grid
// gives the whole grid.
TCellRange exportCells(const TMatrix& matrix, ExportExtent extent);

// The same in map pixels (origin at the top-left corner of cell (0, 0)).
QRect exportArea(const TMatrix& matrix, const MapExportOptions& options);

} // namespace zelvorn
