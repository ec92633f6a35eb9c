/*
 * Turns matrix cells into glyphs and labels on a QPainter. DrawMatrix sets the painter up, works
 * out which cells can touch the exposed area and sends each through drawNode, which puts the glyph
 * down first and the label over it. When the style asks for raster glyphs, both are drawn into
 * cached images and copied from there; otherwise they go straight onto the painter. Metrics, label
 * reach and caches belong to one font resolution and device pixel ratio, so takeMetrics has to see
 * a new device before cells are drawn on it.
 */
#include "MapRenderer.h"

#include "DeviceImage.h"

#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace zelvorn {

namespace {
// Rounds toward minus infinity; exposed areas can start left of or above the map.
int floorDiv(int numerator, int denominator) {
    // Integer division truncates toward zero: -1 / 30 gives 0 with a remainder, corrected to -1,
    // while -30 / 30 is exact and stays -1. The correction holds for positive denominators only.
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

// Guards the index into CodeBrushes; a cell's code can be any 32-bit number.
bool inCodeRange(int32_t code) {
    return code >= 0 && code <= 3;
}
} // namespace

// The style is moved into m_style first, and the later members read it from there, so their
// declaration order in the class matters.
MapRenderer::MapRenderer(MapStyle style)
    : m_style(std::move(style)), m_geometry(GlyphGeometry::forCellSize(m_style.CellSize)),
      m_metrics(m_style.LabelFont), m_lastPattern(m_style.FirstPattern) {
    takeMetrics(m_metrics, 1);
}

void MapRenderer::takeMetrics(const QFontMetrics& metrics, qreal ratio) {
    // An empty alphabet marks the first call, from the constructor, which must measure even though
    // the metrics handed in are the stored ones. Later calls with the same resolution, height and
    // ratio keep the caches.
    if (!m_labelAlphabet.isEmpty() && metrics.fontDpi() == m_metrics.fontDpi() &&
        metrics.height() == m_metrics.height() && ratio == m_ratio)
        return;
    // Labels and glyphs drawn for a device of another resolution would not fit this one.
    if (ratio != m_ratio)
        m_glyphImages.clear();
    // Glyph images hold no text, so a change of font metrics alone leaves them valid; label and
    // character images have to go, and their byte count with them.
    m_ratio = ratio;
    m_labelImages.clear();
    m_labelImageBytes = 0;
    m_characterImages.clear();
    m_metrics = metrics;
    m_labelHeight = m_style.LabelHeight > 0 ? m_style.LabelHeight : m_metrics.height();
    // Measured up from the bottom of the box, so a height fixed by the style still leaves room for
    // descenders: height 12 and descent 3 put the baseline at 9.
    m_baseline = m_labelHeight - m_metrics.descent();

    const QString mark = m_style.LabelIce ? m_style.IceMark : QString();
    const QString digits = QStringLiteral("-0123456789");
    m_labelAlphabet = QStringLiteral("() ") + digits + mark;

    // The longest number is "-2147483648"; try it in every digit so that a
    // proportional face is covered too.
    m_maxLabelWidth = 0;
    for (const QChar digit : digits) {
        const QString number = m_style.LabelNumbers
                                   ? QStringLiteral("(") + QString(11, digit) + QStringLiteral(")")
                                   : QString();
        // With numbers on, each candidate is 11 equal characters in brackets plus the mark; with
        // numbers off only the mark counts. drawLabel and reach rely on no real label being wider.
        m_maxLabelWidth = std::max(m_maxLabelWidth, m_metrics.horizontalAdvance(number + mark));
    }

    // Small hinted faces draw some characters past their advance; a label's ink
    // strays from its box by no more than its characters' ink strays from theirs.
    int overhang = 0;
    int advances = 0;
    m_composeLabels = true;
    for (const QChar character : m_labelAlphabet) {
        const QRect ink = m_metrics.boundingRect(character);
        const int advance = m_metrics.horizontalAdvance(character);
        // The four terms are the ink beyond the left, right, top and bottom of the character's
        // box. Ink is measured from the baseline: with baseline 9 and height 12, a bottom of 3
        // gives 9 + 3 + 1 - 12, one pixel below the box.
        overhang =
            std::max({overhang, -ink.left(), ink.right() + 1 - advance, -m_baseline - ink.top(),
                      m_baseline + ink.bottom() + 1 - m_labelHeight});
        advances += advance;
        // Advances are rounded to whole pixels, so one character alone can hide a fraction: a true
        // 5.25 reads as 5, but four of them read as 21 and not 20, which turns composing off.
        m_composeLabels &= m_metrics.horizontalAdvance(QString(4, character)) == 4 * advance;
    }
    // Drawn at a higher ratio, the face is hinted for more pixels and its ink
    // may stray otherwise.
    if (m_ratio > 1 && m_style.LabelFont.pixelSize() > 0) {
        // Only a font sized in pixels can be scaled this way; pixelSize() is -1 for one sized in
        // points, which skips this step. The stray is found in device pixels and rounded up to
        // logical ones, so 3 at ratio 2 counts as 2.
        QFont deviceFont = m_style.LabelFont;
        deviceFont.setPixelSize(qCeil(m_style.LabelFont.pixelSize() * m_ratio));
        const QFontMetrics device(deviceFont);
        for (const QChar character : m_labelAlphabet) {
            const QRect ink = device.boundingRect(character);
            const int advance = qCeil(m_metrics.horizontalAdvance(character) * m_ratio);
            const int baseline = qCeil(m_baseline * m_ratio);
            const int stray =
                std::max({-ink.left(), ink.right() + 1 - advance, -baseline - ink.top(),
                          baseline + ink.bottom() + 1 - qCeil(m_labelHeight * m_ratio)});
            overhang = std::max(overhang, qCeil(stray / m_ratio));
        }
    }
    m_inkSlack = overhang + 1;
    // Comparing the whole alphabet with the sum of its characters also catches kerning between
    // neighbours, which images set side by side could not reproduce.
    m_composeLabels &= m_metrics.horizontalAdvance(m_labelAlphabet) == advances;
}

void MapRenderer::preparePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, m_style.Antialiased);
    painter.setRenderHint(QPainter::TextAntialiasing, m_style.Antialiased);
    painter.setPen(m_style.Pen);
    painter.setFont(m_style.LabelFont);
    const QPaintDevice* device = painter.device();
    // Must follow setFont, because the painter's metrics are those of its current font on its
    // current device. A change here empties the label caches.
    takeMetrics(painter.fontMetrics(), device ? device->devicePixelRatio() : 1);
}

QImage MapRenderer::deviceImage(QSize logical) const {
    return transparentDeviceImage(logical, m_ratio);
}

void MapRenderer::ClearMap(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, m_style.Background);
}

MapRenderer::Reach MapRenderer::reach() const {
    const int s = m_geometry.s;
    const int h = m_geometry.h;
    // Polygon corners sit on the next cell's first column and row, labels hang
    // from the centre and may be wider than the cell.
    Reach reach{0, s + 1, s + 1};
    if (m_style.LabelNumbers || m_style.LabelIce) {
        // With h 15, a widest label of 81 and slack 2, the label reaches 40 - 15 + 2 = 27 pixels
        // left of the cell and 15 + 41 + 2 = 58 right from its edge. The odd pixel goes to the
        // right, as in labelBox.
        reach.Left = std::max(reach.Left, m_maxLabelWidth / 2 - h + m_inkSlack);
        reach.Right = std::max(reach.Right, h + (m_maxLabelWidth + 1) / 2 + m_inkSlack);
        reach.Down = std::max(reach.Down, h + m_labelHeight + m_inkSlack);
    }
    return reach;
}

QRect MapRenderer::cellReach(int col, int row) const {
    const Reach reach = this->reach();
    const QPoint corner = cellTopLeft(col, row);
    // Right is already counted from the cell's left edge, so the sum of both is the full width.
    // Nothing is added above, since labels start further down the cell than their ink strays up.
    return QRect(corner.x() - reach.Left, corner.y(), reach.Left + reach.Right, reach.Down);
}

TCellRange MapRenderer::cellsReaching(const TMatrix& matrix, const QRect& exposed) const {
    TCellRange range;
    if (exposed.isEmpty())
        return range;
    const int s = m_geometry.s;
    const Reach reach = this->reach();
    const int reachLeft = reach.Left;
    const int reachRight = reach.Right;
    const int reachDown = reach.Down;
    const int left = exposed.left();
    const int top = exposed.top();
    const int rightEnd = exposed.left() + exposed.width();
    const int bottomEnd = exposed.top() + exposed.height();

    // A column counts when its right reach passes the left edge of the area and its left reach
    // starts before the area's end. With s 30, reaches 27 and 58 and exposed pixels 100..199, the
    // first is floorDiv(42, 30) + 1 = 2 and the last floorDiv(226, 30) = 7. An area wholly off the
    // grid yields a first index above the last, so the loops in DrawMatrix do not run.
    range.FirstCol = std::max(0, floorDiv(left - reachRight, s) + 1);
    range.LastCol = std::min(matrix.GridWidth() - 1, floorDiv(rightEnd + reachLeft - 1, s));
    range.FirstRow = std::max(0, floorDiv(top - reachDown, s) + 1);
    range.LastRow = std::min(matrix.GridHeight() - 1, floorDiv(bottomEnd - 1, s));
    return range;
}

void MapRenderer::DrawMatrix(QPainter& painter, const TMatrix& matrix, const QRect& exposed) {
    if (exposed.isEmpty())
        return;
    // Saved because preparePainter and the shapes change hints, pen, font and brush; the caller
    // gets its painter back as it was.
    painter.save();
    preparePainter(painter);
    const TCellRange range = cellsReaching(matrix, exposed);
    // Row-major like a full paint, so that later cells cover earlier labels the same way.
    for (int row = range.FirstRow; row <= range.LastRow; ++row) {
        for (int col = range.FirstCol; col <= range.LastCol; ++col) {
            const TMatrixCell& cell = matrix.cell(row, col);
            // Noted here and not left to the shapes, because a glyph copied from the cache never
            // passes through SetCodeBrush.
            noteCode(cell.SecurityCode);
            drawNode(painter, cell.NodeType, cellTopLeft(col, row), cell.SecurityCode,
                     cell.NodeNumber, cell.IceType, &exposed);
        }
    }
    painter.restore();
}

// Without an area nothing is skipped: glyph and label are drawn whole wherever they fall.
void MapRenderer::drawCell(QPainter& painter, const TMatrixCell& cell, QPoint topLeft) {
    noteCode(cell.SecurityCode);
    drawNode(painter, cell.NodeType, topLeft, cell.SecurityCode, cell.NodeNumber, cell.IceType,
             nullptr);
}

void MapRenderer::noteCode(int32_t code) {
    if (inCodeRange(code))
        m_lastPattern = m_style.CodeBrushes[static_cast<size_t>(code)].style();
}

QBrush MapRenderer::codeBrush(int32_t code) const {
    if (inCodeRange(code))
        return m_style.CodeBrushes[static_cast<size_t>(code)];
    // Code 7 met after code 2 takes the unknown colour in the pattern of code 2's brush; before
    // any known code it takes the style's FirstPattern.
    if (m_style.UnknownCodeKeepsPattern)
        return QBrush(m_style.UnknownCodeBrush.color(), m_lastPattern);
    return m_style.UnknownCodeBrush;
}

void MapRenderer::SetCodeBrush(QPainter& painter, int32_t code) {
    noteCode(code);
    painter.setBrush(codeBrush(code));
}

bool MapRenderer::hasLabel(int32_t nodeType) const {
    return isNode(nodeType) || (nodeType == ntPending && m_style.LabelPendingCells);
}

void MapRenderer::drawNode(QPainter& painter, int32_t nodeType, QPoint topLeft, int32_t code,
                           int32_t number, int32_t ice, const QRect* area) {
    // Glyph and label are tested apart, because a cell can be in range only for a wide label that
    // hangs into the area from outside.
    const GlyphGeometry& g = m_geometry;
    // Corners of polygons fall on the next column and row.
    const bool glyphReaches =
        !area || QRect(topLeft.x(), topLeft.y(), g.s + 1, g.s + 1).intersects(*area);
    if (glyphReaches) {
        if (m_style.RasterGlyphs) {
            if (const QImage* glyph = glyphImage(nodeType, code))
                painter.drawImage(topLeft, *glyph);
        } else {
            drawShape(painter, nodeType, topLeft, code);
        }
    }
    // The box colour is passed along because copying a glyph image leaves the painter's own brush
    // unchanged.
    if (hasLabel(nodeType))
        drawLabel(painter, QPoint(topLeft.x() + g.h, topLeft.y() + g.h), number, ice,
                  codeBrush(code).color(), area);
}

// Returns null for types without a glyph. The pointer leads into the hash and holds only until an
// image is added or the cache is emptied, so the caller copies it at once.
const QImage* MapRenderer::glyphImage(int32_t nodeType, int32_t code) {
    const bool coloured = isNode(nodeType);
    if (!coloured && nodeType != ntVertConnector && nodeType != ntHorzConnector &&
        nodeType != ntPending)
        return nullptr;
    // Connectors and pending cells ignore the code; an empty brush gives each of them one image
    // for all codes.
    const QBrush brush = coloured ? codeBrush(code) : QBrush();
    // Type in bits 40 to 47, pattern from bit 32, colour in the low 32. Colours fixed by the
    // style, such as the outer one of a CPU, need no place in the key, as the style never changes
    // after construction.
    const quint64 key = (quint64(uint8_t(nodeType)) << 40) | (quint64(brush.style()) << 32) |
                        quint64(brush.color().rgba());
    auto found = m_glyphImages.find(key);
    if (found == m_glyphImages.end()) {
        // Drawn whole at the origin, unclipped, and then only ever copied: a glyph
        // gets the same pixels in every paint, whatever part of it is exposed.
        QImage glyph = deviceImage(QSize(m_geometry.s + 1, m_geometry.s + 1));
        QPainter painter(&glyph);
        painter.setRenderHint(QPainter::Antialiasing, m_style.Antialiased);
        QPen pen = m_style.Pen;
        m_fineStrokes = m_ratio > 1;
        if (m_fineStrokes) {
            // A cosmetic pen would stay one device pixel wide; a plain pen of width 1 scales with
            // the image and covers two at ratio 2.
            pen.setCosmetic(false);
            pen.setWidthF(1);
        }
        painter.setPen(pen);
        drawShape(painter, nodeType, QPoint(0, 0), code);
        // Reset before returning, since shapes drawn straight onto a caller's painter use the
        // whole-pixel forms.
        m_fineStrokes = false;
        painter.end();
        found = m_glyphImages.insert(key, glyph);
    }
    return &found.value();
}

void MapRenderer::drawShape(QPainter& painter, int32_t nodeType, QPoint topLeft, int32_t code) {
    const GlyphGeometry& g = m_geometry;
    const int x0 = topLeft.x();
    const int y0 = topLeft.y();
    switch (nodeType) {
    case ntSAN:
        SetCodeBrush(painter, code);
        frameRect(painter, x0, y0 + g.t, x0 + g.s, y0 + g.s - g.t);
        break;
    case ntSPU:
        SetCodeBrush(painter, code);
        outerHexagon(painter, topLeft);
        break;
    case ntCPU:
        // The outer hexagon has a colour of its own but shares the code's pattern; the inner one,
        // filled with the code's brush, must come second to lie on top.
        painter.setBrush(QBrush(m_style.CpuOuterColour, codeBrush(code).style()));
        outerHexagon(painter, topLeft);
        SetCodeBrush(painter, code);
        innerHexagon(painter, topLeft);
        break;
    case ntDS:
        SetCodeBrush(painter, code);
        frameRect(painter, x0, y0, x0 + g.s, y0 + g.s);
        break;
    case ntSM:
        SetCodeBrush(painter, code);
        if (m_fineStrokes)
            painter.drawEllipse(QRectF(x0 + 0.5, y0 + 0.5, g.s - 1, g.s - 1));
        else
            painter.drawEllipse(QRect(x0, y0, g.s - 1, g.s - 1));
        break;
    case ntIOP: {
        SetCodeBrush(painter, code);
        const QPoint triangle[3] = {{x0 + g.h, y0}, {x0 + g.s, y0 + g.s}, {x0, y0 + g.s}};
        drawPolygon(painter, triangle, 3);
        break;
    }
    case ntVertConnector:
        // Ends on the next cell's edge, where the connector below begins, so a chain of them joins
        // up without a gap.
        drawLine(painter, QPoint(x0 + g.h, y0), QPoint(x0 + g.h, y0 + g.s));
        break;
    case ntHorzConnector:
        drawLine(painter, QPoint(x0, y0 + g.h), QPoint(x0 + g.s, y0 + g.h));
        break;
    case ntPending:
        if (m_style.PendingBrush) {
            // Put back afterwards, because DrawNodeLabel reads its box colour from the painter's
            // brush.
            const QBrush kept = painter.brush();
            painter.setBrush(*m_style.PendingBrush);
            frameRect(painter, x0, y0, x0 + g.s, y0 + g.s);
            painter.setBrush(kept);
        }
        break;
    default:
        break;
    }
}

// Number 12 with ice gives "(12)" followed by the mark; ice 0 adds no mark. With both parts
// switched off the text is empty, and drawLabel then draws nothing, not even a box.
QString MapRenderer::labelText(int32_t number, int32_t ice) const {
    QString text;
    if (m_style.LabelNumbers)
        text = QLatin1Char('(') + QString::number(number) + QLatin1Char(')');
    if (m_style.LabelIce && ice != 0)
        text += m_style.IceMark;
    return text;
}

QRect MapRenderer::labelBox(const QString& text, QPoint anchor) const {
    const int width = m_metrics.horizontalAdvance(text);
    return QRect(anchor.x() - width / 2, anchor.y(), width, m_labelHeight);
}

void MapRenderer::DrawNodeLabel(QPainter& painter, QPoint anchor, int32_t number, int32_t ice) {
    drawLabel(painter, anchor, number, ice, painter.brush().color(), nullptr);
}

void MapRenderer::drawLabel(QPainter& painter, QPoint anchor, int32_t number, int32_t ice,
                            const QColor& boxColour, const QRect* area) {
    // Stray ink included; without an area everything is drawn.
    const auto reaches = [this, area](const QRect& box) {
        // The slack is added on every side, so a label whose box just misses the area is still
        // drawn when its ink could enter it.
        return !area ||
               box.adjusted(-m_inkSlack, -m_inkSlack, m_inkSlack, m_inkSlack).intersects(*area);
    };
    // Rule out most far cells before building any text.
    if (!reaches(
            QRect(anchor.x() - m_maxLabelWidth / 2, anchor.y(), m_maxLabelWidth, m_labelHeight)))
        return;
    const QString text = labelText(number, ice);
    if (text.isEmpty())
        return;
    if (m_style.RasterGlyphs) {
        // The reference holds only until the next labelImage call, which may add to or empty the
        // cache; it is used up before then.
        const LabelImage& label = labelImage(text, boxColour);
        const QRect box(anchor.x() - label.Width / 2, anchor.y(), label.Width, m_labelHeight);
        if (reaches(box))
            painter.drawImage(box.topLeft() + label.Offset, label.Image);
    } else {
        const QRect box = labelBox(text, anchor);
        if (reaches(box))
            writeLabel(painter, text, box, boxColour);
    }
}

void MapRenderer::writeLabel(QPainter& painter, const QString& text, const QRect& box,
                             const QColor& boxColour) const {
    if (m_style.LabelOpaque)
        painter.fillRect(box, boxColour);
    // The pen is put back because the same painter goes on to outline the next glyph.
    const QPen pen = painter.pen();
    painter.setPen(m_style.LabelTextColour);
    // Drawn from a point, not into a rectangle, so the text stands on the baseline and is not cut
    // off at the box.
    painter.drawText(QPoint(box.left(), box.top() + m_baseline), text);
    painter.setPen(pen);
}

const MapRenderer::LabelImage& MapRenderer::labelImage(const QString& text,
                                                       const QColor& boxColour) {
    // A label without a filled box looks the same on any node, so all of them share key colour 0
    // and one image per text.
    const QRgb colour = m_style.LabelOpaque ? boxColour.rgba() : 0;
    const auto key = qMakePair(text, colour);
    auto found = m_labelImages.find(key);
    if (found != m_labelImages.end())
        return found.value();

    // Only characters measured by takeMetrics may be composed; a text with any other is drawn as
    // one piece.
    const bool compose = m_composeLabels && std::all_of(text.begin(), text.end(), [this](QChar c) {
                             return m_labelAlphabet.contains(c);
                         });
    int width = 0;
    if (compose) {
        for (const QChar character : text)
            width += characterImage(character).Width;
    } else {
        width = m_metrics.horizontalAdvance(text);
    }
    // The box and every pixel the text's ink can reach, drawn once, unclipped.
    const QRect box(0, 0, width, m_labelHeight);
    // For a box of 24 x 12 and slack 2 the image is 28 x 16 with Offset (-2, -2); drawLabel adds
    // the offset, so the box and not the image's edge lands at the anchor.
    const QRect extent = box.adjusted(-m_inkSlack, -m_inkSlack, m_inkSlack, m_inkSlack);
    LabelImage label{deviceImage(extent.size()), extent.topLeft(), box.width()};
    QPainter painter(&label.Image);
    painter.translate(-extent.topLeft());
    if (compose) {
        // Text set up afresh in each new painter is slow; characters at whole-pixel
        // advances put together give the same pixels.
        if (m_style.LabelOpaque)
            painter.fillRect(box, boxColour);
        // The box is filled before the first character, as ink may stray into a neighbour's cell
        // and a later fill would cover it.
        int x = 0;
        for (const QChar character : text) {
            const LabelImage& ink = characterImage(character);
            painter.drawImage(QPoint(x, 0) + ink.Offset, ink.Image);
            x += ink.Width;
        }
    } else {
        // A new painter starts with default settings, so the hint and font of the style have to be
        // set again.
        painter.setRenderHint(QPainter::TextAntialiasing, m_style.Antialiased);
        painter.setFont(m_style.LabelFont);
        writeLabel(painter, text, box, boxColour);
    }
    painter.end();

    // Node numbers are unique, so a damaged file could bring thousands of labels.
    const qsizetype bytes = label.Image.sizeInBytes();
    // The whole cache is dropped when the new image would pass the limit, and the new one is then
    // stored in any case. The count has to be reset together with the hash, or the cache would be
    // emptied again and again.
    if (m_labelImageBytes + bytes > MaxLabelImageBytes) {
        m_labelImages.clear();
        m_labelImageBytes = 0;
    }
    m_labelImageBytes += bytes;
    return m_labelImages.insert(key, std::move(label)).value();
}

// The character alone is the key, since font, text colour and ratio stay fixed until takeMetrics
// empties the cache. No background is drawn, so one image serves every box colour. Only characters
// of the alphabet get here, which keeps the cache small without a limit.
const MapRenderer::LabelImage& MapRenderer::characterImage(QChar character) {
    auto found = m_characterImages.find(character);
    if (found == m_characterImages.end()) {
        const QRect cell(0, 0, m_metrics.horizontalAdvance(character), m_labelHeight);
        const QRect extent = cell.adjusted(-m_inkSlack, -m_inkSlack, m_inkSlack, m_inkSlack);
        LabelImage ink{deviceImage(extent.size()), extent.topLeft(), cell.width()};
        QPainter painter(&ink.Image);
        painter.translate(-extent.topLeft());
        painter.setRenderHint(QPainter::TextAntialiasing, m_style.Antialiased);
        painter.setFont(m_style.LabelFont);
        painter.setPen(m_style.LabelTextColour);
        painter.drawText(QPoint(0, m_baseline), QString(character));
        painter.end();
        found = m_characterImages.insert(character, std::move(ink));
    }
    return found.value();
}

// From 0 to 30 the rectangle is 29 wide. With fine strokes its path runs from 0.5 to 29.5, and a
// pen one pixel wide covers 0 to 30, the same pixels 0..29 as the whole-number form.
void MapRenderer::frameRect(QPainter& painter, int x1, int y1, int x2, int y2) const {
    // A one-pixel pen outlines a QRect one pixel beyond its width and height.
    if (m_fineStrokes)
        painter.drawRect(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
    else
        painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void MapRenderer::drawLine(QPainter& painter, QPoint from, QPoint to) const {
    if (!m_fineStrokes) {
        painter.drawLine(from, to);
        return;
    }
    // Along the middle of the pixels, ending where the pixel line ends.
    const QPointF across = from.x() == to.x() ? QPointF(0.5, 0) : QPointF(0, 0.5);
    painter.drawLine(QPointF(from) + across, QPointF(to) + across);
}

// Fine outlines shift by half a pixel both ways to pass through the pixel centres; the dotted
// corners belong to the whole-pixel form alone.
void MapRenderer::drawPolygon(QPainter& painter, const QPoint* points, int count) const {
    if (m_fineStrokes) {
        QPolygonF outline;
        for (int i = 0; i < count; ++i)
            outline << QPointF(points[i]) + QPointF(0.5, 0.5);
        painter.drawPolygon(outline);
        return;
    }
    painter.drawPolygon(points, count);
    // Qt leaves out the end point of an edge drawn leftward or upward; every
    // corner of the outline belongs to it.
    if (m_style.DotPolygonCorners)
        painter.drawPoints(points, count);
}

void MapRenderer::outerHexagon(QPainter& painter, QPoint topLeft) const {
    const GlyphGeometry& g = m_geometry;
    const int x0 = topLeft.x();
    const int y0 = topLeft.y();
    const QPoint points[6] = {{x0 + g.a, y0},       {x0 + g.b, y0},       {x0 + g.s, y0 + g.h},
                              {x0 + g.b, y0 + g.s}, {x0 + g.a, y0 + g.s}, {x0, y0 + g.h}};
    drawPolygon(painter, points, 6);
}

void MapRenderer::innerHexagon(QPainter& painter, QPoint topLeft) const {
    const GlyphGeometry& g = m_geometry;
    const int x0 = topLeft.x();
    const int y0 = topLeft.y();
    // The side tips lie on the same row, y0 + g.h, as those of the outer hexagon, which keeps the
    // two level.
    const QPoint points[6] = {{x0 + g.c, y0 + g.g}, {x0 + g.d, y0 + g.g}, {x0 + g.e, y0 + g.h},
                              {x0 + g.d, y0 + g.e}, {x0 + g.c, y0 + g.e}, {x0 + g.f, y0 + g.h}};
    drawPolygon(painter, points, 6);
}

} // namespace zelvorn
