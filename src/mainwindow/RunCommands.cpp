#include "RunCommands.h"

#include "MapScrollArea.h"
#include "RunWording.h"

#include <QAction>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace zelvorn {

RunCommands::RunCommands(MatrixDocument& document, MapScrollArea& map, PointedCell pointedCell,
                         HintSink showHint, QWidget& window)
    : QObject(&window), m_document(document), m_pointedCell(std::move(pointedCell)),
      m_showHint(std::move(showHint)) {
    const auto mark = [this](TNodeMark mark) {
        return [this, mark] {
            onPointedNode([this, mark](int cell) { return m_document.toggleMark(cell, mark); });
        };
    };
    struct Item {
        const char* Name;
        QString Caption;
        QString Hint;
        QList<QKeySequence> Keys;
        std::function<void()> Command;
    };
    // The hints show in status panel 0, which has room for about 60 characters.
    const QList<QList<Item>> groups = {
        {
            {"visitedItem",
             tr("&Visited"),
             tr("The runners reached the node pointed at"),
             {QKeySequence(Qt::Key_V)},
             mark(TNodeMark::Visited)},
            {"brokenInItem",
             tr("&Broken In"),
             tr("The node's security code was beaten"),
             {QKeySequence(Qt::Key_B)},
             mark(TNodeMark::BrokenIn)},
            {"iceDefeatedItem",
             tr("ICE &Defeated"),
             tr("The node's ICE was beaten"),
             {QKeySequence(Qt::Key_D)},
             mark(TNodeMark::IceDefeated)},
            {"crashedItem",
             tr("&Crashed"),
             tr("The node is down"),
             {QKeySequence(Qt::Key_C)},
             mark(TNodeMark::Crashed)},
            {"moveRunnerItem",
             tr("Move &Runner Here"),
             tr("The current runner stands on the node pointed at"),
             {QKeySequence(Qt::Key_M)},
             [this] {
                 onPointedNode([this](int cell) { return m_document.moveRunnerHere(cell); });
             }},
        },
        {
            {"raiseAlertItem",
             tr("Raise &Alert"),
             tr("The alert clock goes one segment up"),
             {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)},
             [this] { report(m_document.raiseAlert()); }},
            {"lowerAlertItem",
             tr("Lower A&lert"),
             tr("The alert clock goes one segment down"),
             {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)},
             [this] { report(m_document.lowerAlert()); }},
            {"nextRoundItem",
             tr("Next R&ound"),
             tr("A new round begins"),
             {QKeySequence(Qt::Key_R)},
             [this] { report(m_document.nextRound()); }},
        },
        {
            {"newRunItem",
             tr("&New Run"),
             tr("Start the run again: all hidden, no states, an empty log"),
             {},
             [this] { startNewRun(); }},
        },
    };
    for (const QList<Item>& group : groups) {
        QList<QAction*> actions;
        for (const Item& item : group) {
            QAction* action = commandItem(this, &window, item.Name, item.Caption, item.Hint,
                                          QKeySequence(), item.Command);
            action->setShortcuts(item.Keys);
            // Letters belong to a text field while it has the focus; on the map
            // they record what happened.
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            actions << action;
        }
        map.addActions(actions);
        m_groups << actions;
    }
}

void RunCommands::onPointedNode(const Action& action) {
    const std::optional<QPoint> at = m_pointedCell();
    if (!at) {
        m_showHint(tr("Point at a node on the map, or select one, first"));
        return;
    }
    report(action(at->y() * m_document.settings().GridWidth + at->x()));
}

void RunCommands::report(const MatrixDocument::RunResult& result) {
    if (!result) {
        m_showHint(runRefusalText(result.why()));
        return;
    }
    const std::vector<TRunEvent>& events = *result;
    const auto crossed = std::find_if(events.begin(), events.end(), [](const TRunEvent& event) {
        return event.Kind == TRunEventKind::ThresholdCrossed;
    });
    if (crossed != events.end())
        m_showHint(interfaceEventText(*crossed));
    else
        m_showHint(events.empty() ? QString() : interfaceEventText(events.back()));
}

void RunCommands::startNewRun() {
    m_document.newRun();
    m_showHint(tr("A new run begins on the same system"));
}

} // namespace zelvorn
