#pragma once

#include "SystemSnapshot.h"
#include "model/MatrixCell.h"
#include "model/NodeField.h"

#include <QUndoCommand>

#include <optional>
#include <vector>

namespace zelvorn {

class MatrixDocument;

// The undo steps of a MatrixDocument. Each but NodeFieldStep is pushed after
// its edit was made, so its first redo does nothing; later ones put back the
// state after it, and undo the state before it, exactly.

// An edit of the whole system: settings and cells, and the file name for a
// step that opened another file.
class SystemStep : public QUndoCommand {
public:
    SystemStep(MatrixDocument& document, const QString& text, SystemSnapshot before,
               SystemSnapshot after, QString nameBefore, QString nameAfter);

    void undo() override;
    void redo() override;

private:
    std::optional<QString> nameToRestore(const QString& name) const;

    MatrixDocument& m_document;
    SystemSnapshot m_before;
    SystemSnapshot m_after;
    QString m_nameBefore;
    QString m_nameAfter;
    bool m_applied = true;
};

// An edit of one cell.
class CellStep : public QUndoCommand {
public:
    CellStep(MatrixDocument& document, const QString& text, int index, const TMatrixCell& before,
             const TMatrixCell& after);

    void undo() override;
    void redo() override;

private:
    MatrixDocument& m_document;
    int m_index;
    TMatrixCell m_before;
    TMatrixCell m_after;
    bool m_applied = true;
};

// Cells shown to or hidden from the players.
class RevealStep : public QUndoCommand {
public:
    // `cells` are those the step turned to `revealed`; each was the other way before.
    RevealStep(MatrixDocument& document, const QString& text, std::vector<int> cells,
               bool revealed);

    void undo() override;
    void redo() override;

private:
    MatrixDocument& m_document;
    std::vector<int> m_cells;
    bool m_revealed;
    bool m_applied = true;
};

// One field of one node, set by redo (also the first, when pushed) and put
// back by undo; the rest of the cell is left as later steps made it.
class NodeFieldStep : public QUndoCommand {
public:
    NodeFieldStep(MatrixDocument& document, const QString& text, int index, TNodeFieldRef field,
                  TNodeFieldValue before, TNodeFieldValue after);

    void undo() override;
    void redo() override;

private:
    MatrixDocument& m_document;
    int m_index;
    TNodeFieldRef m_field;
    TNodeFieldValue m_before;
    TNodeFieldValue m_after;
};

} // namespace zelvorn
