#pragma once

#include <QObject>

#include <cstdint>

namespace zelvorn {

class MatrixDocument;

// The one cell the user chose on the map, by a click or the keys, for the Node
// panel, the keys and the commands that act on a cell. It is the view's state,
// not the system's: choosing a cell is no edit and enters no history. A new
// system, an opened one, new settings and their undo and redo leave nothing
// selected; edits of cells and reveals keep the selection.
class CellSelection : public QObject {
    Q_OBJECT
public:
    // Lives as the document's child.
    explicit CellSelection(MatrixDocument& document);

    // The selected cell's index in the cell list; -1 while none is selected.
    int selectedCell() const { return m_index; }
    bool isEmpty() const { return m_index < 0; }
    // Of the selected cell; -1 while none is selected.
    int32_t row() const;
    int32_t column() const;

    // Selects the cell at `row`, `column`; a place outside the grid selects nothing.
    void select(int32_t row, int32_t column);
    void clear();

signals:
    // `index` is the newly selected cell, -1 when the selection was cleared.
    void selectionChanged(int index);

private:
    void setIndex(int index);

    const MatrixDocument& m_document;
    int m_index = -1;
};

} // namespace zelvorn
