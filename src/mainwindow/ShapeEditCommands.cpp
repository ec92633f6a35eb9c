#include "ShapeEditCommands.h"

#include "CommandItems.h"
#include "MainWindow.h"
#include "document/MatrixDocument.h"
#include "model/SystemLinks.h"

#include <QAction>
#include <QStringList>

namespace zelvorn {

namespace {

QString numberList(const std::vector<int32_t>& numbers) {
    QStringList texts;
    for (const int32_t number : numbers)
        texts << QString::number(number);
    return texts.join(QStringLiteral(", "));
}

} // namespace

ShapeEditCommands::ShapeEditCommands(MatrixDocument& document, MainWindow& window,
                                     std::function<int()> selectedCell)
    : QObject(&window), m_document(document), m_window(window),
      m_selectedCell(std::move(selectedCell)) {
    const struct {
        const char* Name;
        QString Caption;
        QString Hint;
        QKeySequence Shortcut;
        ShapeCommand Command;
    } items[] = {
        {"addNodeItem", tr("&Add Node"),
         tr("Make the selected empty cell a node, or the connector between two nodes"),
         QKeySequence(Qt::Key_Insert), ShapeCommand::AddNode},
        {"connectItem", tr("&Connect"),
         tr("Join the selected node to every node two cells away across an empty cell"),
         QKeySequence(Qt::CTRL | Qt::Key_Insert), ShapeCommand::Connect},
        {"deleteItem", tr("&Delete"),
         tr("Empty the selected node with its connectors, or the selected connector"),
         QKeySequence(Qt::Key_Delete), ShapeCommand::Delete},
        {"deleteBranchItem", tr("Delete &Branch"),
         tr("Empty the selected node and all the SAN reaches only through it"),
         QKeySequence(Qt::SHIFT | Qt::Key_Delete), ShapeCommand::DeleteBranch},
        {"renumberItem", tr("Re&number Nodes"),
         tr("Number the nodes outward from the SAN along the links"), QKeySequence(),
         ShapeCommand::Renumber},
    };
    for (const auto& item : items) {
        const ShapeCommand command = item.Command;
        m_items << commandItem(this, &window, item.Name, item.Caption, item.Hint, item.Shortcut,
                               [this, command] { run(command); });
    }
}

void ShapeEditCommands::run(ShapeCommand command) {
    const TShapeEdit edit = runShapeCommand(m_document, command, m_selectedCell());
    m_window.showHint(message(command, edit));
}

QString ShapeEditCommands::message(ShapeCommand command, const TShapeEdit& edit) {
    switch (edit.Refusal) {
    case TShapeRefusal::None:
        break;
    case TShapeRefusal::OutsideGrid:
        return tr("Select a cell of the grid first");
    case TShapeRefusal::CellNotEmpty:
        return tr("Add Node needs an empty cell");
    case TShapeRefusal::NoNumberLeft:
        return tr("No node number is left: 32767 is the highest");
    case TShapeRefusal::NotANode:
        return command == ShapeCommand::Connect ? tr("Connect needs a node")
                                                : tr("Delete Branch needs a node");
    case TShapeRefusal::NothingToJoin:
        return tr("Nothing to join: no node two cells away across an empty cell");
    case TShapeRefusal::NothingToDelete:
        return tr("The cell is empty already");
    case TShapeRefusal::StartingSan:
        return tr("The SAN numbered 1 starts the system; its branch would be all of it");
    case TShapeRefusal::AlreadyInOrder:
        return tr("The nodes are numbered in order already");
    }
    switch (command) {
    case ShapeCommand::AddNode:
        return isNode(edit.NodeType) ? tr("Added node %1").arg(edit.Number)
                                     : tr("Added a connector");
    case ShapeCommand::Connect:
        return tr("Joined node %1 to %2").arg(edit.Number).arg(numberList(edit.Numbers));
    case ShapeCommand::Delete:
        if (isNode(edit.NodeType))
            return tr("Deleted node %1").arg(edit.Number);
        return isConnector(edit.NodeType) ? tr("Deleted the connector") : tr("Emptied the cell");
    case ShapeCommand::DeleteBranch:
        return tr("Deleted branch %1: nodes %2").arg(edit.Number).arg(numberList(edit.Numbers));
    case ShapeCommand::Renumber:
        return tr("Renumbered the nodes 1 to %1").arg(edit.Number);
    }
    return {};
}

} // namespace zelvorn
