#pragma once

#include "model/ShapeEdits.h"

#include <QString>

#include <optional>

namespace zelvorn {

class MatrixDocument;

// The structural edits the Edit menu offers on the selected cell.
enum class ShapeCommand { AddNode, Connect, Delete, DeleteBranch, Renumber };

// Runs `command` on the cell at `index` (Renumber on the whole system) and, when
// it changes anything, makes that one undo step named after what it did ("Add
// Node 88", "Delete Branch 12"). The edit tells what was done or why nothing was.
// `toward` makes Connect join the node in that direction alone.
TShapeEdit runShapeCommand(MatrixDocument& document, ShapeCommand command, int index,
                           std::optional<TDirection> toward = std::nullopt);

// The name of the undo step an edit made by `command` gets.
QString shapeStepText(ShapeCommand command, const TShapeEdit& edit);

} // namespace zelvorn
