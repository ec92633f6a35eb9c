#include "DocumentSteps.h"

#include "MatrixDocument.h"

#include <utility>

namespace zelvorn {

DocumentStep::DocumentStep(MatrixDocument& document, const QString& text)
    : QUndoCommand(text), m_document(document), m_asMadeBefore(document.m_asMade) {}

void DocumentStep::restoreSystem(const SystemSnapshot& snapshot, std::unique_ptr<TMatrix> made,
                                 const std::optional<QString>& fileName) {
    m_document.restoreSystem(snapshot, std::move(made), fileName);
}

void DocumentStep::restoreSettings(const TSettings& settings, std::optional<uint32_t> seed,
                                   const std::vector<int>& hidden, bool hide) {
    m_document.restoreSettings(settings, seed, hidden, hide);
}

void DocumentStep::changeCells(const std::vector<TCellChange>& changes, bool forward,
                               const std::vector<int>& hidden, bool asMade) {
    m_document.applyCellChanges(changes, forward, hidden, asMade);
}

void DocumentStep::setNodeField(int index, TNodeFieldRef field, const TNodeFieldValue& value,
                                bool asMade) {
    m_document.applyNodeField(index, field, value, asMade);
}

void DocumentStep::setRevealed(const std::vector<int>& cells, bool revealed) {
    m_document.applyReveal(cells, revealed);
}

SystemStep::SystemStep(MatrixDocument& document, const QString& text, SystemSnapshot before,
                       SystemSnapshot after, QString nameBefore, QString nameAfter,
                       std::unique_ptr<TMatrix> made)
    : DocumentStep(document, text), m_before(std::move(before)), m_after(std::move(after)),
      m_nameBefore(std::move(nameBefore)), m_nameAfter(std::move(nameAfter)),
      m_made(std::move(made)) {}

// Only a step that opened another file gives the document back a name: a save
// since the step named the document as it now is.
std::optional<QString> SystemStep::nameToRestore(const QString& name) const {
    if (m_nameBefore == m_nameAfter)
        return std::nullopt;
    return name;
}

void SystemStep::undo() {
    restoreSystem(m_before, nullptr, nameToRestore(m_nameBefore));
}

void SystemStep::redo() {
    restoreSystem(m_after, std::move(m_made), nameToRestore(m_nameAfter));
}

SettingsStep::SettingsStep(MatrixDocument& document, const QString& text, const TSettings& before,
                           const TSettings& after, std::optional<uint32_t> seedBefore,
                           std::vector<int> hidden)
    : DocumentStep(document, text), m_before(before), m_after(after), m_seedBefore(seedBefore),
      m_hidden(std::move(hidden)) {}

void SettingsStep::undo() {
    restoreSettings(m_before, m_seedBefore, m_hidden, false);
}

// Other settings would make another system: the seed no longer names this one.
void SettingsStep::redo() {
    restoreSettings(m_after, std::nullopt, m_hidden, true);
}

CellsStep::CellsStep(MatrixDocument& document, const QString& text,
                     std::vector<TCellChange> changes, std::vector<int> hidden)
    : DocumentStep(document, text), m_changes(std::move(changes)), m_hidden(std::move(hidden)) {}

void CellsStep::undo() {
    changeCells(m_changes, false, m_hidden, asMadeBefore());
}

void CellsStep::redo() {
    changeCells(m_changes, true, m_hidden, false);
}

NodeFieldStep::NodeFieldStep(MatrixDocument& document, const QString& text, int index,
                             TNodeFieldRef field, TNodeFieldValue before, TNodeFieldValue after)
    : DocumentStep(document, text), m_index(index), m_field(field), m_before(std::move(before)),
      m_after(std::move(after)) {}

void NodeFieldStep::undo() {
    setNodeField(m_index, m_field, m_before, asMadeBefore());
}

void NodeFieldStep::redo() {
    setNodeField(m_index, m_field, m_after, false);
}

RevealStep::RevealStep(MatrixDocument& document, const QString& text, std::vector<int> cells,
                       bool revealed)
    : DocumentStep(document, text), m_cells(std::move(cells)), m_revealed(revealed) {}

void RevealStep::undo() {
    setRevealed(m_cells, !m_revealed);
}

void RevealStep::redo() {
    setRevealed(m_cells, m_revealed);
}

} // namespace zelvorn
