/*
 * Carries undo and redo from the QUndoStack back into the MatrixDocument that pushed the steps. A
 * step holds the values from before and after an edit, or the cells it turned and the direction,
 * and hands them to the document's restore and apply methods, which change the state and emit the
 * signals. Steps keep the document by reference, so it has to outlive them.
 */
#include "DocumentSteps.h"

#include "MatrixDocument.h"

#include <utility>

namespace zelvorn {

SystemStep::SystemStep(MatrixDocument& document, const QString& text, SystemSnapshot before,
                       SystemSnapshot after, QString nameBefore, QString nameAfter)
    : QUndoCommand(text), m_document(document), m_before(std::move(before)),
      m_after(std::move(after)), m_nameBefore(std::move(nameBefore)),
      m_nameAfter(std::move(nameAfter)) {}

// Only a step that opened another file gives the document back a name: a save
// since the step named the document as it now is.
std::optional<QString> SystemStep::nameToRestore(const QString& name) const {
    // Example: a cell is edited in a.mat, then the system is saved as b.mat. Both names in the
    // step are a.mat, so undo passes nullopt and the document stays b.mat.
    if (m_nameBefore == m_nameAfter)
        return std::nullopt;
    return name;
}

void SystemStep::undo() {
    m_document.restoreSystem(m_before, nameToRestore(m_nameBefore));
}

void SystemStep::redo() {
    // QUndoStack::push() calls redo() at once. The exchange reads the initial true and leaves
    // false, so later redos get through.
    if (std::exchange(m_applied, false))
        return;
    m_document.restoreSystem(m_after, nameToRestore(m_nameAfter));
}

CellStep::CellStep(MatrixDocument& document, const QString& text, int index,
                   const TMatrixCell& before, const TMatrixCell& after)
    : QUndoCommand(text), m_document(document), m_index(index), m_before(before), m_after(after) {}

void CellStep::undo() {
    m_document.restoreCell(m_index, m_before);
}

void CellStep::redo() {
    if (std::exchange(m_applied, false))
        return;
    m_document.restoreCell(m_index, m_after);
}

RevealStep::RevealStep(MatrixDocument& document, const QString& text, std::vector<int> cells,
                       bool revealed)
    : QUndoCommand(text), m_document(document), m_cells(std::move(cells)), m_revealed(revealed) {}

void RevealStep::undo() {
    // Showing cells 3 and 5 is undone by hiding just those two.
    m_document.applyReveal(m_cells, !m_revealed);
}

void RevealStep::redo() {
    if (std::exchange(m_applied, false))
        return;
    m_document.applyReveal(m_cells, m_revealed);
}

NodeFieldStep::NodeFieldStep(MatrixDocument& document, const QString& text, int index,
                             TNodeFieldRef field, TNodeFieldValue before, TNodeFieldValue after)
    : QUndoCommand(text), m_document(document), m_index(index), m_field(field),
      m_before(std::move(before)), m_after(std::move(after)) {}

void NodeFieldStep::undo() {
    m_document.applyNodeField(m_index, m_field, m_before);
}

void NodeFieldStep::redo() {
    m_document.applyNodeField(m_index, m_field, m_after);
}

} // namespace zelvorn
