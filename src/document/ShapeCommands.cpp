/*
 * Runs one structural edit and makes a single named undo step of it. runShapeCommand passes the
 * cell's row and column to the function for the command, which returns the changes without making
 * them; they reach the matrix through changeCells. shapeStepText builds the name from the node
 * type and number in the edit.
 */
#include "ShapeCommands.h"

#include "MatrixDocument.h"
#include "model/SystemLinks.h"

#include <QCoreApplication>

namespace zelvorn {

namespace {
// The undo steps' names, in the context the translations know them by.
struct ShapeTexts {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::ShapeCommands)
};
} // namespace

TShapeEdit runShapeCommand(MatrixDocument& document, ShapeCommand command, int index,
                           std::optional<TDirection> toward) {
    const TMatrix& matrix = document.matrix();
    const int32_t width = matrix.GridWidth();
    // A negative index becomes -1 for both row and column, where plain division could give row 0.
    // In a grid 20 wide, index 43 is row 2, column 3.
    const int32_t row = index >= 0 ? index / width : -1;
    const int32_t col = index >= 0 ? index % width : -1;
    TShapeEdit edit;
    switch (command) {
    case ShapeCommand::AddNode:
        edit = addNode(matrix, row, col);
        break;
    case ShapeCommand::Connect:
        edit = connectNode(matrix, row, col, toward);
        break;
    case ShapeCommand::Delete:
        edit = deleteCell(matrix, row, col);
        break;
    case ShapeCommand::DeleteBranch:
        edit = deleteBranch(matrix, row, col);
        break;
    case ShapeCommand::Renumber:
        edit = renumberNodes(matrix);
        break;
    }
    // Changes is copied, not moved, because the edit goes back to the caller whole.
    if (edit.changes())
        document.changeCells(shapeStepText(command, edit), edit.Changes);
    return edit;
}

QString shapeStepText(ShapeCommand command, const TShapeEdit& edit) {
    switch (command) {
    case ShapeCommand::AddNode:
        // An added cell may be a connector, which is named without a number.
        return isNode(edit.NodeType) ? ShapeTexts::tr("Add Node %1").arg(edit.Number)
                                     : ShapeTexts::tr("Add Connector");
    case ShapeCommand::Connect:
        return ShapeTexts::tr("Connect Node %1").arg(edit.Number);
    case ShapeCommand::Delete:
        if (isNode(edit.NodeType))
            return ShapeTexts::tr("Delete Node %1").arg(edit.Number);
        return isConnector(edit.NodeType) ? ShapeTexts::tr("Delete Connector")
                                          : ShapeTexts::tr("Delete Cell");
    case ShapeCommand::DeleteBranch:
        return ShapeTexts::tr("Delete Branch %1").arg(edit.Number);
    case ShapeCommand::Renumber:
        return ShapeTexts::tr("Renumber Nodes");
    }
    // Every enumerator returns above; this covers a value outside them.
    return {};
}

} // namespace zelvorn
