/*
 * Holds the selection as one index into the cell list and derives row and column from it by the
 * current grid width. Each change goes through setIndex, which signals only a real change.
 */
#include "CellSelection.h"

#include "MatrixDocument.h"

namespace zelvorn {

CellSelection::CellSelection(MatrixDocument& document) : QObject(&document), m_document(document) {
    // A cell of another system, or of a grid of another width, means nothing.
    connect(&document, &MatrixDocument::changed, this, [this](DocumentChange what) {
        // Index 23 is row 2, column 3 at width 10, but column 7 at width 8.
        if (what == DocumentChange::System || what == DocumentChange::Settings)
            clear();
    });
}

int32_t CellSelection::row() const {
    return m_index < 0 ? -1 : m_index / m_document.settings().GridWidth;
}

int32_t CellSelection::column() const {
    return m_index < 0 ? -1 : m_index % m_document.settings().GridWidth;
}

void CellSelection::select(int32_t row, int32_t column) {
    const TMatrix& matrix = m_document.matrix();
    setIndex(matrix.insideGrid(row, column) ? matrix.indexOf(row, column) : -1);
}

void CellSelection::clear() {
    setIndex(-1);
}

void CellSelection::setIndex(int index) {
    if (index == m_index)
        return;
    m_index = index;
    emit selectionChanged(index);
}

} // namespace zelvorn
