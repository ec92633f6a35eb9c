/*
 * Turns export options into a drawing style and saves the map through TSaveFile. write() works out
 * area and style once, and the save callback hands them to the writer of the chosen format.
 */
#include "MapExport.h"

#include "files/SaveFile.h"

namespace zelvorn {

TMapStyle exportStyle(const TMapExportOptions& options, bool raster) {
    TMapStyle style = options.Player ? TMapStyle::player(options.CellSize, options.PlayerCodes)
                                     : TMapStyle::screen(options.CellSize, Qt::black);
    style.RasterGlyphs = raster;
    style.DotPolygonCorners = raster;
    style.LabelNumbers = options.Labels;
    // The players' map gets no ICE marks, even with labels on.
    style.LabelIce = options.Labels && !options.Player;
    return style;
}

bool TMapImageWriter::write(const TMatrix& matrix, const QString& path, TImageFormat format,
                            const TMapExportOptions& options) {
    const QRect area = exportArea(matrix, options);
    const TMapStyle style = exportStyle(options, format == TImageFormat::Png);
    TSaveFile file(path);
    const bool saved = file.save([&](QIODevice& device, QString& reason) {
        bool written = false;
        switch (format) {
        case TImageFormat::Png:
            written = writePng(matrix, style, area, device);
            break;
        case TImageFormat::Svg:
            written = writeSvg(matrix, style, area, device);
            break;
        case TImageFormat::Pdf:
            written = writePdf(matrix, style, area, device);
            break;
        }
        // The writer's message is handed to the file here, because m_error is replaced by the
        // file's own message after the save.
        reason = m_error;
        return written;
    });
    m_error = file.errorString();
    return saved;
}

} // namespace zelvorn
