/*
 * Turns the Edit menu's shape commands into edits of the document and words what came of them. The
 * constructor makes one action per table row, and each action calls run(). That takes the selected
 * cell, has chooseConnection() settle a direction for Connect, hands the edit to runShapeCommand()
 * and passes the TShapeEdit it gets back through report() to the hint sink. Selection and document
 * signals lead to updateItems(), which enables the actions. The document and the map are held by
 * reference, so both must exist for as long as commands can run.
 */
#include "ShapeEditCommands.h"

#include "MapScrollArea.h"
#include "MapView.h"
#include "dialogs/ChoiceMenu.h"
#include "document/CellSelection.h"
#include "document/MatrixDocument.h"
#include "model/SystemLinks.h"
#include "model/Vocabulary.h"

#include <QAction>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace zelvorn {

namespace {

// The most node numbers a message in status panel 0 lists.
constexpr size_t MostNumbersListed = 6;

// "node 4", "nodes 1 and 5", "nodes 1, 5 and 7".
QString nodeList(const std::vector<int32_t>& numbers) {
    // `numbers` must hold at least one number: front() and back() have nothing to give on an empty
    // list.
    if (numbers.size() == 1)
        return ShapeEditCommands::tr("node %1").arg(numbers.front());
    QStringList first;
    // Stops before the last number, which follows "and": for 1, 5 and 7 `first` gets 1 and 5,
    // giving "nodes 1, 5 and 7". Writing i + 1 on the left keeps the unsigned size from wrapping
    // below zero.
    for (size_t i = 0; i + 1 < numbers.size(); ++i)
        first << QString::number(numbers[i]);
    return ShapeEditCommands::tr("nodes %1 and %2")
        .arg(first.join(QStringLiteral(", ")))
        .arg(numbers.back());
}

// Looks through the grid row by row and stops at the first node. CellList must hold at least width
// times height cells; a grid without cells gives false.
bool holdsNode(const TMatrix& matrix) {
    const int cells = matrix.GridWidth() * matrix.GridHeight();
    for (int index = 0; index < cells; ++index)
        if (isNode(matrix.CellList[index].NodeType))
            return true;
    return false;
}

} // namespace

ShapeEditCommands::ShapeEditCommands(MatrixDocument& document, MapScrollArea& map,
                                     HintSink showHint, QWidget& window)
    : QObject(&window), m_document(document), m_map(map), m_showHint(std::move(showHint)) {
    // The rows stand in menu order, since m_items is filled in the same order and menuItems()
    // hands it out as it is. Renumber must stay last, because m_renumberItem is taken from the end
    // of the list.
    const struct {
        const char* Name;
        QString Caption;
        QString Hint;
        QKeySequence Shortcut;
        ShapeCommand Command;
    } items[] = {
        // The hints show in status panel 0, which has room for about 60 characters.
        {"addNodeAction", tr("&Add Node"), tr("Make the selected empty cell a node or connector"),
         QKeySequence(Qt::Key_Insert), ShapeCommand::AddNode},
        {"connectAction", tr("&Connect"), tr("Join the selected node to the nodes two cells away"),
         QKeySequence(Qt::CTRL | Qt::Key_Insert), ShapeCommand::Connect},
        {"deleteAction", tr("&Delete"), tr("Empty the selected cell; a node takes its connectors"),
         QKeySequence(Qt::Key_Delete), ShapeCommand::Delete},
        {"deleteBranchAction", tr("Delete &Branch"),
         tr("Delete the node and what the SAN reaches only through it"),
         QKeySequence(Qt::SHIFT | Qt::Key_Delete), ShapeCommand::DeleteBranch},
        {"renumberAction", tr("Re&number Nodes"),
         tr("Number the nodes outward from the SAN along the links"), QKeySequence(),
         ShapeCommand::Renumber},
    };
    for (const auto& item : items) {
        // Copied for the lambda, which runs long after `items` and the reference into it are gone.
        const ShapeCommand command = item.Command;
        QAction* action = commandItem(this, &window, item.Name, item.Caption, item.Hint,
                                      item.Shortcut, [this, command] { run(command); });
        // Insert and Delete belong to a text field while it has the focus; on
        // the map they edit the system.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_items << action;
    }
    m_renumberItem = m_items.back();
    // A key with the context set above acts through the widgets its action was added to, so this
    // is what ties the keys to the map and its children.
    map.addActions(m_items);

    connect(document.selection(), &CellSelection::selectionChanged, this,
            [this] { updateItems(); });
    // Any change but a reveal may bring the first node or take the last one, on which Renumber's
    // item depends.
    connect(&document, &MatrixDocument::changed, this, [this](DocumentChange what) {
        if (what != DocumentChange::Reveal)
            updateItems();
    });
    // The signals only tell of later changes, so the state at the start is read here.
    updateItems();
}

// Renumber works on the whole system and so needs a node somewhere, not a selection; the other
// items need a selected cell and leave it to the edit to refuse an unsuitable one.
void ShapeEditCommands::updateItems() {
    const bool selected = !m_document.selection()->isEmpty();
    for (QAction* item : m_items)
        item->setEnabled(item == m_renumberItem ? holdsNode(m_document.matrix()) : selected);
}

// The cell list runs row by row, so in a grid 10 cells wide index 23 is row 2, column 3. `index`
// must be a cell of the present grid.
QString ShapeEditCommands::joinedNodes(int index) const {
    const TMatrix& matrix = m_document.matrix();
    const std::optional<TConnectorEnds> ends =
        connectorEnds(matrix, index / matrix.GridWidth(), index % matrix.GridWidth());
    if (!ends)
        return QString();
    return nodeList(
        {matrix.CellList[ends->First].NodeNumber, matrix.CellList[ends->Second].NodeNumber});
}

// Each way out of here sends exactly one hint, be it a report, a refusal or an empty text.
void ShapeEditCommands::run(ShapeCommand command) {
    const int index = m_document.selection()->selectedCell();
    // Callers may come here without going through an enabled item, so a missing selection is
    // caught before the index is used. Renumber goes on with the negative index, as it needs no
    // cell.
    if (index < 0 && command != ShapeCommand::Renumber) {
        m_showHint(tr("No cell is selected: click one on the map first"));
        return;
    }
    std::optional<TDirection> toward;
    if (command == ShapeCommand::Connect) {
        // Two answers are nested here: an empty outer optional means the user dismissed the menu,
        // while an empty inner one means Connect goes ahead without a single direction.
        const std::optional<std::optional<TDirection>> chosen = chooseConnection(index);
        if (!chosen) {
            m_showHint(QString());
            return;
        }
        toward = *chosen;
    }
    // A connector is named by its nodes while it joins them: before it goes,
    // once it is there.
    QString joined = command == ShapeCommand::Delete ? joinedNodes(index) : QString();
    // `toward` is set only for Connect, and only when the user picked one node out of several.
    const TShapeEdit edit = runShapeCommand(m_document, command, index, toward);
    if (command == ShapeCommand::AddNode && isConnector(edit.NodeType))
        joined = joinedNodes(index);
    m_showHint(report(command, edit, joined));
}

std::optional<std::optional<TDirection>> ShapeEditCommands::chooseConnection(int index) {
    const TMatrix& matrix = m_document.matrix();
    const int32_t width = matrix.GridWidth();
    const std::vector<TConnectCandidate> candidates =
        connectCandidates(matrix, index / width, index % width);
    // With one candidate or none there is no question to ask. The outer optional is filled all the
    // same, so that run() carries on and reports what the edit gives, a refusal included.
    if (candidates.size() < 2)
        return std::optional<TDirection>();
    // One choice per candidate in the same order, so that a position in the menu is also an index
    // into `candidates`.
    QStringList choices;
    for (const TConnectCandidate& candidate : candidates) {
        const QString node = QStringLiteral("%1 %2")
                                 .arg(QString::fromLatin1(nodeTypeWord(candidate.NodeType)))
                                 .arg(candidate.Number);
        switch (candidate.Direction) {
        case dirUp:
            choices << tr("%1, above").arg(node);
            break;
        case dirDown:
            choices << tr("%1, below").arg(node);
            break;
        case dirLeft:
            choices << tr("%1, to the left").arg(node);
            break;
        default:
            choices << tr("%1, to the right").arg(node);
            break;
        }
    }
    // Must come after the candidates: its position is then candidates.size(), which no candidate
    // has.
    choices << tr("&All of them");
    // Beside the cell, below its right corner, where the map still shows it.
    MapView& map = *m_map.view();
    const QPoint place = map.mapToGlobal(map.selectionFrame().bottomRight());
    const int chosen = ChoiceMenu::choose(
        &map, QStringLiteral("connectMenu"),
        tr("Connect node %1 to").arg(matrix.CellList[index].NodeNumber), choices, place);
    if (chosen < 0)
        return std::nullopt;
    // With three candidates the answers 0 to 2 pick one of them, and 3 is the entry for all.
    if (chosen < int(candidates.size()))
        return candidates[size_t(chosen)].Direction;
    // Not std::nullopt, which run() would take for a dismissed menu.
    return std::optional<TDirection>();
}

QString ShapeEditCommands::report(ShapeCommand command, const TShapeEdit& edit,
                                  const QString& joined) {
    // Refusals are dealt with first: each returns its own text, so the second switch sees only
    // edits that were made. A new refusal needs a case here, or it would be reported as a success.
    switch (edit.Refusal) {
    case TShapeRefusal::None:
        break;
    case TShapeRefusal::OutsideGrid:
        return tr("The selected cell lies outside the grid");
    case TShapeRefusal::CellNotEmpty:
        return tr("The cell is not empty: Add Node needs an empty one");
    case TShapeRefusal::NoNumberLeft:
        return tr("No node number left: 32767 is the highest");
    // Connect and Delete Branch share this refusal, so the command decides the wording.
    case TShapeRefusal::NotANode:
        return command == ShapeCommand::Connect
                   ? tr("Connect needs a node; this cell holds none")
                   : tr("Delete Branch needs a node; this cell holds none");
    case TShapeRefusal::NothingToJoin:
        return tr("Nothing to join two cells away");
    case TShapeRefusal::NothingToDelete:
        return tr("Nothing to delete: the cell is empty");
    case TShapeRefusal::StartingSan:
        return tr("SAN 1 cannot go: its branch is the whole system");
    case TShapeRefusal::AlreadyInOrder:
        return tr("The nodes are numbered in order already");
    }
    switch (command) {
    case ShapeCommand::AddNode:
        // Add Node may have made a connector instead; the type in the edit tells which. `joined`
        // is empty when the connector does not lie between two nodes.
        if (isNode(edit.NodeType))
            return tr("Added node %1").arg(edit.Number);
        return joined.isEmpty() ? tr("Added a connector")
                                : tr("Added the connector between %1").arg(joined);
    case ShapeCommand::Connect:
        return tr("Connected node %1 to %2").arg(edit.Number).arg(nodeList(edit.Numbers));
    case ShapeCommand::Delete:
        // The cell is empty by now, so what it held is read from the edit, not from the matrix.
        if (isNode(edit.NodeType))
            return tr("Deleted node %1").arg(edit.Number);
        if (!isConnector(edit.NodeType))
            return tr("Emptied the cell");
        return joined.isEmpty() ? tr("Deleted a connector")
                                : tr("Deleted the connector between %1").arg(joined);
    // Up to six numbers are listed one by one; from seven on only their count is given.
    case ShapeCommand::DeleteBranch:
        // Panel 0 has room for a few numbers, not for a whole part of the system.
        if (edit.Numbers.size() > MostNumbersListed)
            return tr("Deleted branch %1: %2 nodes").arg(edit.Number).arg(edit.Numbers.size());
        return tr("Deleted branch %1: %2").arg(edit.Number).arg(nodeList(edit.Numbers));
    case ShapeCommand::Renumber:
        return tr("Renumbered the nodes 1 to %1").arg(edit.Number);
    }
    // Reached only by a command value that has no case above.
    return QString();
}

} // namespace zelvorn
