#include "MapExport.h"

#include "files/SaveFile.h"

namespace zelvorn {

TMapStyle ExportStyle(const TMapExportOptions& options, bool raster) {
    TMapStyle style = TMapStyle::Screen(options.CellSize, Qt::black);
    style.RasterGlyphs = raster;
    style.DotPolygonCorners = raster;
    style.LabelNumbers = options.Labels;
    style.LabelIce = options.Labels;
    return style;
}

bool ExportMapImage(const TMatrix& matrix, const QString& path, TImageFormat format,
                    const TMapExportOptions& options, QString& error) {
    const QRect area = ExportArea(matrix, options);
    const TMapStyle style = ExportStyle(options, format == TImageFormat::Png);
    return SaveAtomically(
        path,
        [&](QIODevice& device, QString& reason) {
            switch (format) {
            case TImageFormat::Png:
                return WriteMapPng(matrix, style, area, device, reason);
            case TImageFormat::Svg:
                return WriteMapSvg(matrix, style, area, device, reason);
            case TImageFormat::Pdf:
                return WriteMapPdf(matrix, style, area, device, reason);
            }
            return false;
        },
        error);
}

} // namespace zelvorn
