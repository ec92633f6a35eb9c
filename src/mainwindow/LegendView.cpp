/*
 * Draws a key to the map's symbols by feeding sample cells and run marks to the map's own
 * renderers, so the legend follows their look. layOut() works out where each heading and entry
 * goes and the total size; paintEvent() draws from those stored positions and sizeHint() returns
 * the size. The layout depends on the font and palette, so a change of either must lay out again
 * before the next paint.
 */
#include "LegendView.h"

#include "render/MapRenderer.h"
#include "render/MapStyle.h"
#include "render/RunMarkRenderer.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace zelvorn {

namespace {

constexpr int Margin = 8;
constexpr int RowGap = 6;
constexpr int TextGap = 10;

TMatrixCell sample(int32_t type, int32_t code = scBlue, int32_t number = 0, int32_t ice = 0) {
    TMatrixCell cell;
    cell.NodeType = type;
    cell.SecurityCode = code;
    cell.NodeNumber = number;
    cell.IceType = ice;
    return cell;
}

// The map's look at the legend's scale; shapes alone, or with the map's labels.
MapStyle legendStyle(const QColor& windowText, bool labelled) {
    MapStyle style = MapStyle::screen(LegendView::CellSize, windowText);
    style.LabelNumbers = labelled;
    style.LabelIce = labelled;
    return style;
}

QFont headingFont(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace

LegendView::LegendView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("legendView"));
    layOut();
}

QSize LegendView::sizeHint() const {
    return m_size;
}

void LegendView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        layOut();
        // The size may have changed with the font, and a parent layout asks sizeHint() again only
        // when told.
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

// Starts from empty lists because it runs again after each font or palette change. `y` is the top
// of the next row, and `right` the furthest edge reached by a heading or an entry's text.
void LegendView::layOut() {
    m_entries.clear();
    m_headings.clear();
    const QFontMetrics text(font());
    const QFontMetrics heading(headingFont(font()));
    const MapStyle labelled = legendStyle(palette().color(QPalette::WindowText), true);
    const QFontMetrics labels(labelled.LabelFont);
    int y = Margin;
    int right = 0;

    const auto addHeading = [&](const QString& caption) {
        // Extra space sets a heading off from the entries above it; the first one has none above.
        if (!m_entries.isEmpty())
            y += RowGap;
        // drawText() places text by its baseline, hence the ascent added to the row's top.
        m_headings.append({QPoint(Margin, y + heading.ascent()), caption});
        right = std::max(right, Margin + heading.horizontalAdvance(caption));
        y += heading.height() + RowGap;
    };
    const RunMarkRenderer markRenderer(CellSize, true);
    const auto addEntry = [&](const TMatrixCell& sample, const QString& meaning, bool withLabel,
                              const CellMarks& marks = {}) {
        const int half = CellSize / 2;
        QPoint topLeft(Margin, y);
        QRect drawn(topLeft, QSize(CellSize, CellSize));
        if (!marks.isEmpty()) {
            // Marks stand out past the node's edges.
            const QRect reach = markRenderer.cellReach(0, 0, int(marks.Runners.size()));
            // Moves the cell so that the marks, not the cell, start at the margin. If the reach
            // began at (-3, -4), the cell would move to (Margin + 3, y + 4) and the drawn area
            // would start at (Margin, y).
            topLeft -= reach.topLeft();
            drawn = reach.translated(topLeft);
        }
        if (withLabel) {
            // The label hangs from the cell's centre and may be wider than the cell.
            QString label = QStringLiteral("(%1)").arg(sample.NodeNumber);
            if (sample.IceType != 0)
                label += labelled.IceMark;
            const int width = labels.horizontalAdvance(label);
            // Shifts the cell right when half the label is wider than half the cell. With a cell
            // of 20 and a label of 36 the shift is 18 - 10 = 8, which puts the label's left edge
            // exactly on the margin.
            topLeft.rx() += std::max(0, width / 2 - half);
            drawn = QRect(topLeft, QSize(CellSize, CellSize)) |
                    QRect(topLeft.x() + half - width / 2, y + half, width, labelled.LabelHeight);
        }
        m_entries.append({sample, topLeft, withLabel, drawn, meaning, marks});
        // QRect::right() and bottom() are the last pixel inside the rectangle, so 1 is added to
        // get the edge beyond it.
        right = std::max(right, drawn.right() + 1 + TextGap + text.horizontalAdvance(meaning));
        y = std::max(y + CellSize, drawn.bottom() + 1) + RowGap;
    };

    addHeading(tr("Nodes and connectors"));
    addEntry(sample(ntSAN), tr("SAN: system access node"), false);
    addEntry(sample(ntSPU), tr("SPU: sub-processor"), false);
    addEntry(sample(ntCPU), tr("CPU: central processor"), false);
    addEntry(sample(ntDS), tr("DS: datastore"), false);
    addEntry(sample(ntSM), tr("SM: slave module"), false);
    addEntry(sample(ntIOP), tr("IOP: input/output port"), false);
    addEntry(sample(ntVertConnector), tr("Vertical connector"), false);
    addEntry(sample(ntHorzConnector), tr("Horizontal connector"), false);
    addEntry(sample(ntPending), tr("Pending cell, while growing"), false);

    addHeading(tr("Security codes"));
    addEntry(sample(ntDS, scBlue), tr("Blue"), false);
    addEntry(sample(ntDS, scGreen), tr("Green"), false);
    addEntry(sample(ntDS, scOrange), tr("Orange"), false);
    addEntry(sample(ntDS, scRed), tr("Red"), false);

    addHeading(tr("Labels"));
    addEntry(sample(ntSPU, scGreen, 7), tr("(7): node number 7"), true);
    addEntry(sample(ntDS, scOrange, 12, 1), tr("(12) ICE: node 12, with ICE"), true);

    addHeading(tr("The run"));
    // Takes a pointer to one of the flags of CellMarks and returns marks with just that flag set.
    const auto marked = [](bool CellMarks::*state) {
        CellMarks marks;
        marks.*state = true;
        return marks;
    };
    const TMatrixCell node = sample(ntSPU);
    addEntry(node, tr("Visited"), false, marked(&CellMarks::Visited));
    addEntry(node, tr("Broken in"), false, marked(&CellMarks::BrokenIn));
    addEntry(node, tr("ICE defeated"), false, marked(&CellMarks::IceBeaten));
    addEntry(node, tr("Crashed"), false, marked(&CellMarks::Crashed));
    addEntry(sample(ntDS), tr("Files taken"), false, marked(&CellMarks::FilesTaken));
    addEntry(node, tr("Note (on your map only)"), false, marked(&CellMarks::Note));
    CellMarks runner;
    runner.Runners.push_back({QStringLiteral("R"), QColor(0x1F77B4)});
    addEntry(node, tr("Runner, by its letter"), false, runner);

    // The last entry left a RowGap below itself, which is taken off before the bottom margin is
    // added.
    m_size = QSize(right + Margin, y - RowGap + Margin);
}

void LegendView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const MapStyle shapes = legendStyle(palette().color(QPalette::WindowText), false);
    painter.fillRect(rect(), shapes.Background);
    MapRenderer shapeRenderer(shapes);
    MapRenderer labelRenderer(legendStyle(palette().color(QPalette::WindowText), true));
    for (const Entry& entry : m_entries) {
        MapRenderer& renderer = entry.Labelled ? labelRenderer : shapeRenderer;
        // Saving and restoring keeps what preparePainter() changes from reaching the next entry,
        // which may use the other renderer.
        painter.save();
        renderer.preparePainter(painter);
        renderer.drawCell(painter, entry.Sample, entry.TopLeft);
        painter.restore();
    }
    // Marks come in a pass of their own after all cells, so that no cell is painted over a mark
    // that stands out past its node. The renderer takes the same arguments as in layOut(), which
    // reserved the room.
    RunMarkRenderer markRenderer(CellSize, true);
    for (const Entry& entry : m_entries)
        if (!entry.Marks.isEmpty())
            markRenderer.drawCell(painter, entry.Marks, entry.TopLeft);

    // Names in black: the legend lies on the map's white, whatever the theme.
    painter.setPen(Qt::black);
    // The fonts here must be those layOut() measured with, or texts run past the computed size.
    painter.setFont(headingFont(font()));
    for (const Heading& heading : m_headings)
        painter.drawText(heading.Baseline, heading.Text);
    painter.setFont(font());
    const QFontMetrics text(font());
    for (const Entry& entry : m_entries) {
        // Centres the name on the cell, not on the drawn area, which may include a label or marks.
        // With a cell of 20, ascent 12 and descent 4 the baseline lies 14 below the cell's top,
        // leaving 2 above and below the text.
        const int baseline = entry.TopLeft.y() + (CellSize + text.ascent() - text.descent()) / 2;
        painter.drawText(QPoint(entry.Drawn.right() + 1 + TextGap, baseline), entry.Text);
    }
}

} // namespace zelvorn
