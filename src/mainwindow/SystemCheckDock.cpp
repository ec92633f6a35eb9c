/*
 * Lists the problems checkSystem() finds and takes the user to the cell of a chosen row. Changes
 * of the document mark the list stale, and refresh() rebuilds it at once while the dock is visible
 * or else when it next becomes so, which spares the check while nobody sees it. Each problem row
 * carries its cell index, which activate() hands to the callback given to the constructor.
 */
#include "SystemCheckDock.h"

#include "DockMemory.h"
#include "MapZoom.h"
#include "ProblemText.h"
#include "document/MatrixDocument.h"
#include "model/SystemCheck.h"

#include <QAction>
#include <QListWidget>
#include <QMainWindow>
#include <QStyle>

#include <algorithm>

namespace zelvorn {

namespace {
// The cell index a row stands for; none for a row that only tells something.
constexpr int CellRole = Qt::UserRole;
} // namespace

SystemCheckDock::SystemCheckDock(const MatrixDocument& document, QSettings& memory,
                                 QMainWindow& window, std::function<void(int)> selectCell)
    : QDockWidget(tr("System Check"), &window), m_document(document),
      m_selectCell(std::move(selectCell)), m_list(new QListWidget(this)) {
    // QMainWindow tells docks apart by object name when it saves and restores their layout, so the
    // name must stay the same between runs.
    setObjectName(QStringLiteral("systemCheckDock"));
    setAccessibleName(tr("System Check"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    m_list->setObjectName(QStringLiteral("systemCheckList"));
    m_list->setAccessibleName(tr("Problems of the system"));
    m_list->setWordWrap(true);
    setWidget(m_list);

    QAction* item = toggleViewAction();
    item->setObjectName(QStringLiteral("systemCheckAction"));
    item->setText(tr("System &Check"));
    item->setStatusTip(tr("List what keeps the system from holding together"));
    // Below the map, where its long rows fit and the Node panel keeps its height.
    rememberDock(*this, window, memory, QStringLiteral("view/systemCheck"),
                 Qt::BottomDockWidgetArea);

    // A click and Enter alike; a double-click is a click already.
    connect(m_list, &QListWidget::itemClicked, this, &SystemCheckDock::activate);
    connect(m_list, &QListWidget::itemActivated, this, &SystemCheckDock::activate);
    connect(&document, &MatrixDocument::changed, this, [this](DocumentChange what) {
        if (what == DocumentChange::Reveal)
            return;
        // Set even when the dock is visible; refresh() clears it again. While hidden it stays set,
        // however many changes follow, and a single rebuild makes up for them all.
        m_stale = true;
        if (isVisible())
            refresh();
    });
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && m_stale)
            refresh();
    });
    refresh();
}

QAction* SystemCheckDock::viewItem() const {
    return toggleViewAction();
}

// Rows that only tell something have no data under CellRole, so their QVariant is invalid and a
// click on them selects nothing.
void SystemCheckDock::activate(QListWidgetItem* row) {
    const QVariant cell = row->data(CellRole);
    if (cell.isValid())
        m_selectCell(cell.toInt());
}

// The current row has to be read before fillRows() clears the list, and the flag is cleared here
// whoever asked for the rebuild.
void SystemCheckDock::refresh() {
    m_stale = false;
    // Whoever works down the list by rows keeps their place in it.
    const int current = m_list->currentRow();
    fillRows();
    // With row 7 current and three rows left, row 2 becomes current. fillRows() leaves at least
    // one row, so the result is never negative. Setting the row emits neither itemClicked nor
    // itemActivated, so the selection on the map stays put.
    if (current >= 0)
        m_list->setCurrentRow(std::min(current, m_list->count() - 1));
}

void SystemCheckDock::fillRows() {
    m_list->clear();
    const TMatrix& matrix = m_document.matrix();
    // An empty grid is no system with problems, only no system yet.
    if (usedCells(matrix).isEmpty()) {
        // Given the list as its parent, the item adds itself and belongs to the list, whose
        // clear() deletes it.
        new QListWidgetItem(tr("The grid is empty: there is no system to check"), m_list);
        return;
    }
    const std::vector<TSystemProblem> problems = checkSystem(matrix);
    if (problems.empty()) {
        new QListWidgetItem(style()->standardIcon(QStyle::SP_DialogApplyButton),
                            tr("No problems found"), m_list);
        return;
    }
    for (const TSystemProblem& problem : problems) {
        const bool warning = problem.Severity == TProblemSeverity::Warning;
        const QString text =
            warning ? tr("Row %1, column %2, warning: %3") : tr("Row %1, column %2: %3");
        // The three texts go into a single arg() call, which replaces all places in one pass;
        // chained calls would also replace a "%" and digit that came in with the problem's text.
        auto* row =
            new QListWidgetItem(style()->standardIcon(warning ? QStyle::SP_MessageBoxWarning
                                                              : QStyle::SP_MessageBoxCritical),
                                text.arg(QString::number(problem.Row), QString::number(problem.Col),
                                         problemText(problem)),
                                m_list);
        // The index fits the matrix as it is now, which is why a change has to rebuild the rows.
        row->setData(CellRole, matrix.indexOf(problem.Row, problem.Col));
    }
}

} // namespace zelvorn
