/*
 * Derives the file format from a path and the exported region from the matrix. exportCells()
 * chooses the block of cells and exportArea() scales it to map pixels.
 */
#include "MapExportOptions.h"

#include <QFileInfo>

#include <algorithm>

namespace zelvorn {

std::optional<ImageFormat> imageFormatOf(const QString& path) {
    // Only the part after the last dot counts, in any case: "map.v2.PNG" is a PNG, and a name
    // without a dot has no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ImageFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ImageFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ImageFormat::Pdf;
    return std::nullopt;
}

QString imageFormatName(ImageFormat format) {
    switch (format) {
    case ImageFormat::Png:
        return QStringLiteral("PNG");
    case ImageFormat::Svg:
        return QStringLiteral("SVG");
    case ImageFormat::Pdf:
        return QStringLiteral("PDF");
    }
    return QString();
}

TCellRange exportCells(const TMatrix& matrix, ExportExtent extent) {
    const TCellRange grid{0, matrix.GridHeight() - 1, 0, matrix.GridWidth() - 1};
    if (extent == ExportExtent::Grid)
        return grid;
    // Starts inverted, so the first node found sets all four bounds, and a map without nodes stays
    // empty and falls back to the whole grid.
    TCellRange used{matrix.GridHeight(), -1, matrix.GridWidth(), -1};
    for (int row = 0; row < matrix.GridHeight(); ++row) {
        for (int col = 0; col < matrix.GridWidth(); ++col) {
            if (matrix.cell(row, col).NodeType == ntEmpty)
                continue;
            used.FirstRow = std::min(used.FirstRow, row);
            used.LastRow = std::max(used.LastRow, row);
            used.FirstCol = std::min(used.FirstCol, col);
            used.LastCol = std::max(used.LastCol, col);
        }
    }
    if (used.isEmpty())
        return grid;
    // Adds a margin of one cell, which may lie outside the grid: nodes in rows 2 to 5 and columns
    // 0 to 3 give rows 1 to 6 and columns -1 to 4.
    return {used.FirstRow - 1, used.LastRow + 1, used.FirstCol - 1, used.LastCol + 1};
}

QRect exportArea(const TMatrix& matrix, const MapExportOptions& options) {
    const TCellRange cells = exportCells(matrix, options.Extent);
    const int s = options.CellSize;
    // Both ends are inclusive, hence the + 1. Rows 1 to 6 and columns -1 to 4 at cell size 20 give
    // a 120 by 120 area at (-20, 20), so the origin can be negative.
    return QRect(cells.FirstCol * s, cells.FirstRow * s, (cells.LastCol - cells.FirstCol + 1) * s,
                 (cells.LastRow - cells.FirstRow + 1) * s);
}

} // namespace zelvorn
