#include "MapStyle.h"

#include "GlyphGeometry.h"

#include <QFontMetrics>

namespace zelvorn {

namespace {
QPen outlinePen() {
    // One device pixel; flat caps so that a line leaves out its end point.
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}
} // namespace

QFont MapStyle::screenLabelFont(int cellSize) {
    // Liberation Mono fills the small cells best and stays legible at 8 pixels.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Full hinting rounds every advance to whole pixels, so a label of n
    // characters is exactly n times one character wide.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    // The height asked for is the whole character cell, ascent and descent
    // together, where a pixel size is only the em: hinting rounds ascent and
    // descent up on their own, so walk down until the line fits.
    const int cell = labelFontPixelHeight(cellSize);
    for (int pixels = cell; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= cell)
            return font;
    }
    font.setPixelSize(1);
    return font;
}

MapStyle MapStyle::screen(int cellSize, const QColor& windowText) {
    MapStyle style;
    style.CellSize = cellSize;
    style.Pen = outlinePen();
    style.RasterGlyphs = true;
    style.CodeBrushes = {QBrush(QColor(0, 0, 255)), QBrush(QColor(0, 128, 0)),
                         QBrush(QColor(255, 128, 0)), QBrush(QColor(255, 0, 0))};
    style.UnknownCodeBrush = QBrush(QColor(128, 128, 128));
    style.PendingBrush = QBrush(QColor(255, 0, 0));
    style.LabelFont = screenLabelFont(cellSize);
    style.LabelHeight = labelFontPixelHeight(cellSize);
    style.LabelTextColour = windowText;
    return style;
}

MapStyle MapStyle::player(int cellSize, bool codeColours, const QColor& windowText) {
    MapStyle style = screen(cellSize, windowText);
    if (!codeColours) {
        const QBrush grey(QColor(192, 192, 192));
        style.CodeBrushes = {grey, grey, grey, grey};
        style.UnknownCodeBrush = grey;
    }
    style.PendingBrush.reset();
    style.LabelIce = false;
    return style;
}

MapStyle MapStyle::print(int cellSize, const QFont& labelFont, bool nodeNumbers,
                         bool iceInformation) {
    const QColor yellow(255, 255, 0);
    MapStyle style;
    style.CellSize = cellSize;
    style.Pen = outlinePen();
    style.CodeBrushes = {QBrush(yellow, Qt::BDiagPattern), QBrush(yellow, Qt::FDiagPattern),
                         QBrush(yellow, Qt::CrossPattern), QBrush(yellow, Qt::DiagCrossPattern)};
    style.UnknownCodeBrush = QBrush(yellow);
    style.UnknownCodeKeepsPattern = true;
    // The legend is drawn just before the cells and ends with the red hatch.
    style.FirstPattern = Qt::DiagCrossPattern;
    style.PendingBrush.reset();
    style.LabelPendingCells = true;
    style.LabelFont = labelFont;
    style.LabelOpaque = false;
    style.LabelNumbers = nodeNumbers;
    style.LabelIce = iceInformation;
    style.IceMark = QStringLiteral(" PAI");
    return style;
}

} // namespace zelvorn
