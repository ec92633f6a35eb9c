#pragma once

#include "document/MatrixDocument.h"
#include "render/MapRenderer.h"

#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <functional>

namespace zelvorn {

// The players' map: only the document's revealed cells, in the player style,
// at any cell size the player window chooses, centred where the surface is
// larger than the map. It follows every change of the document at once; a
// reveal or hide repaints only the cell it changed.
class PlayerMapView : public QWidget {
    Q_OBJECT

public:
    explicit PlayerMapView(const MatrixDocument& document, QWidget* parent = nullptr);

    int cellSize() const { return m_renderer.CellSize(); }
    void setCellSize(int cellSize);
    bool showsCodes() const { return m_codeColours; }
    void setShowsCodes(bool shown);

    // The map's own extent at the cell size.
    QSize mapExtent() const;
    // Where the corner of cell (0, 0) lies on the surface.
    QPoint origin() const { return m_origin; }

    // Told the region of every paint, before it is drawn.
    void setPaintObserver(std::function<void(const QRegion&)> observer) {
        m_paintObserver = std::move(observer);
    }

signals:
    // Ctrl + wheel: `steps` notches away from the user (towards when negative)
    // with the pointer at `surfacePoint`.
    void zoomRequested(int steps, QPoint surfacePoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TMapStyle playerStyle(int cellSize) const;
    void documentChanged(DocumentChange what, int cellIndex);
    // Spans the map and at least the viewport; the map centred in what is left.
    void fitToGrid();
    void placeMap();

    const MatrixDocument& m_document;
    bool m_codeColours = false;
    TMapRenderer m_renderer;
    QPoint m_origin;
    int m_zoomDelta = 0;
    std::function<void(const QRegion&)> m_paintObserver;
};

} // namespace zelvorn
