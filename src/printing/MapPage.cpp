/*
 * Draws the whole map on one page: a header line, a legend line, and below them the used cells.
 * The extent found at construction sets the cells that are laid out, measured for labels and
 * drawn, so the three agree. draw first gets the cell side from the layout, then the label font
 * that suits that side, and only then builds the renderer from both. Sizes come from the painter's
 * device, so the painter must be active.
 */
#include "MapPage.h"

#include "PrintFonts.h"
#include "render/MapRenderer.h"
#include "render/MapStyle.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace zelvorn {

namespace {
// The band above the map: the header line, the legend line and half a line of air.
int bandHeight(int h) {
    // A line height of 25 gives 50 + 12 = 62 device units; the odd half is dropped.
    return 2 * h + h / 2;
}

// `y` is the top of the text line; drawText wants the baseline.
void writeAt(QPainter& painter, int x, int y, const QString& text) {
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}
} // namespace

// Indexed by security code, blue to red, in step with the hatches and square positions in
// drawLegend.
const QString MapPage::LegendLabels[4] = {QStringLiteral("Azul"), QStringLiteral("Verde"),
                                          QStringLiteral("Naranja"), QStringLiteral("Rojo")};

MapPage::MapPage(const TMatrix& matrix, bool nodeNumbers, bool iceInformation)
    : m_matrix(matrix), m_extent(MapExtent::of(matrix)), m_nodeNumbers(nodeNumbers),
      m_iceInformation(iceInformation) {}

QString MapPage::headerText(const TSettings& settings) {
    return QStringLiteral("Sistema de Matriz. Nivel del Sistema:") +
           QString::number(settings.SystemRating) + QStringLiteral(".  Código del Sistema:") +
           QString::number(settings.SystemCode) + QStringLiteral(".");
}

int MapPage::headerLineHeight(const QPaintDevice& device) {
    // QFontMetrics takes a non-const device but only reads its resolution.
    return QFontMetrics(printFont(HeaderPointSize), const_cast<QPaintDevice*>(&device)).height();
}

MapPageLayout MapPage::layout(const QPaintDevice& device, QSize pageSize) const {
    return MapPageLayout::forPage(m_extent, pageSize, bandHeight(headerLineHeight(device)));
}

// Collects the labels to be printed, then shrinks the font until the widest fits its room and a
// line is no higher than a cell.
QFont MapPage::labelFont(const QPaintDevice& device, int cellSide) const {
    QFont font = printFont(LabelPointSize);
    const MapRenderer words(MapStyle::print(cellSide, font, m_nodeNumbers, m_iceInformation));
    QStringList labels;
    for (int row = 0; row <= m_extent.MaxRow; ++row) {
        // An empty grid has MinCol 99 and MaxCol 0, so no column is visited and the height alone
        // decides.
        for (int col = m_extent.MinCol; col <= m_extent.MaxCol; ++col) {
            const TMatrixCell& cell = m_matrix.cell(row, col);
            if (isNode(cell.NodeType) || cell.NodeType == ntPending)
                labels << words.labelText(cell.NodeNumber, cell.IceType);
        }
    }
    // Nodes stand two cells apart: a label may span that less a quarter cell of
    // air, and hang from its cell's middle no lower than half a cell below it.
    const int room = 2 * cellSide - cellSide / 4;
    auto* measured = const_cast<QPaintDevice*>(&device);
    // Takes `font` by reference, so each call measures the size the loop below has just set.
    const auto fits = [&] {
        const QFontMetrics metrics(font, measured);
        if (metrics.height() > cellSide)
            return false;
        for (const QString& label : labels) {
            if (metrics.horizontalAdvance(label) > room)
                return false;
        }
        return true;
    };
    // Goes down a quarter point at a time and stops at MinLabelPointSize even if a label is still
    // too wide there.
    while (font.pointSizeF() > MinLabelPointSize && !fits())
        font.setPointSizeF(std::max(MinLabelPointSize, font.pointSizeF() - 0.25));
    return font;
}

void MapPage::draw(QPainter& painter, QSize pageSize) const {
    const MapPageLayout layout = this->layout(*painter.device(), pageSize);
    MapRenderer renderer(MapStyle::print(layout.CellSide,
                                         labelFont(*painter.device(), layout.CellSide),
                                         m_nodeNumbers, m_iceInformation));
    painter.save();
    painter.setPen(renderer.style().Pen);
    painter.setFont(printFont(HeaderPointSize));
    // The header font must be set first: this is then the line height from which the layout
    // reserved the band.
    const int h = painter.fontMetrics().height();
    writeAt(painter, 0, 0, headerText(m_matrix.Settings));
    drawLegend(painter, h);

    // Comes after the legend, which leaves its last hatch as the painter's brush.
    renderer.preparePainter(painter);
    for (int row = 0; row <= m_extent.MaxRow; ++row) {
        for (int col = m_extent.MinCol; col <= m_extent.MaxCol; ++col)
            renderer.drawCell(painter, m_matrix.cell(row, col), layout.cellTopLeft(row, col));
    }
    painter.restore();
}

void MapPage::drawLegend(QPainter& painter, int h) const {
    static constexpr Qt::BrushStyle Hatches[4] = {Qt::BDiagPattern, Qt::FDiagPattern,
                                                  Qt::CrossPattern, Qt::DiagCrossPattern};
    for (int code = 0; code < 4; ++code) {
        // Positions are in line heights, so the legend grows with the font and the device's
        // resolution.
        const int left = LegendSquareLeft[code] * h;
        painter.setBrush(QBrush(Qt::black, Hatches[code]));
        // The square covers left..left+h-1 and h..2h-1, outline included.
        painter.drawRect(QRect(left, h, h - 1, h - 1));
        // The text begins one line height to the right of the square, on the same line.
        writeAt(painter, left + 2 * h, h, LegendLabels[code]);
    }
}

} // namespace zelvorn
