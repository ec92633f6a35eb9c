/*
 * Makes and takes back edits of a MatrixDocument. Each step stores either the values before and
 * after or changes that can be applied in both directions, and hands them to the document through
 * the base class. Where a step touches both the system and the run, redo changes the system first
 * and the run second, and undo goes the opposite way, so run changes are applied and taken back
 * against the same system.
 */
#include "DocumentSteps.h"

#include "MatrixDocument.h"

#include <utility>

namespace zelvorn {

// Reads the as-made flag at construction, so a step must be built before its change reaches the
// document.
DocumentStep::DocumentStep(MatrixDocument& document, const QString& text)
    : QUndoCommand(text), m_document(document), m_asMadeBefore(document.m_asMade) {}

void DocumentStep::restoreSystem(const SystemSnapshot& snapshot, std::unique_ptr<TMatrix> made,
                                 const std::optional<QString>& fileName) {
    m_document.restoreSystem(snapshot, std::move(made), fileName);
}

void DocumentStep::restoreSettings(const TSettings& settings, std::optional<uint32_t> seed) {
    m_document.restoreSettings(settings, seed);
}

void DocumentStep::changeCells(const std::vector<TCellChange>& changes, bool forward,
                               bool asMade) {
    m_document.applyCellChanges(changes, forward, asMade);
}

void DocumentStep::setNodeField(int index, TNodeFieldRef field, const TNodeFieldValue& value,
                                bool asMade) {
    m_document.applyNodeField(index, field, value, asMade);
}

void DocumentStep::changeRun(const TRunChange& change, bool forward) {
    m_document.applyRunChange(change, forward);
}

// A later change may build on an earlier one: a, b, c are made in that order and taken back as c,
// b, a.
void DocumentStep::changeRun(const std::vector<TRunChange>& changes, bool forward) {
    if (forward)
        for (const TRunChange& change : changes)
            changeRun(change, true);
    else
        for (auto change = changes.rbegin(); change != changes.rend(); ++change)
            changeRun(*change, false);
}

std::vector<TRunChange> DocumentStep::withoutEmpty(std::vector<TRunChange> changes) {
    std::erase_if(changes, [](const TRunChange& change) { return change.isEmpty(); });
    // Erasing leaves the vector's capacity in place, and it would stay allocated for as long as
    // the step is kept.
    changes.shrink_to_fit();
    return changes;
}

SystemStep::SystemStep(MatrixDocument& document, const QString& text, SystemSnapshot before,
                       SystemSnapshot after, std::vector<TRunChange> run, QString nameBefore,
                       QString nameAfter, std::unique_ptr<TMatrix> made)
    : DocumentStep(document, text), m_before(std::move(before)), m_after(std::move(after)),
      m_run(withoutEmpty(std::move(run))), m_nameBefore(std::move(nameBefore)),
      m_nameAfter(std::move(nameAfter)), m_made(std::move(made)) {}

// Only a step that opened another file gives the document back a name: a save
// since the step named the document as it now is.
std::optional<QString> SystemStep::nameToRestore(const QString& name) const {
    // With both names "a" and a save as "b" after the step, undo passes no name and the document
    // stays "b".
    if (m_nameBefore == m_nameAfter)
        return std::nullopt;
    return name;
}

void SystemStep::undo() {
    // The run goes back first, while the system its changes were made on is still in place.
    changeRun(m_run, false);
    restoreSystem(m_before, nullptr, nameToRestore(m_nameBefore));
}

void SystemStep::redo() {
    // The move leaves m_made null, so a second redo hands over no ready system and relies on
    // m_after alone.
    restoreSystem(m_after, std::move(m_made), nameToRestore(m_nameAfter));
    changeRun(m_run, true);
}

SettingsStep::SettingsStep(MatrixDocument& document, const QString& text, const TSettings& before,
                           const TSettings& after, std::optional<uint32_t> seedBefore,
                           std::vector<TRunChange> run)
    : DocumentStep(document, text), m_before(before), m_after(after), m_seedBefore(seedBefore),
      m_run(withoutEmpty(std::move(run))) {}

void SettingsStep::undo() {
    changeRun(m_run, false);
    // Brings back the seed that redo drops, as the old settings and that seed belong together
    // again.
    restoreSettings(m_before, m_seedBefore);
}

// Other settings would make another system: the seed no longer names this one.
void SettingsStep::redo() {
    restoreSettings(m_after, std::nullopt);
    changeRun(m_run, true);
}

CellsStep::CellsStep(MatrixDocument& document, const QString& text,
                     std::vector<TCellChange> changes, std::vector<TRunChange> run)
    : DocumentStep(document, text), m_changes(std::move(changes)),
      m_run(withoutEmpty(std::move(run))) {}

void CellsStep::undo() {
    changeRun(m_run, false);
    // The flag is the one from before this step. Undoing the first edit of a freshly generated
    // system marks it as made again; undoing only the second of two edits does not, since the flag
    // was already false when that step was built.
    changeCells(m_changes, false, asMadeBefore());
}

void CellsStep::redo() {
    changeCells(m_changes, true, false);
    changeRun(m_run, true);
}

NodeFieldStep::NodeFieldStep(MatrixDocument& document, const QString& text, int index,
                             TNodeFieldRef field, TNodeFieldValue before, TNodeFieldValue after)
    : DocumentStep(document, text), m_index(index), m_field(field), m_before(std::move(before)),
      m_after(std::move(after)) {}

void NodeFieldStep::undo() {
    setNodeField(m_index, m_field, m_before, asMadeBefore());
}

void NodeFieldStep::redo() {
    // Setting a field counts as a departure from what the seed made, whatever the new value is.
    setNodeField(m_index, m_field, m_after, false);
}

// The change is stored as given, without the filter for empty changes that the steps holding a
// list apply.
RunStep::RunStep(MatrixDocument& document, const QString& text, TRunChange change)
    : DocumentStep(document, text), m_change(std::move(change)) {}

void RunStep::undo() {
    changeRun(m_change, false);
}

void RunStep::redo() {
    changeRun(m_change, true);
}

} // namespace zelvorn
