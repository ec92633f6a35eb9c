/*
 * Turns a shown clock into a plain picture, then measures and paints that picture as a strip.
 * alertClockSize() and drawAlertClock() both take their lengths from layOut(), so the reserved
 * size and the drawing agree only while both use the same font and the same sequence of gaps.
 */
#include "AlertClockStrip.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace zelvorn {

namespace {
struct Layout {
    int Padding;
    int Box; // a segment's side
    int BoxGap;
    int Gap; // between the round, the boxes and the level
    int RoundWidth;
    int LevelWidth;
    int Height;
};

// All lengths follow the font height. At a height of 18, Padding is 6, Box 16, BoxGap 4, Gap 11
// and Height 18 + 2 * 6 = 30.
Layout layOut(const AlertClockPicture& clock, const QFont& font) {
    const QFontMetrics metrics(font);
    Layout layout;
    layout.Padding = std::max(4, metrics.height() / 3);
    layout.Box = std::max(6, metrics.height() - 2);
    // At least 4, so that the outlines of two neighbouring thresholds, each reaching 2 pixels out,
    // do not overlap.
    layout.BoxGap = std::max(4, layout.Box / 4);
    layout.Gap = metrics.height() / 2 + 2;
    layout.RoundWidth = metrics.horizontalAdvance(clock.Round);
    layout.LevelWidth = clock.Level.isEmpty() ? 0 : metrics.horizontalAdvance(clock.Level);
    layout.Height = std::max(metrics.height(), layout.Box) + 2 * layout.Padding;
    return layout;
}

// There is no gap after the last box: 3 segments with Box 16 and BoxGap 4 take 3 * 20 - 4 = 56.
int boxesWidth(const AlertClockPicture& clock, const Layout& layout) {
    return clock.Segments * (layout.Box + layout.BoxGap) - layout.BoxGap;
}
} // namespace

AlertClockPicture alertClockPicture(const TShownClock& clock, const QString& roundText) {
    AlertClockPicture picture;
    picture.Alert = clock.Alert;
    picture.Segments = clock.Clock.Segments;
    int reached = 0;
    for (const TAlertThreshold& threshold : clock.Clock.Thresholds) {
        picture.Thresholds.push_back(threshold.Segment);
        // The highest threshold at or below the alert names the level.
        if (threshold.Segment <= clock.Alert && threshold.Segment >= reached) {
            reached = threshold.Segment;
            picture.Level = QString::fromStdString(threshold.Name);
        }
    }
    picture.Round = roundText;
    return picture;
}

QSize alertClockSize(const AlertClockPicture& clock, const QFont& font) {
    const Layout layout = layOut(clock, font);
    int width = 2 * layout.Padding + layout.RoundWidth + layout.Gap + boxesWidth(clock, layout);
    if (layout.LevelWidth > 0)
        width += layout.Gap + layout.LevelWidth;
    return QSize(width, layout.Height);
}

void drawAlertClock(QPainter& painter, QPoint topLeft, const AlertClockPicture& clock,
                    const QFont& font) {
    const Layout layout = layOut(clock, font);
    const QFontMetrics metrics(font);
    const QSize size = alertClockSize(clock, font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // A one-pixel pen makes drawRect() cover one pixel more than the rectangle each way, hence the
    // size less 1; the boxes below do the same.
    painter.drawRect(QRect(topLeft, size - QSize(1, 1)));
    painter.setFont(font);
    // Centres the text vertically: with Height 30, ascent 14 and descent 4, the baseline is 20
    // below the top, leaving 6 free above and below.
    const int baseline = topLeft.y() + (layout.Height + metrics.ascent() - metrics.descent()) / 2;
    int x = topLeft.x() + layout.Padding;
    painter.drawText(QPoint(x, baseline), clock.Round);
    x += layout.RoundWidth + layout.Gap;
    const int boxTop = topLeft.y() + (layout.Height - layout.Box) / 2;
    for (int segment = 1; segment <= clock.Segments; ++segment) {
        const QRect box(x, boxTop, layout.Box - 1, layout.Box - 1);
        painter.setBrush(segment <= clock.Alert ? Qt::black : Qt::white);
        painter.drawRect(box);
        if (std::find(clock.Thresholds.begin(), clock.Thresholds.end(), segment) !=
            clock.Thresholds.end()) {
            // A second outline around a threshold, on the white either way.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(-2, -2, 2, 2));
        }
        x += layout.Box + layout.BoxGap;
    }
    // x already stands one BoxGap past the last box, so that is taken back before the wider Gap,
    // matching the sum in alertClockSize().
    if (layout.LevelWidth > 0)
        painter.drawText(QPoint(x - layout.BoxGap + layout.Gap, baseline), clock.Level);
    painter.restore();
}

QFont alertClockFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels keeps the strip's font size independent of the device's resolution.
    font.setPixelSize(16);
    return font;
}

} // namespace zelvorn
