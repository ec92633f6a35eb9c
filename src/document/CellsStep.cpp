/*
 * Undo and redo hand the same changes and hidden cells to the document; only the flag differs,
 * true to make the edit, false to take it back.
 */
#include "CellsStep.h"

#include "MatrixDocument.h"

#include <utility>

namespace zelvorn {

CellsStep::CellsStep(MatrixDocument& document, const QString& text,
                     std::vector<TCellChange> changes, std::vector<int> hidden)
    : QUndoCommand(text), m_document(document), m_changes(std::move(changes)),
      m_hidden(std::move(hidden)) {}

void CellsStep::undo() {
    m_document.applyCellChanges(m_changes, false, m_hidden);
}

void CellsStep::redo() {
    m_document.applyCellChanges(m_changes, true, m_hidden);
}

} // namespace zelvorn
