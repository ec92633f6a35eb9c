#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QScrollArea;

namespace zelvorn {

class MapView;
class MatrixDocument;

// Moving about the main window's map: a left click selects the cell under the
// pointer; with the map focused the arrows move the selection a cell (not past
// the grid's edge), Home selects the SAN numbered 1, End the first CPU, and
// Enter asks to open the selected cell. The view scrolls to keep the selection
// in sight, and to the SAN numbered 1 when a new or opened system leaves
// nothing of itself in view.
class MapNavigator : public QObject {
    Q_OBJECT
public:
    MapNavigator(MatrixDocument& document, MapView& map, QScrollArea& scrollArea);

    // The cell pointed at last, on which Space and Shift+Space act: the
    // selected one when the keys moved the selection since the pointer last
    // moved over the map, else the map's hovered cell.
    std::optional<QPoint> pointedCell() const;

    // Scrolls so that the SAN numbered 1 shows, when no cell of the system does.
    void showSystemIfOutOfView();
    // Scrolls as little as shows the selected cell.
    void keepSelectionInView();

signals:
    // Enter on the map: the cell to open as a double-click there would.
    void openRequested(int column, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool moveByKey(int key);
    void select(QPoint cell);
    // The first cell in row-major order that holds `type` (and `number`, when
    // not 0); nothing without one.
    std::optional<QPoint> firstCell(int type, int number = 0) const;

    MatrixDocument& m_document;
    MapView& m_map;
    QScrollArea& m_scrollArea;
    bool m_keysMovedLast = false;
};

} // namespace zelvorn
