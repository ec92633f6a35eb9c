#include "MapExport.h"

#include "files/SaveFile.h"

namespace zelvorn {

MapStyle exportStyle(const MapExportOptions& options, bool raster) {
    MapStyle style = options.Player ? MapStyle::player(options.CellSize, options.PlayerCodes)
                                    : MapStyle::screen(options.CellSize, Qt::black);
    style.RasterGlyphs = raster;
    style.DotPolygonCorners = raster;
    style.LabelNumbers = options.Labels;
    style.LabelIce = options.Labels && !options.Player;
    return style;
}

bool MapImageWriter::write(const TMatrix& matrix, const QString& path, ImageFormat format,
                           const MapExportOptions& options) {
    const QRect area = exportArea(matrix, options);
    const MapStyle style = exportStyle(options, format == ImageFormat::Png);
    SaveFile file(path);
    const bool saved = file.save([&](QIODevice& device) -> TResult<void, QString> {
        bool written = false;
        switch (format) {
        case ImageFormat::Png:
            written = writePng(matrix, style, area, device);
            break;
        case ImageFormat::Svg:
            written = writeSvg(matrix, style, area, device);
            break;
        case ImageFormat::Pdf:
            written = writePdf(matrix, style, area, device);
            break;
        }
        if (!written)
            return failure(m_error);
        return {};
    });
    m_error = file.errorString();
    return saved;
}

} // namespace zelvorn
