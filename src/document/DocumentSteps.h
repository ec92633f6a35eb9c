#pragma once

#include "SystemSnapshot.h"
#include "model/Matrix.h"
#include "model/NodeField.h"
#include "model/RunChange.h"
#include "model/ShapeEdits.h"

#include <QUndoCommand>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zelvorn {

class MatrixDocument;

// The undo steps of a MatrixDocument. Each makes its change in redo(), the
// first time too, when it is pushed, and takes back exactly that in undo(). A
// change that can fail is worked out before its step is made, so a step never
// fails. Edits grouped into one step are a macro of their steps.
//
// The base is the steps' one way into the document's state besides its own
// edits: these few changes, each announced through `changed`.
class DocumentStep : public QUndoCommand {
protected:
    DocumentStep(MatrixDocument& document, const QString& text);

    // Puts the whole system of `snapshot` in place, `made` when given (the
    // system a generation just made from it), and names the document
    // `fileName` when given.
    void restoreSystem(const SystemSnapshot& snapshot, std::unique_ptr<TMatrix> made,
                       const std::optional<QString>& fileName);
    void restoreSettings(const TSettings& settings, std::optional<uint32_t> seed);
    // `changes` made (`forward`) or taken back; `asMade` says whether the cells
    // are then as their seed made them.
    void changeCells(const std::vector<TCellChange>& changes, bool forward, bool asMade);
    void setNodeField(int index, TNodeFieldRef field, const TNodeFieldValue& value, bool asMade);
    // The run changed as `change` says (`forward`) or taken back.
    void changeRun(const TRunChange& change, bool forward);
    // The changes made in their order, or taken back in the reverse order.
    void changeRun(const std::vector<TRunChange>& changes, bool forward);
    // The changes that change anything, which are all a step need keep.
    static std::vector<TRunChange> withoutEmpty(std::vector<TRunChange> changes);

    // Whether the cells are as their seed made them, before this step.
    bool asMadeBefore() const { return m_asMadeBefore; }

private:
    MatrixDocument& m_document;
    bool m_asMadeBefore;
};

// The whole system: a new one made, read or emptied, or a system brought back,
// with the run that goes with it; with the file name for a step that opened
// another file.
class SystemStep : public DocumentStep {
public:
    // `made`, when given, is the system `after` stands for, which the first redo
    // puts in place; later ones make it again from `after`. The `run` changes
    // are made in their order after the system, and taken back before it.
    SystemStep(MatrixDocument& document, const QString& text, SystemSnapshot before,
               SystemSnapshot after, std::vector<TRunChange> run, QString nameBefore,
               QString nameAfter, std::unique_ptr<TMatrix> made = nullptr);

    void undo() override;
    void redo() override;

private:
    std::optional<QString> nameToRestore(const QString& name) const;

    SystemSnapshot m_before;
    SystemSnapshot m_after;
    std::vector<TRunChange> m_run;
    QString m_nameBefore;
    QString m_nameAfter;
    std::unique_ptr<TMatrix> m_made;
};

// The settings alone; the cells stay. Another grid size numbers the cells
// anew, so the run starts again with it.
class SettingsStep : public DocumentStep {
public:
    SettingsStep(MatrixDocument& document, const QString& text, const TSettings& before,
                 const TSettings& after, std::optional<uint32_t> seedBefore,
                 std::vector<TRunChange> run);

    void undo() override;
    void redo() override;

private:
    TSettings m_before;
    TSettings m_after;
    std::optional<uint32_t> m_seedBefore;
    std::vector<TRunChange> m_run;
};

// Some cells, as an edit changed them, and what that does to the run: the
// cells it left no node or connector are hidden from the players, the states
// of the nodes it emptied go, and runners standing there leave the map.
class CellsStep : public DocumentStep {
public:
    CellsStep(MatrixDocument& document, const QString& text, std::vector<TCellChange> changes,
              std::vector<TRunChange> run);

    void undo() override;
    void redo() override;

private:
    std::vector<TCellChange> m_changes;
    std::vector<TRunChange> m_run;
};

// One field of one node; the rest of the cell is left as later steps made it.
class NodeFieldStep : public DocumentStep {
public:
    NodeFieldStep(MatrixDocument& document, const QString& text, int index, TNodeFieldRef field,
                  TNodeFieldValue before, TNodeFieldValue after);

    void undo() override;
    void redo() override;

private:
    int m_index;
    TNodeFieldRef m_field;
    TNodeFieldValue m_before;
    TNodeFieldValue m_after;
};

// Something that happened in the run: a reveal, an event of the break-in, a
// new run, the runners or the clock set.
class RunStep : public DocumentStep {
public:
    RunStep(MatrixDocument& document, const QString& text, TRunChange change);

    void undo() override;
    void redo() override;

private:
    TRunChange m_change;
};

} // namespace zelvorn
