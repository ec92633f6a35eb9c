#pragma once

#include "SystemSnapshot.h"
#include "model/Matrix.h"
#include "model/NodeField.h"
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
    // The settings and the seed; `hidden` cells are hidden from the players,
    // or shown again when `hide` is false.
    void restoreSettings(const TSettings& settings, std::optional<uint32_t> seed,
                         const std::vector<int>& hidden, bool hide);
    // `changes` made (`forward`) or taken back, `hidden` hidden or shown again;
    // `asMade` says whether the cells are then as their seed made them.
    void changeCells(const std::vector<TCellChange>& changes, bool forward,
                     const std::vector<int>& hidden, bool asMade);
    void setNodeField(int index, TNodeFieldRef field, const TNodeFieldValue& value, bool asMade);
    void setRevealed(const std::vector<int>& cells, bool revealed);

    // Whether the cells are as their seed made them, before this step.
    bool asMadeBefore() const { return m_asMadeBefore; }

private:
    MatrixDocument& m_document;
    bool m_asMadeBefore;
};

// The whole system: a new one made, read or emptied, or a system brought back;
// with the file name for a step that opened another file.
class SystemStep : public DocumentStep {
public:
    // `made`, when given, is the system `after` stands for, which the first redo
    // puts in place; later ones make it again from `after`.
    SystemStep(MatrixDocument& document, const QString& text, SystemSnapshot before,
               SystemSnapshot after, QString nameBefore, QString nameAfter,
               std::unique_ptr<TMatrix> made = nullptr);

    void undo() override;
    void redo() override;

private:
    std::optional<QString> nameToRestore(const QString& name) const;

    SystemSnapshot m_before;
    SystemSnapshot m_after;
    QString m_nameBefore;
    QString m_nameAfter;
    std::unique_ptr<TMatrix> m_made;
};

// The settings alone; the cells stay, and another grid size hides what the
// players were shown, since cells are numbered by the grid's width.
class SettingsStep : public DocumentStep {
public:
    SettingsStep(MatrixDocument& document, const QString& text, const TSettings& before,
                 const TSettings& after, std::optional<uint32_t> seedBefore,
                 std::vector<int> hidden);

    void undo() override;
    void redo() override;

private:
    TSettings m_before;
    TSettings m_after;
    std::optional<uint32_t> m_seedBefore;
    std::vector<int> m_hidden;
};

// Some cells, as an edit changed them; the cells it left no node or connector
// are hidden from the players, and shown again by undo.
class CellsStep : public DocumentStep {
public:
    CellsStep(MatrixDocument& document, const QString& text, std::vector<TCellChange> changes,
              std::vector<int> hidden);

    void undo() override;
    void redo() override;

private:
    std::vector<TCellChange> m_changes;
    std::vector<int> m_hidden;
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

// Cells shown to or hidden from the players.
class RevealStep : public DocumentStep {
public:
    // `cells` are those the step turns to `revealed`; each is the other way before.
    RevealStep(MatrixDocument& document, const QString& text, std::vector<int> cells,
               bool revealed);

    void undo() override;
    void redo() override;

private:
    std::vector<int> m_cells;
    bool m_revealed;
};

} // namespace zelvorn
