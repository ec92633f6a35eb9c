#pragma once

#include <QDockWidget>

#include <functional>

class QListWidget;

namespace zelvorn {

class MatrixDocument;

// "System Check": the problems of the open system, one row each, kept up to
// date with every change. Activating a row (click, Enter) selects its cell.
class SystemCheckDock : public QDockWidget {
    Q_OBJECT

public:
    // `selectCell` selects the cell at an index of the cell list.
    SystemCheckDock(MatrixDocument& document, std::function<void(int)> selectCell,
                    QWidget* parent);

    // The View menu's item that shows and hides the dock.
    QAction* viewItem() const { return m_viewItem; }
    QListWidget* problemList() const { return m_list; }

private:
    void refresh();

    MatrixDocument& m_document;
    std::function<void(int)> m_selectCell;
    QListWidget* m_list;
    QAction* m_viewItem;
};

} // namespace zelvorn
