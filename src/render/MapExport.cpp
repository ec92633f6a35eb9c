/*
 * Prepares the style and run overlay of an exported map and saves it to a file. write() works out
 * the area and style, then hands SaveFile a callback that sends the map to the writer for the
 * format. The overlay is optional throughout: a null `run` leaves the area unchanged and draws
 * nothing. drawRunOverlay() and overlaidArea() share the strip's size and font, so the clock lands
 * in the space reserved for it.
 */
#include "MapExport.h"

#include "RunMarkRenderer.h"
#include "files/SaveFile.h"
#include "reports/RunPhrases.h"

#include <QPainter>

#include <algorithm>

namespace zelvorn {

MapStyle exportStyle(const MapExportOptions& options, bool raster) {
    MapStyle style = options.Player ? MapStyle::player(options.CellSize, options.PlayerCodes)
                                    : MapStyle::screen(options.CellSize, Qt::black);
    style.RasterGlyphs = raster;
    style.DotPolygonCorners = raster;
    style.LabelNumbers = options.Labels;
    // Ice labels stay off in a player's export even when labels are asked for.
    style.LabelIce = options.Labels && !options.Player;
    return style;
}

RunOverlay playersOverlay(const TPlayersView& view, TDescriptionLanguage language) {
    RunOverlay overlay;
    overlay.Marks = playersMarks(view);
    if (view.Clock)
        overlay.Clock = alertClockPicture(
            *view.Clock, QString::fromStdString(runWord(TRunWord::Round, language,
                                                        {std::to_string(view.Clock->Round)})));
    return overlay;
}

QRect overlaidArea(const QRect& area, const RunOverlay* run) {
    if (!run || !run->Clock)
        return area;
    const QSize strip = alertClockSize(*run->Clock, alertClockFont());
    // The strip is added upwards, so map coordinates do not shift: a 200 by 100 area at (0, 0)
    // with a 240 by 30 strip becomes 240 by 130 at (0, -30).
    return QRect(area.left(), area.top() - strip.height(), std::max(area.width(), strip.width()),
                 area.height() + strip.height());
}

void drawRunOverlay(QPainter& painter, const TMatrix& matrix, const MapStyle& style,
                    const QRect& area, const RunOverlay* run, const QRect& exposed) {
    if (!run)
        return;
    RunMarkRenderer marks(style.CellSize, style.RasterGlyphs);
    marks.drawMarks(painter, run->Marks, matrix.GridWidth(), matrix.GridHeight(), exposed);
    if (run->Clock) {
        const QRect canvas = overlaidArea(area, run);
        // Filled after the marks and across the whole canvas width, so the band is plain
        // background beside a strip narrower than the map and hides any mark reaching above the
        // area.
        painter.fillRect(QRect(canvas.topLeft(), QSize(canvas.width(), area.top() - canvas.top())),
                         style.Background);
        drawAlertClock(painter, canvas.topLeft(), *run->Clock, alertClockFont());
    }
}

bool MapImageWriter::write(const TMatrix& matrix, const QString& path, ImageFormat format,
                           const MapExportOptions& options, const RunOverlay* run) {
    const QRect area = exportArea(matrix, options);
    const MapStyle style = exportStyle(options, format == ImageFormat::Png);
    SaveFile file(path);
    const bool saved = file.save([&](QIODevice& device) -> TResult<void, QString> {
        bool written = false;
        switch (format) {
        case ImageFormat::Png:
            written = writePng(matrix, style, area, device, 0, run);
            break;
        case ImageFormat::Svg:
            written = writeSvg(matrix, style, area, device, run);
            break;
        case ImageFormat::Pdf:
            written = writePdf(matrix, style, area, device, run);
            break;
        }
        // The writer's reason goes through SaveFile, whose errorString() then replaces m_error
        // below.
        if (!written)
            return failure(m_error);
        return {};
    });
    m_error = file.errorString();
    return saved;
}

} // namespace zelvorn
