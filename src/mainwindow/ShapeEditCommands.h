#pragma once

#include "document/ShapeCommands.h"

#include <QList>
#include <QObject>

#include <functional>

class QAction;

namespace zelvorn {

class MainWindow;
class MatrixDocument;

// The Edit menu's commands that shape the system on the selected cell: add a
// node or connector, connect, delete, delete a branch, renumber. Each is one
// undo step and tells in status panel 0 what it did, or why it did nothing.
class ShapeEditCommands : public QObject {
    Q_OBJECT

public:
    // `selectedCell` gives the index of the selected cell, -1 for none.
    ShapeEditCommands(MatrixDocument& document, MainWindow& window,
                      std::function<int()> selectedCell);

    // In menu order.
    QList<QAction*> menuItems() const { return m_items; }

    void run(ShapeCommand command);

    // What panel 0 says after `command` made `edit`, or refused it.
    static QString message(ShapeCommand command, const TShapeEdit& edit);

private:
    MatrixDocument& m_document;
    MainWindow& m_window;
    std::function<int()> m_selectedCell;
    QList<QAction*> m_items;
};

} // namespace zelvorn
