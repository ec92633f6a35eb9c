#pragma once

#include <QDockWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QMainWindow;
class QSettings;

namespace zelvorn {

class MatrixDocument;

// "System Check": the problems of the open system, one row each with its cell
// (warnings marked as such), kept up to date with every change while it
// shows. Activating a row (a click, Enter) selects the row's cell. Where it
// stands and whether it shows are remembered between runs.
class SystemCheckDock : public QDockWidget {
    Q_OBJECT

public:
    // `selectCell` selects the cell at an index of the cell list.
    SystemCheckDock(const MatrixDocument& document, QSettings& memory, QMainWindow& window,
                    std::function<void(int)> selectCell);

    // "System &Check" in the View menu, checked while the dock shows.
    QAction* viewItem() const;
    QListWidget* problemList() const { return m_list; }

private:
    void refresh();
    void fillRows();
    void activate(QListWidgetItem* row);

    const MatrixDocument& m_document;
    std::function<void(int)> m_selectCell;
    QListWidget* m_list;
    // The rows no longer tell the system's problems; refreshed when it shows.
    bool m_stale = true;
};

} // namespace zelvorn
