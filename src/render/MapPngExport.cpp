#include "MapExport.h"

#include "MapRenderer.h"
#include "PngStripEncoder.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; a program that
// installs no translation, as the tool, keeps them English.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::MapExport)
};

// About a megapixel per strip, in whole cells: a few megabytes of buffer at any
// size, and few enough strips that redrawing the labels hanging across their
// edges costs little.
int defaultStripHeight(int width, int cellSize) {
    constexpr int StripPixels = 1 << 20;
    const int cells = std::max(1, StripPixels / std::max(1, width) / cellSize);
    return cells * cellSize;
}
} // namespace

QList<QRgb> stylePalette(const MapStyle& style) {
    if (style.Antialiased)
        return {};
    QList<QRgb> colours;
    const auto add = [&colours](const QColor& colour) {
        const QRgb rgb = colour.rgb();
        if (!colours.contains(rgb))
            colours << rgb;
    };
    add(style.Background);
    add(style.Pen.color());
    for (const QBrush& brush : style.CodeBrushes)
        add(brush.color());
    add(style.UnknownCodeBrush.color());
    add(style.CpuOuterColour);
    if (style.PendingBrush)
        add(style.PendingBrush->color());
    add(style.LabelTextColour);
    return colours;
}

bool MapImageWriter::writePng(const TMatrix& matrix, const MapStyle& style, const QRect& mapArea,
                              QIODevice& device, int stripHeight, const RunOverlay* run) {
    m_error.clear();
    const QRect area = overlaidArea(mapArea, run);
    if (area.isEmpty()) {
        m_error = Words::tr("the map has no pixels");
        return false;
    }
    if (stripHeight <= 0)
        stripHeight = defaultStripHeight(area.width(), style.CellSize);
    QImage strip(area.width(), std::min(stripHeight, area.height()), QImage::Format_RGB32);
    if (strip.isNull()) {
        m_error = Words::tr("not enough memory for a strip of %1 x %2 pixels")
                      .arg(area.width())
                      .arg(stripHeight);
        return false;
    }
    // Runners' colours and smoothed marks are beyond any palette.
    const bool overlaid = run && !run->isEmpty();
    PngStripEncoder encoder(device, area.size(), overlaid ? QList<QRgb>() : stylePalette(style));
    // One renderer for every strip, so each glyph and label is drawn only once.
    MapRenderer renderer(style);
    for (int top = area.top(); top < area.top() + area.height(); top += strip.height()) {
        const QRect band(area.left(), top, area.width(),
                         std::min(strip.height(), area.top() + area.height() - top));
        QPainter painter(&strip);
        painter.translate(-band.topLeft());
        renderer.ClearMap(painter, band);
        renderer.DrawMatrix(painter, matrix, band);
        if (overlaid)
            drawRunOverlay(painter, matrix, style, mapArea, run, band);
        painter.end();
        if (!encoder.writeStrip(strip, band.height())) {
            m_error = encoder.errorString();
            return false;
        }
    }
    if (!encoder.finish()) {
        m_error = encoder.errorString();
        return false;
    }
    return true;
}

} // namespace zelvorn
