#pragma once

#include "CommandItems.h"
#include "document/ShapeCommands.h"

#include <QList>
#include <QObject>

#include <optional>

class QAction;
class QWidget;

namespace zelvorn {

class MapScrollArea;
class MatrixDocument;

// The Edit menu's commands that shape the system by hand on the selected cell:
// Add Node, Connect, Delete, Delete Branch, and Renumber Nodes on the whole
// system. Each is one undo step and says in status panel 0 what it did, or
// why it did nothing. Their keys (Insert, Delete and the like) act while the
// map has the focus, so that a text field keeps them for its text.
class ShapeEditCommands : public QObject {
    Q_OBJECT

public:
    // The keys act while `map` or a part of it has the focus, where Connect
    // asks which node to join; what a command did goes to `showHint`.
    ShapeEditCommands(MatrixDocument& document, MapScrollArea& map, HintSink showHint,
                      QWidget& window);

    // In menu order.
    QList<QAction*> menuItems() const { return m_items; }

    // Runs `command` on the selected cell, as its item does.
    void run(ShapeCommand command);

private:
    // What panel 0 says after `command` made `edit`, or refused it. `joined`
    // names the nodes of the connector added or deleted, when it joins two.
    static QString report(ShapeCommand command, const TShapeEdit& edit, const QString& joined);
    // "nodes 2 and 5" for the connector at `index`; empty when it joins no two nodes.
    QString joinedNodes(int index) const;
    void updateItems();
    // Connect's question when more than one node is two cells away from the
    // node at `index`: the direction of the one to join, or no direction for
    // all of them; nothing when the user joined none.
    std::optional<std::optional<TDirection>> chooseConnection(int index);

    MatrixDocument& m_document;
    MapScrollArea& m_map;
    HintSink m_showHint;
    QList<QAction*> m_items;
    QAction* m_renumberItem = nullptr;
};

} // namespace zelvorn
