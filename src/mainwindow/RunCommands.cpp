/*
 * Turns a table of captions, keys and callbacks into the actions of the run menu and carries them
 * out on the document. A command on a node passes through onPointedNode, which makes a cell index
 * of the grid position pointed at. The dialog commands that edit the run share one shape: fill the
 * dialog from the run, execute it, leave if it was cancelled or nothing changed, else hand the new
 * values to the document. What the document answers goes to report, which picks one hint to show.
 * The recap export and the new run word their own hints.
 */
#include "RunCommands.h"

#include "MapScrollArea.h"
#include "RunWording.h"
#include "dialogs/AlertClockDialog.h"
#include "dialogs/ExportRecapDialog.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/NodeNoteDialog.h"
#include "dialogs/RunnersDialog.h"
#include "dialogs/TakeFilesDialog.h"
#include "files/SaveFile.h"
#include "model/Vocabulary.h"
#include "model/Windows1252.h"
#include "reports/Recap.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace zelvorn {

namespace {
// "SPU 12", as the run names the node at `cell`.
QString nodeName(const TMatrix& matrix, int cell) {
    // The index is not checked here: both callers have already used it on the cell list and
    // refused a cell that is no node.
    const TMatrixCell& node = matrix.CellList[size_t(cell)];
    return QString::fromStdString(runNodeLabel({node.NodeType, node.NodeNumber}));
}
} // namespace

// The dialogs are made once, as children of the window, and reused by later commands, so a command
// has to fill its dialog again before showing it. Qt deletes them, and this object, with the
// window.
RunCommands::RunCommands(MatrixDocument& document, MapScrollArea& map, PointedCell pointedCell,
                         HintSink showHint, SaveFileChooser chooseSaveFile,
                         std::function<bool()> playersSeeCodes, QWidget& window)
    : QObject(&window), m_document(document), m_pointedCell(std::move(pointedCell)),
      m_showHint(std::move(showHint)), m_chooseSaveFile(std::move(chooseSaveFile)),
      m_playersSeeCodes(std::move(playersSeeCodes)), m_window(window),
      m_takeFiles(new TakeFilesDialog(&window)), m_note(new NodeNoteDialog(&window)),
      m_runners(new RunnersDialog(&window)), m_clock(new AlertClockDialog(&window)),
      m_recap(new ExportRecapDialog(&window)) {
    // Makes the command for one mark. The outer lambda runs while the table below is built, the
    // inner one when the action is triggered, so the cell is looked up at that moment. The mark is
    // captured by value because the parameter is gone by then.
    const auto mark = [this](TNodeMark mark) {
        return [this, mark] {
            onPointedNode([this, mark](int cell) { report(m_document.toggleMark(cell, mark)); });
        };
    };
    // One row of the table. Keys is a list because the alert commands answer to the main keyboard
    // and the keypad alike; an empty list leaves a command without a key.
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
            {"visitedAction",
             tr("&Visited"),
             tr("The runners reached the node pointed at"),
             {QKeySequence(Qt::Key_V)},
             mark(TNodeMark::Visited)},
            {"brokenInAction",
             tr("&Broken In"),
             tr("The node's security code was beaten"),
             {QKeySequence(Qt::Key_B)},
             mark(TNodeMark::BrokenIn)},
            {"iceDefeatedAction",
             tr("ICE &Defeated"),
             tr("The node's ICE was beaten"),
             {QKeySequence(Qt::Key_D)},
             mark(TNodeMark::IceDefeated)},
            {"crashedAction",
             tr("&Crashed"),
             tr("The node is down"),
             {QKeySequence(Qt::Key_C)},
             mark(TNodeMark::Crashed)},
            {"takeFilesAction",
             tr("Take &Files..."),
             tr("Which of the DS's files the runners copied or erased"),
             {QKeySequence(Qt::Key_F)},
             [this] { onPointedNode([this](int cell) { takeFiles(cell); }); }},
            {"nodeNoteAction",
             tr("Node No&te..."),
             tr("A note of yours on the node in this run"),
             {QKeySequence(Qt::Key_N)},
             [this] { onPointedNode([this](int cell) { editNote(cell); }); }},
            {"moveRunnerAction",
             tr("Move &Runner Here"),
             tr("The current runner stands on the node pointed at"),
             {QKeySequence(Qt::Key_M)},
             [this] {
                 onPointedNode([this](int cell) { report(m_document.moveRunnerHere(cell)); });
             }},
        },
        {
            {"raiseAlertAction",
             tr("Raise &Alert"),
             tr("The alert clock goes one segment up"),
             {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)},
             [this] { report(m_document.raiseAlert()); }},
            {"lowerAlertAction",
             tr("Lower A&lert"),
             tr("The alert clock goes one segment down"),
             {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)},
             [this] { report(m_document.lowerAlert()); }},
            {"nextRoundAction",
             tr("Next R&ound"),
             tr("A new round begins"),
             {QKeySequence(Qt::Key_R)},
             [this] { report(m_document.nextRound()); }},
        },
        {
            {"runnersAction",
             tr("Runners..."),
             tr("Name the runners, their letters and colours"),
             {},
             [this] { editRunners(); }},
            {"alertClockAction",
             tr("Alert Clock..."),
             tr("The clock's segments, thresholds and who sees it"),
             {},
             [this] { editAlertClock(); }},
        },
        {
            {"newRunAction",
             tr("&New Run"),
             tr("Start the run again: all hidden, no states, an empty log"),
             {},
             [this] { startNewRun(); }},
            {"exportRecapAction",
             tr("Export Reca&p..."),
             tr("Write what happened in the run as a Markdown file"),
             {},
             [this] { exportRecap(); }},
        },
    };
    // The order of the table is the order of the menu: an inner list becomes one entry of
    // m_groups, with its actions in the order written.
    for (const QList<Item>& group : groups) {
        QList<QAction*> actions;
        for (const Item& item : group) {
            // No key is passed here, since several may be wanted: setShortcuts gives the action
            // its whole list just after.
            QAction* action = commandItem(this, &window, item.Name, item.Caption, item.Hint,
                                          QKeySequence(), item.Command);
            action->setShortcuts(item.Keys);
            // Letters belong to a text field while it has the focus; on the map
            // they record what happened.
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            actions << action;
        }
        // The shortcut context chosen above looks at the widgets an action was added to. Without
        // this the keys would not act while the map has the focus.
        map.addActions(actions);
        m_groups << actions;
    }
}

// Checks that a cell is pointed at, not that it holds a node. An action must cope with a blank
// cell itself, as takeFiles and editNote do, or pass on the document's refusal.
void RunCommands::onPointedNode(const std::function<void(int cell)>& action) {
    const std::optional<QPoint> at = m_pointedCell();
    if (!at) {
        m_showHint(tr("Point at a node on the map, or select one, first"));
        return;
    }
    // The cell list runs row by row, counted from 0: on a grid 20 wide, column 3 of row 2 is cell
    // 2 * 20 + 3 = 43.
    action(at->y() * m_document.settings().GridWidth + at->x());
}

// Shows one hint for one result. The events may be read only once the refusal is ruled out,
// because a result holds one or the other.
void RunCommands::report(const MatrixDocument::RunResult& result) {
    if (!result) {
        m_showHint(runRefusalText(result.why()));
        return;
    }
    const std::vector<TRunEvent>& events = *result;
    // A crossing wins wherever it stands in the list: of three events with the crossing second,
    // the second is shown and not the last.
    const auto crossed = std::find_if(events.begin(), events.end(), [](const TRunEvent& event) {
        return event.Kind == TRunEventKind::ThresholdCrossed;
    });
    // An action may succeed without logging an event. The test for an empty list must come before
    // back(), which is undefined on an empty vector; the hint is then an empty text.
    if (crossed != events.end())
        m_showHint(interfaceEventText(*crossed));
    else
        m_showHint(events.empty() ? QString() : interfaceEventText(events.back()));
}

// Refuses before the dialog opens, so that nobody fills in a form in vain. The refusals made here
// take the same way through report as the document's own. A blank cell is tested first, or it
// would be told that it is no DS.
void RunCommands::takeFiles(int cell) {
    const TMatrix& matrix = m_document.matrix();
    const TMatrixCell& node = matrix.CellList[size_t(cell)];
    if (!isNode(node.NodeType))
        return report(failure(TRunRefusal::NotANode));
    if (node.NodeType != ntDS)
        return report(failure(TRunRefusal::NotADatastore));
    const TNodeState& state = m_document.run().stateOf(cell);
    QList<TakeFilesDialog::File> files;
    // Slots without a file are left out but the others keep their number, counted from 1: files in
    // slots 0 and 2 are listed as 1 and 3. The value is widened to 64 bits before it is
    // multiplied, so the product cannot overflow an int; a stored 25 reaches the dialog as 2500.
    for (int file = 0; file < FilesPerCell; ++file)
        if (datastoreHasFile(node, file))
            files << TakeFilesDialog::File{
                file + 1, fromWindows1252(node.FileName[size_t(file)].view()),
                int64_t(node.FileValue[size_t(file)]) * 100, state.FilesCopied[size_t(file)],
                state.FilesErased[size_t(file)]};
    m_takeFiles->setFiles(nodeName(matrix, cell), files);
    if (m_takeFiles->exec() != QDialog::Accepted)
        return;
    // Accepting the dialog with the ticks as they were leaves the document uncalled.
    if (m_takeFiles->copied() == state.FilesCopied && m_takeFiles->erased() == state.FilesErased)
        return;
    report(m_document.takeFiles(cell, m_takeFiles->copied(), m_takeFiles->erased()));
}

// The note is copied before the dialog opens; the same copy fills the dialog and afterwards tells
// whether the text was changed.
void RunCommands::editNote(int cell) {
    const TMatrix& matrix = m_document.matrix();
    if (!isNode(matrix.CellList[size_t(cell)].NodeType))
        return report(failure(TRunRefusal::NotANode));
    const QString note = QString::fromStdString(m_document.run().stateOf(cell).Note);
    m_note->setNote(nodeName(matrix, cell), note);
    if (m_note->exec() != QDialog::Accepted || m_note->note() == note)
        return;
    report(m_document.setNote(cell, m_note->note()));
}

void RunCommands::editRunners() {
    const TRun& run = m_document.run();
    m_runners->setRunners(run.Runners);
    if (m_runners->exec() != QDialog::Accepted || m_runners->runners() == run.Runners)
        return;
    // The current runner must stay inside a list that may have become shorter: with runner 3
    // current and two runners left, min(3, 1) gives 1.
    const int current = std::min(run.CurrentRunner, int(m_runners->runners().size()) - 1);
    report(m_document.setRunners(m_runners->runners(), current));
}

void RunCommands::editAlertClock() {
    m_clock->setClock(m_document.run().Clock);
    if (m_clock->exec() != QDialog::Accepted || m_clock->clock() == m_document.run().Clock)
        return;
    report(m_document.setAlertClock(m_clock->clock()));
}

// Asks for the options first and the file second; giving up either one leaves before anything is
// written.
void RunCommands::exportRecap() {
    if (m_recap->exec() != QDialog::Accepted)
        return;
    const QFileInfo system(m_document.fileName());
    // The base name reaches up to the last dot, so a system in "corp.v2.dat" suggests
    // "corp.v2-recap.md". Without a file name the suggestion is "untitled-recap.md", in the words
    // of the interface language.
    const QString name =
        system.completeBaseName().isEmpty() ? tr("untitled") : system.completeBaseName();
    const QString path = m_chooseSaveFile(
        {tr("Markdown|*.md"), QStringLiteral("md"), name + QStringLiteral("-recap.md"), false});
    if (path.isEmpty())
        return;
    TRecapOptions options;
    options.Language = m_recap->language();
    options.ForPlayers = m_recap->forPlayers();
    // A recap that is not for the players has the codes whatever the players' view shows;
    // m_playersSeeCodes is asked just for theirs.
    options.ShowCodes = !options.ForPlayers || m_playersSeeCodes();
    // Stays empty for a system without a file name: the "untitled" above serves the suggested file
    // name alone.
    options.SystemName = system.completeBaseName().toStdString();
    const std::string recap = recapMarkdown(m_document.matrix(), m_document.run(), options);
    SaveFile file(path);
    // The view does not own its bytes, so `recap` has to live until save returns.
    if (!file.save(QByteArrayView(recap.data(), qsizetype(recap.size())))) {
        // A failed save gets a message box with the file's own error text instead of a hint, and
        // the success hint below is skipped.
        MessageBoxes::show(&m_window, MessageBoxes::Icon::Error, ProgramCaption,
                           file.errorString());
        return;
    }
    m_showHint(tr("Recap written to %1").arg(QFileInfo(path).fileName()));
}

// Does not pass through report: the hint is the same whatever the run held before.
void RunCommands::startNewRun() {
    m_document.newRun();
    m_showHint(tr("A new run begins on the same system"));
}

} // namespace zelvorn
