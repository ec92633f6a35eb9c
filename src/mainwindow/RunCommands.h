#pragma once

#include "CommandItems.h"
#include "document/MatrixDocument.h"

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace zelvorn {

class MapScrollArea;

// The Run menu: what happens at the table, recorded on the node pointed at
// (the cell Space acts on) with one key each, the alert clock, the rounds,
// the runners and a new run. Each command is one undo step named by the
// document; panel 0 tells what it did, a threshold crossed, or why it did
// nothing. The single keys act while the map has the focus, so that a text
// field keeps its letters.
class RunCommands : public QObject {
    Q_OBJECT

public:
    RunCommands(MatrixDocument& document, MapScrollArea& map, PointedCell pointedCell,
                HintSink showHint, QWidget& window);

    // In menu order, each group between separators.
    const QList<QList<QAction*>>& menuGroups() const { return m_groups; }

private:
    using Action = std::function<MatrixDocument::RunResult(int cell)>;
    // Runs `action` on the node pointed at, or says there is none.
    void onPointedNode(const Action& action);
    // Panel 0 after an action: a threshold crossed first, else what it logged
    // last, else why it was refused.
    void report(const MatrixDocument::RunResult& result);
    void startNewRun();

    MatrixDocument& m_document;
    PointedCell m_pointedCell;
    HintSink m_showHint;
    QList<QList<QAction*>> m_groups;
};

} // namespace zelvorn
