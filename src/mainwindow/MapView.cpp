#include "MapView.h"

#include "model/Matrix.h"
#include "render/MapStyle.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QtMath>

namespace zelvorn {

TMapView::TMapView(const TMatrix& matrix, QWidget* parent)
    : QWidget(parent), m_matrix(matrix), m_renderer(ScreenStyle(10)) {
    setObjectName(QStringLiteral("PaintBox1"));
    setMouseTracking(true);
    // Every paint fills what it exposes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMapGeometry(10, matrix.GridWidth(), matrix.GridHeight());
}

TMapStyle TMapView::ScreenStyle(int cellSize) const {
    return TMapStyle::Screen(cellSize, palette().color(QPalette::WindowText));
}

void TMapView::setMapGeometry(int cellSize, int gridWidth, int gridHeight) {
    if (cellSize != m_renderer.CellSize())
        m_renderer = TMapRenderer(ScreenStyle(cellSize));
    m_extent = QSize(cellSize * gridWidth, cellSize * gridHeight);
    FocusShown = false;
    setMinimumSize(m_extent);
    ResizeToFit();
    update();
}

void TMapView::ResizeToFit() {
    // Inside a scroll area the parent is its viewport.
    const QSize viewport = parentWidget() ? parentWidget()->size() : QSize();
    resize(m_extent.expandedTo(viewport));
}

QPoint TMapView::cellAt(QPoint surfacePoint, int cellSize) {
    return {surfacePoint.x() / cellSize, surfacePoint.y() / cellSize};
}

QPoint TMapView::PixelOf(const QMouseEvent* event) {
    const QPointF position = event->position();
    return {qFloor(position.x()), qFloor(position.y())};
}

void TMapView::refreshMap() {
    FocusShown = false;
    repaint();
}

void TMapView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    m_renderer.ClearMap(painter, exposed);
    m_renderer.DrawMatrix(painter, m_matrix, exposed);
    if (FocusShown)
        DrawFocusRect(painter);
}

QRect TMapView::FocusRect() const {
    return QRect(FocusLeft, FocusTop, cellSize(), cellSize());
}

void TMapView::DrawFocusRect(QPainter& painter) const {
    // Every other pixel of the outline, inverted: dots that show on any colour.
    // The phase follows the surface, so a rectangle painted in parts still matches.
    const QRect rect = FocusRect();
    QPolygon dots;
    const auto dot = [&dots](int x, int y) {
        if ((x + y) % 2 == 0)
            dots.append(QPoint(x, y));
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPoints(dots);
    painter.restore();
}

void TMapView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint cell = cellAt(PixelOf(event), cellSize());
    const QPoint corner = cell * cellSize();
    if (!FocusShown || corner != QPoint(FocusLeft, FocusTop)) {
        if (FocusShown)
            update(FocusRect());
        FocusLeft = corner.x();
        FocusTop = corner.y();
        FocusShown = true;
        update(FocusRect());
    }
    emit pointerMovedToCell(cell.x(), cell.y());
}

void TMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton)
        return;
    const QPoint cell = cellAt(PixelOf(event), cellSize());
    emit rightButtonPressed(cell.x(), cell.y());
}

void TMapView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit leftDoubleClicked();
    else
        mousePressEvent(event); // the second press of a right double-click is a press too
}

void TMapView::changeEvent(QEvent* event) {
    const QColor text = palette().color(QPalette::WindowText);
    if (event->type() == QEvent::PaletteChange && text != m_renderer.Style().LabelTextColour) {
        m_renderer = TMapRenderer(ScreenStyle(cellSize()));
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace zelvorn
