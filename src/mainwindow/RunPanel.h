#pragma once

#include "CommandItems.h"

#include <QDockWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMainWindow;
class QModelIndex;
class QSettings;

namespace zelvorn {

class AlertClockView;
class MatrixDocument;
class RunLogModel;

// "Run Panel": the run at a glance while it shows: the alert clock with its
// thresholds, the round, each runner and the node it stands on (choosing one
// makes it the current runner), the totals, and the log newest last with a
// line to add to it. Clicking a line of the log selects its node. Where it
// stands and whether it shows are remembered between runs.
class RunPanel : public QDockWidget {
    Q_OBJECT

public:
    // `selectCell` selects the cell at an index of the cell list; refusals go
    // to `showHint`.
    RunPanel(MatrixDocument& document, QSettings& memory, QMainWindow& window, HintSink showHint,
             std::function<void(int)> selectCell);

    // "&Run Panel" in the View menu, checked while the dock shows.
    QAction* viewItem() const;

    AlertClockView* clockView() const { return m_clock; }
    QLabel* thresholdsLabel() const { return m_thresholds; }
    QListWidget* runnerList() const { return m_runners; }
    QLabel* totalsLabel() const { return m_totals; }
    QListView* logView() const { return m_log; }
    QLineEdit* lineBox() const { return m_line; }

private:
    void refresh();
    void fillRunners();
    void addLine();
    void activate(const QModelIndex& line);

    MatrixDocument& m_document;
    HintSink m_showHint;
    std::function<void(int)> m_selectCell;
    AlertClockView* m_clock;
    QLabel* m_thresholds;
    QListWidget* m_runners;
    QLabel* m_totals;
    RunLogModel* m_logModel;
    QListView* m_log;
    QLineEdit* m_line;
};

} // namespace zelvorn
