#pragma once

#include "CommandItems.h"
#include "FileDialog.h"
#include "document/MatrixDocument.h"

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace zelvorn {

class AlertClockDialog;
class ExportRecapDialog;
class MapScrollArea;
class NodeNoteDialog;
class RunnersDialog;
class TakeFilesDialog;

// The Run menu: what happens at the table, recorded on the node pointed at
// (the cell Space acts on) with one key each, the alert clock, the rounds,
// the runners and a new run. Each command is one undo step named by the
// document; panel 0 tells what it did, a threshold crossed, or why it did
// nothing. The single keys act while the map has the focus, so that a text
// field keeps its letters.
class RunCommands : public QObject {
    Q_OBJECT

public:
    // The recap is written where `chooseSaveFile` says; the players' recap
    // shows the security codes when `playersSeeCodes` says their view does.
    RunCommands(MatrixDocument& document, MapScrollArea& map, PointedCell pointedCell,
                HintSink showHint, SaveFileChooser chooseSaveFile,
                std::function<bool()> playersSeeCodes, QWidget& window);

    // In menu order, each group between separators.
    const QList<QList<QAction*>>& menuGroups() const { return m_groups; }

private:
    // Runs `action` on the cell pointed at, or says there is none.
    void onPointedNode(const std::function<void(int cell)>& action);
    // Panel 0 after an action: a threshold crossed first, else what it logged
    // last, else why it was refused.
    void report(const MatrixDocument::RunResult& result);
    void startNewRun();
    // The dialogs' commands.
    void takeFiles(int cell);
    void editNote(int cell);
    void editRunners();
    void editAlertClock();
    void exportRecap();

    MatrixDocument& m_document;
    PointedCell m_pointedCell;
    HintSink m_showHint;
    SaveFileChooser m_chooseSaveFile;
    std::function<bool()> m_playersSeeCodes;
    QWidget& m_window;
    TakeFilesDialog* m_takeFiles;
    NodeNoteDialog* m_note;
    RunnersDialog* m_runners;
    AlertClockDialog* m_clock;
    ExportRecapDialog* m_recap;
    QList<QList<QAction*>> m_groups;
};

} // namespace zelvorn
