#include "SystemCheckDock.h"

#include "document/MatrixDocument.h"
#include "files/CheckReport.h"
#include "model/SystemCheck.h"

#include <QAction>
#include <QListWidget>

namespace zelvorn {

namespace {
// The cell index a row stands for.
constexpr int CellRole = Qt::UserRole;
} // namespace

SystemCheckDock::SystemCheckDock(MatrixDocument& document, std::function<void(int)> selectCell,
                                 QWidget* parent)
    : QDockWidget(tr("System Check"), parent), m_document(document),
      m_selectCell(std::move(selectCell)) {
    setObjectName(QStringLiteral("systemCheckDock"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("systemCheckList"));
    m_list->setAccessibleName(tr("System check problems"));
    setWidget(m_list);

    m_viewItem = toggleViewAction();
    m_viewItem->setObjectName(QStringLiteral("systemCheckItem"));
    m_viewItem->setText(tr("System &Check"));
    m_viewItem->setStatusTip(tr("List what keeps the system from holding together"));

    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QVariant cell = item->data(CellRole);
        if (cell.isValid())
            m_selectCell(cell.toInt());
    });
    connect(&document, &MatrixDocument::changed, this, [this](DocumentChange what) {
        if (what != DocumentChange::Reveal)
            refresh();
    });
    refresh();
}

void SystemCheckDock::refresh() {
    const std::vector<TSystemProblem> problems = checkSystem(m_document.matrix());
    const QStringList lines = checkReportLines(problems);
    m_list->clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto* item = new QListWidgetItem(lines[i], m_list);
        if (problems.empty())
            continue;
        const TSystemProblem& problem = problems[size_t(i)];
        item->setData(CellRole, m_document.matrix().indexOf(problem.Row, problem.Col));
        item->setIcon(style()->standardIcon(problem.Severity == TProblemSeverity::Warning
                                                ? QStyle::SP_MessageBoxWarning
                                                : QStyle::SP_MessageBoxCritical));
    }
}

} // namespace zelvorn
