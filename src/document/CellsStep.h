#pragma once

#include "model/ShapeEdits.h"

#include <QUndoCommand>

#include <vector>

namespace zelvorn {

class MatrixDocument;

// An edit of some cells that makes its change when pushed and takes back
// exactly that: the cells as they were, and the players shown again what the
// edit hid from them.
class CellsStep : public QUndoCommand {
public:
    // `hidden` are the revealed cells the edit leaves empty.
    CellsStep(MatrixDocument& document, const QString& text, std::vector<TCellChange> changes,
              std::vector<int> hidden);

    void undo() override;
    void redo() override;

private:
    MatrixDocument& m_document;
    std::vector<TCellChange> m_changes;
    std::vector<int> m_hidden;
};

} // namespace zelvorn
