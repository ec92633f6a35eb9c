/*
 * Draws small shapes and lettered badges over map cells. drawMarks works out which cells can touch
 * the exposed area and passes each marked one to drawCell, which places the shapes first and the
 * badges last. For a raster target each picture is painted once into a cached image and then
 * copied; otherwise it is painted directly. The caches hold for one device pixel ratio, so
 * takeRatio has to run before a cached image is used. reach must stay in step with shapeBox and
 * badgeBox, or repaints would miss pixels.
 */
#include "RunMarkRenderer.h"

#include "DeviceImage.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>

namespace zelvorn {

namespace {
constexpr int BadgesPerRow = 4;
constexpr int Halo = 1; // the white or black edge around a mark, and smoothing

// Rounds towards minus infinity where C++ division rounds towards zero: -39 by 50 gives -1, not 0.
// The denominator must be positive.
int floorDiv(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

QFont letterFont(int badge) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(std::max(5, badge - 3));
    return font;
}

// A rectangle's pixels as a shape's edge runs through their middles.
QRectF inner(const QRect& box) {
    // With the edge half a pixel in, a one-pixel pen fills whole pixels: a box of 9 at 0 gets
    // edges at 0.5 and 8.5 and inks pixels 0 to 8.
    return QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
}
} // namespace

// Cells of 10 pixels fall back on the least sizes, a mark of 5 and a badge of 9; cells of 50 give
// 15 and 22. The letter font is made from m_badge, which must therefore stay declared before it.
RunMarkRenderer::RunMarkRenderer(int cellSize, bool raster)
    : m_s(cellSize), m_mark(std::max(5, (3 * cellSize) / 10)),
      m_badge(std::max(9, (2 * cellSize) / 5 + 2)), m_raster(raster),
      m_letterFont(letterFont(m_badge)) {}

// Corner marks are centred on the box's corners, so half a mark, the halo and a spare pixel stick
// out. Runners widen this by their fullest row and stack upward. At cell size 50 the corner reach
// is 9; five runners make two rows, the wider one 91 pixels from -20, which gives 22 left, 23
// right and 36 up.
RunMarkRenderer::Reach RunMarkRenderer::reach(int runners) const {
    const int corner = m_mark / 2 + Halo + 1;
    Reach reach{corner, corner, corner, corner};
    if (runners > 0) {
        const int step = m_badge + 1;
        const int widest = std::min(runners, BadgesPerRow);
        const int rows = (runners + BadgesPerRow - 1) / BadgesPerRow;
        const int rowWidth = widest * step - 1;
        const int left = m_s / 2 - rowWidth / 2;
        reach.Left = std::max(reach.Left, -left + Halo + 1);
        reach.Right = std::max(reach.Right, left + rowWidth - m_s + Halo + 1);
        reach.Up = std::max(reach.Up, m_badge / 2 + (rows - 1) * step + Halo + 1);
    }
    return reach;
}

QRect RunMarkRenderer::cellReach(int col, int row, int runners) const {
    const Reach r = reach(runners);
    return QRect(col * m_s - r.Left, row * m_s - r.Up, r.Left + m_s + r.Right, r.Up + m_s + r.Down);
}

TCellRange RunMarkRenderer::cellsReaching(int gridWidth, int gridHeight, int runners,
                                          const QRect& exposed) const {
    if (exposed.isEmpty())
        return {};
    // A cell counts when its box, grown by the reach, overlaps the exposed area. At cell size 50
    // with a reach of 9, pixels 100 to 109 give columns 1 to 2. An exposed left of 20 gives -1
    // from floorDiv and so column 0; plain division would start at column 1 and lose marks.
    const Reach r = reach(runners);
    const int rightEnd = exposed.left() + exposed.width();
    const int bottomEnd = exposed.top() + exposed.height();
    return {std::max(0, floorDiv(exposed.top() - m_s - r.Down, m_s) + 1),
            std::min(gridHeight - 1, floorDiv(bottomEnd + r.Up - 1, m_s)),
            std::max(0, floorDiv(exposed.left() - m_s - r.Right, m_s) + 1),
            std::min(gridWidth - 1, floorDiv(rightEnd + r.Left - 1, m_s))};
}

void RunMarkRenderer::drawMarks(QPainter& painter, const RunMarks& marks, int gridWidth,
                                int gridHeight, const QRect& exposed) {
    if (marks.isEmpty() || exposed.isEmpty())
        return;
    const TCellRange range = cellsReaching(gridWidth, gridHeight, marks.MostRunners, exposed);
    if (range.isEmpty())
        return;
    painter.save();
    takeRatio(painter);
    // Row-major, as the map's cells, so that overlapping marks cover each other
    // the same way in every paint.
    for (int row = range.FirstRow; row <= range.LastRow; ++row) {
        const int last = row * gridWidth + range.LastCol;
        // Keys are row times grid width plus column, so a row's span is one run of keys: with a
        // width of 20, columns 2 to 5 of row 3 are keys 62 to 65. lower_bound skips cells that
        // have no entry.
        for (auto it = marks.Cells.lower_bound(row * gridWidth + range.FirstCol);
             it != marks.Cells.end() && it->first <= last; ++it)
            drawCell(painter, it->second, QPoint((it->first % gridWidth) * m_s, row * m_s));
    }
    painter.restore();
}

void RunMarkRenderer::drawCell(QPainter& painter, const CellMarks& marks, QPoint topLeft) {
    takeRatio(painter);
    // This is the stacking order: the cross goes down first so that the small marks stay visible
    // on top of it.
    const std::pair<bool, Shape> shapes[] = {
        {marks.Crashed, Shape::Crashed},       {marks.Visited, Shape::Visited},
        {marks.BrokenIn, Shape::BrokenIn},     {marks.IceBeaten, Shape::IceBeaten},
        {marks.FilesTaken, Shape::FilesTaken}, {marks.Note, Shape::Note},
    };
    for (const auto& [shown, shape] : shapes)
        if (shown)
            place(painter, shape, topLeft);
    const int count = int(marks.Runners.size());
    for (int index = 0; index < count; ++index)
        placeBadge(painter, marks.Runners[size_t(index)],
                   badgeBox(index, count).translated(topLeft));
}

// Corner marks are centred on their corner: at cell size 50 the mark is 15 and its half 7, so the
// top left box covers -7 to 7 and the top right one 43 to 57 across.
QRect RunMarkRenderer::shapeBox(Shape shape) const {
    const int q = m_mark;
    const int half = q / 2;
    switch (shape) {
    case Shape::Visited:
        return QRect(-half, -half, q, q);
    case Shape::BrokenIn:
        return QRect(m_s - half, -half, q, q);
    case Shape::IceBeaten:
        return QRect(-half, m_s - half, q, q);
    case Shape::FilesTaken:
        return QRect(m_s - half, m_s - half, q, q);
    case Shape::Note:
        return QRect(-half, m_s / 2 - half, q, q);
    case Shape::Crashed:
        break;
    }
    return QRect(0, 0, m_s + 1, m_s + 1);
}

// Centres each row by its own count. At cell size 50 with six runners, row 0 holds four badges
// starting at -20 and row 1 holds two, 45 pixels wide together, starting at 3; their tops are at
// -11 and -34.
QRect RunMarkRenderer::badgeBox(int index, int count) const {
    const int step = m_badge + 1;
    const int row = index / BadgesPerRow;
    const int inRow = std::min(BadgesPerRow, count - row * BadgesPerRow);
    const int rowWidth = inRow * step - 1;
    const int left = m_s / 2 - rowWidth / 2 + (index % BadgesPerRow) * step;
    // The first row stands across the node's top edge, the others above it.
    const int top = -m_badge / 2 - row * step;
    return QRect(left, top, m_badge, m_badge);
}

void RunMarkRenderer::paintShape(QPainter& painter, Shape shape, const QRect& box) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF edge = inner(box);
    const QPen black(Qt::black, 1);
    const QPen white(Qt::white, 1);
    switch (shape) {
    case Shape::Visited:
        painter.setPen(white);
        painter.setBrush(Qt::black);
        painter.drawEllipse(edge);
        break;
    case Shape::BrokenIn: {
        painter.setPen(black);
        painter.setBrush(Qt::white);
        const QPointF centre = edge.center();
        const QPointF diamond[4] = {{centre.x(), edge.top()},
                                    {edge.right(), centre.y()},
                                    {centre.x(), edge.bottom()},
                                    {edge.left(), centre.y()}};
        painter.drawPolygon(diamond, 4);
        break;
    }
    case Shape::IceBeaten:
        painter.setPen(black);
        painter.setBrush(Qt::white);
        painter.drawRect(edge);
        painter.drawLine(edge.bottomLeft(), edge.topRight());
        break;
    case Shape::FilesTaken: {
        painter.setPen(white);
        painter.setBrush(Qt::black);
        const QPointF triangle[3] = {
            edge.topLeft(), edge.topRight(), {edge.center().x(), edge.bottom()}};
        painter.drawPolygon(triangle, 3);
        break;
    }
    case Shape::Note: {
        painter.setPen(black);
        painter.setBrush(Qt::white);
        const qreal inset = box.width() / 6.0;
        const QRectF page = edge.adjusted(inset, 0, -inset, 0);
        painter.drawRect(page);
        // Marks under 9 pixels, which cells smaller than 30 get, are left without the page's
        // lines.
        if (box.width() >= 9)
            for (int line = 1; line <= 2; ++line) {
                const qreal y = page.top() + page.height() * line / 3.0;
                painter.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
            }
        break;
    }
    case Shape::Crashed: {
        // A cross over the node, black on a white edge, from corner to corner.
        const int width = std::max(1, m_s / 15);
        const qreal inset = m_s / 8.0;
        const QRectF cross =
            QRectF(box.left(), box.top(), m_s, m_s).adjusted(inset, inset, -inset, -inset);
        // Both white strokes go down before either black one, or the second white stroke would cut
        // through the first black one where they cross. The two extra pixels leave a white edge of
        // one on each side.
        painter.setPen(QPen(Qt::white, width + 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.bottomLeft(), cross.topRight());
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.bottomLeft(), cross.topRight());
        break;
    }
    }
    painter.restore();
}

// The letter is white below a grey value of 140: pure red has 87 and gets white, yellow has 215
// and gets black.
void RunMarkRenderer::paintBadge(QPainter& painter, const RunnerMarker& runner,
                                 const QRect& box) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(runner.Colour);
    painter.drawRect(inner(box));
    // The letter in black or white, whichever stands out on the runner's colour.
    painter.setPen(qGray(runner.Colour.rgb()) < 140 ? Qt::white : Qt::black);
    painter.setFont(m_letterFont);
    painter.drawText(box, Qt::AlignCenter, runner.Letter);
    painter.restore();
}

void RunMarkRenderer::place(QPainter& painter, Shape shape, QPoint topLeft) {
    const QRect box = shapeBox(shape).translated(topLeft);
    if (!m_raster) {
        paintShape(painter, shape, box);
        return;
    }
    // The image has a halo around the box, so it starts that much further up and left.
    painter.drawImage(box.topLeft() - QPoint(Halo, Halo), shapeImage(shape));
}

void RunMarkRenderer::placeBadge(QPainter& painter, const RunnerMarker& runner, const QRect& box) {
    if (!m_raster) {
        paintBadge(painter, runner, box);
        return;
    }
    painter.drawImage(box.topLeft() - QPoint(Halo, Halo), badgeImage(runner));
}

// The shape alone is enough as key: the cell size is fixed per renderer, and takeRatio empties the
// cache when the ratio changes.
const QImage& RunMarkRenderer::shapeImage(Shape shape) {
    auto found = m_shapeImages.find(int(shape));
    if (found == m_shapeImages.end()) {
        // Drawn whole once and then only copied: the same pixels in every paint.
        const QRect box = shapeBox(shape);
        QImage image = transparentDeviceImage(box.size() + QSize(2 * Halo, 2 * Halo), m_ratio);
        QPainter painter(&image);
        // Brings the box to (Halo, Halo) in the image, wherever it lies around the cell: a box
        // starting at -7 moves by 8.
        painter.translate(-box.topLeft() + QPoint(Halo, Halo));
        paintShape(painter, shape, box);
        painter.end();
        found = m_shapeImages.insert(int(shape), image);
    }
    return found.value();
}

const QImage& RunMarkRenderer::badgeImage(const RunnerMarker& runner) {
    // Runners with the same letter and colour name share one image, whichever cell they stand on.
    const QString key = runner.Letter + QLatin1Char('\n') + runner.Colour.name();
    auto found = m_badgeImages.find(key);
    if (found == m_badgeImages.end()) {
        const QRect box(0, 0, m_badge, m_badge);
        QImage image = transparentDeviceImage(box.size() + QSize(2 * Halo, 2 * Halo), m_ratio);
        QPainter painter(&image);
        painter.translate(Halo, Halo);
        paintBadge(painter, runner, box);
        painter.end();
        found = m_badgeImages.insert(key, image);
    }
    return found.value();
}

void RunMarkRenderer::takeRatio(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const qreal ratio = device ? device->devicePixelRatio() : 1;
    if (ratio == m_ratio)
        return;
    // Marks drawn for another resolution would be blurred or cut on this one.
    m_ratio = ratio;
    m_shapeImages.clear();
    m_badgeImages.clear();
}

} // namespace zelvorn
