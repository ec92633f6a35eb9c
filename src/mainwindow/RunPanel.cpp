/*
 * Builds the widgets of the dock once and refills them from the document whenever it signals a
 * change. refresh() writes the clock, thresholds and totals, lets fillRunners redo the list and
 * has the log model catch up. Input goes the other way: choosing a runner or entering a line calls
 * the document, and a refusal is worded for the hint. A log line that is clicked or activated
 * hands its cell to m_selectCell.
 */
#include "RunPanel.h"

#include "AlertClockView.h"
#include "DockMemory.h"
#include "RunLogModel.h"
#include "RunWording.h"
#include "document/MatrixDocument.h"
#include "model/PlayersView.h"
#include "model/RunTotals.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

namespace zelvorn {

namespace {
// The buddy gets the focus when the letter marked with & in the caption is pressed with Alt; a
// list has no caption of its own to carry one.
QLabel* captionFor(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* caption = new QLabel(text, parent);
    caption->setBuddy(buddy);
    return caption;
}
} // namespace

RunPanel::RunPanel(MatrixDocument& document, QSettings& memory, QMainWindow& window,
                   HintSink showHint, std::function<void(int)> selectCell)
    : QDockWidget(tr("Run Panel"), &window), m_document(document), m_showHint(std::move(showHint)),
      m_selectCell(std::move(selectCell)) {
    setObjectName(QStringLiteral("runPanel"));
    setAccessibleName(tr("Run Panel"));
    auto* body = new QWidget(this);
    m_clock = new AlertClockView(body);
    m_thresholds = new QLabel(body);
    m_thresholds->setObjectName(QStringLiteral("thresholdsLabel"));
    m_thresholds->setWordWrap(true);
    m_runners = new QListWidget(body);
    m_runners->setObjectName(QStringLiteral("runnerList"));
    m_runners->setAccessibleName(tr("Runners"));
    // About five lines of text at most: a longer list scrolls and the log below keeps its room.
    m_runners->setMaximumHeight(m_runners->fontMetrics().height() * 5);
    m_totals = new QLabel(body);
    m_totals->setObjectName(QStringLiteral("totalsLabel"));
    m_totals->setAccessibleName(tr("Totals"));
    m_totals->setWordWrap(true);
    m_logModel = new RunLogModel(document, this);
    m_log = new QListView(body);
    m_log->setObjectName(QStringLiteral("runLog"));
    m_log->setAccessibleName(tr("Log"));
    m_log->setModel(m_logModel);
    // Every line is one line high: the view need not measure ten thousand.
    m_log->setUniformItemSizes(true);
    m_log->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_line = new QLineEdit(body);
    m_line->setObjectName(QStringLiteral("logLineBox"));
    m_line->setAccessibleName(tr("Add a line to the log"));
    m_line->setPlaceholderText(tr("A line of your own, then Enter"));
    // The box stops at the length that the refusal for too long a text names.
    m_line->setMaxLength(RunMaxTextLength);

    auto* layout = new QVBoxLayout(body);
    layout->addWidget(m_clock);
    layout->addWidget(m_thresholds);
    layout->addWidget(captionFor(body, tr("R&unners:"), m_runners));
    layout->addWidget(m_runners);
    layout->addWidget(m_totals);
    layout->addWidget(captionFor(body, tr("L&og:"), m_log));
    // The stretch of 1 gives the log the spare height of the panel.
    layout->addWidget(m_log, 1);
    layout->addWidget(m_line);
    setWidget(body);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    QAction* item = toggleViewAction();
    item->setObjectName(QStringLiteral("runPanelAction"));
    item->setText(tr("&Run Panel"));
    item->setStatusTip(tr("Show the alert clock, the runners, the totals and the log"));
    rememberDock(*this, window, memory, QStringLiteral("view/runPanel"), Qt::LeftDockWidgetArea);

    // Row -1 means that no row is current, and the row of the current runner asks for no change,
    // so neither calls the document.
    connect(m_runners, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != m_document.run().CurrentRunner)
            if (const auto chosen = m_document.setCurrentRunner(row); !chosen)
                m_showHint(runRefusalText(chosen.why()));
    });
    connect(m_log, &QListView::clicked, this, &RunPanel::activate);
    connect(m_log, &QListView::activated, this, &RunPanel::activate);
    connect(m_line, &QLineEdit::returnPressed, this, &RunPanel::addLine);
    // Rows taken away, as when the log gets shorter, do not trigger this scroll.
    connect(m_logModel, &QAbstractItemModel::rowsInserted, m_log, &QListView::scrollToBottom);
    connect(&document, &MatrixDocument::changed, this, [this] { refresh(); });
    // The signal tells of later changes only, so the first filling is done by hand.
    refresh();
}

QAction* RunPanel::viewItem() const {
    return toggleViewAction();
}

void RunPanel::refresh() {
    const TRun& run = m_document.run();
    m_clock->setClock(alertClockPicture({run.Alert, run.alertPeak(), run.Round, run.Clock},
                                        tr("Round %1").arg(run.Round)));
    QStringList thresholds;
    // Thresholds are listed in the order the clock holds them: an alert of 4 on a clock of 10 with
    // one named "Guards" at 6 reads "Alert 4 of 10: Guards at 6".
    for (const TAlertThreshold& threshold : run.Clock.Thresholds)
        thresholds
            << tr("%1 at %2").arg(QString::fromStdString(threshold.Name)).arg(threshold.Segment);
    m_thresholds->setText(tr("Alert %1 of %2: %3")
                              .arg(run.Alert)
                              .arg(run.Clock.Segments)
                              .arg(thresholds.join(QStringLiteral(" · "))));
    fillRunners();
    // Counted afresh from the run and the map at each refresh; the panel keeps no totals that
    // could fall behind.
    const TRunTotals totals = runTotals(run, m_document.matrix());
    m_totals->setText(tr("Visited %1 · broken in %2 · crashed %3\n"
                         "ICE defeated %4 · ICE active %5\n"
                         "Files taken %6, worth %7 NY")
                          .arg(totals.Visited)
                          .arg(totals.BrokenIn)
                          .arg(totals.Crashed)
                          .arg(totals.IceDefeated)
                          .arg(totals.IceActive)
                          .arg(totals.FilesTaken)
                          .arg(QLocale().toString(qlonglong(totals.Worth))));
    m_logModel->follow();
}

void RunPanel::fillRunners() {
    const TRun& run = m_document.run();
    const TMatrix& matrix = m_document.matrix();
    // Filling the list must not pass for a choice by the user: with its signals held back,
    // setCurrentRow does not reach the handler that calls setCurrentRunner. The rows are still
    // redrawn, since the list's model is not blocked.
    const QSignalBlocker quiet(m_runners);
    // The rows are rebuilt only when their number differs, as blanks that the loop below fills;
    // otherwise the texts are rewritten in place.
    if (m_runners->count() != int(run.Runners.size())) {
        m_runners->clear();
        for (size_t i = 0; i < run.Runners.size(); ++i)
            m_runners->addItem(QString());
    }
    for (size_t i = 0; i < run.Runners.size(); ++i) {
        const TRunner& runner = run.Runners[i];
        QString where = tr("not on the map");
        // A negative cell marks a runner who stands nowhere, and must not be used as an index.
        if (runner.Cell >= 0) {
            const TMatrixCell& cell = matrix.CellList[size_t(runner.Cell)];
            where = QString::fromStdString(runNodeLabel({cell.NodeType, cell.NodeNumber}));
        }
        // The call with three texts fills the places in one pass, so a "%1" inside a runner's name
        // stays as it is.
        m_runners->item(int(i))->setText(tr("%1 (%2): %3")
                                             .arg(QString::fromStdString(runner.Name),
                                                  QString::fromStdString(runner.Letter), where));
    }
    // Comes last, because clearing the list also loses its current row.
    m_runners->setCurrentRow(run.CurrentRunner);
}

void RunPanel::addLine() {
    const QString text = m_line->text().trimmed();
    // A line of nothing but spaces is passed over without a hint.
    if (text.isEmpty())
        return;
    const MatrixDocument::RunResult added = m_document.addLogLine(text);
    if (!added) {
        m_showHint(runRefusalText(added.why()));
        return;
    }
    // Cleared only once the line is in the log: after a refusal the text stays in the box to be
    // corrected.
    m_line->clear();
}

void RunPanel::activate(const QModelIndex& line) {
    const int cell = line.data(RunLogModel::CellRole).toInt();
    // Cell 0 is a node's place like the others; -1 stands for an event about no node.
    if (cell >= 0)
        m_selectCell(cell);
}

} // namespace zelvorn
