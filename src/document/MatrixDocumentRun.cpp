/*
 * Records what happens in a run and reads the run kept beside a matrix file. Most actions take one
 * path: a free function works out a change from m_run, and pushRunAction makes it an undo step and
 * hands back the events it logs. applyRunChange is where a change reaches m_run, forward or back.
 * readRunBeside and keepUnreadableRun share m_unreadableRun: the first notes a run file it could
 * not read, the second sets that file aside.
 */
#include "MatrixDocument.h"

#include "DocumentSteps.h"
#include "files/RunFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <set>

namespace zelvorn {

namespace {
// "SPU 12", as undo steps name a node.
QString nodeLabel(const TMatrix& matrix, int cell) {
    // Callers pass their cell on unchecked, so an index outside the list gets an empty label here
    // instead of a lookup.
    if (cell < 0 || cell >= CellCount)
        return QString();
    const TMatrixCell& node = matrix.CellList[cell];
    return QStringLiteral("%1 %2")
        .arg(QLatin1String(nodeTypeWord(node.NodeType)))
        .arg(node.NodeNumber);
}

// The one cell a change is about, or -1 when it is about several or none.
int cellOf(const TRunChange& change) {
    // The set folds repeats: a state change and a log line both on cell 12 give 12, while a move
    // from 12 to 15 gives two cells and so -1.
    std::set<int> cells;
    for (const TRunChange::TStateChange& state : change.States)
        cells.insert(state.Cell);
    // A move with -1 at one end counts by its other end alone.
    for (const TRunChange::TMove& move : change.Moves)
        for (const int cell : {move.Before, move.After})
            if (cell != -1)
                cells.insert(cell);
    for (const TRunEvent& event : change.Logged)
        if (event.Cell != -1)
            cells.insert(event.Cell);
    return cells.size() == 1 ? *cells.begin() : -1;
}
} // namespace

void MatrixDocument::applyRunChange(const TRunChange& change, bool forward) {
    if (forward)
        change.apply(m_run);
    else
        change.revert(m_run);
    // m_run is changed by now, so whoever hears the signal reads the new state. Reveals get a
    // signal of their own; a change that also holds something else sends two.
    if (!change.Reveals.empty())
        announce(DocumentChange::Reveal,
                 change.Reveals.size() == 1 ? change.Reveals.front().Cell : -1);
    // The copy without its reveals shows whether anything else changed. A change made of reveals
    // alone sends no Run signal.
    TRunChange rest = change;
    rest.Reveals.clear();
    if (!rest.isEmpty())
        announce(DocumentChange::Run, cellOf(change));
}

void MatrixDocument::setWallClock(std::function<TWallTime()> clock) {
    m_wallClock = std::move(clock);
}

// Makes an undo step of an action that was allowed. A refused action passes its reason on and
// leaves no step; an allowed one that changes nothing succeeds without a step.
MatrixDocument::RunResult MatrixDocument::pushRunAction(const QString& text, TRunAction action) {
    if (!action)
        return failure(action.why());
    // Copied before the move below gives the change to the step.
    std::vector<TRunEvent> logged = action->Logged;
    if (!action->isEmpty())
        push(new RunStep(*this, text, std::move(*action)));
    return logged;
}

TWallTime MatrixDocument::now() const {
    // With no clock set, the time is the system's, in whole seconds since the epoch.
    return m_wallClock ? m_wallClock() : QDateTime::currentSecsSinceEpoch();
}

MatrixDocument::RunResult MatrixDocument::toggleMark(int cell, TNodeMark mark) {
    // `on` is the state after the toggle, so the step is named after its outcome: a node already
    // marked Visited gives "Not Visited".
    const bool on = !hasMark(m_run.stateOf(cell), mark);
    QString text;
    switch (mark) {
    case TNodeMark::Visited:
        text = on ? tr("Visited %1") : tr("Not Visited %1");
        break;
    case TNodeMark::BrokenIn:
        text = on ? tr("Broken In %1") : tr("Not Broken In %1");
        break;
    case TNodeMark::IceDefeated:
        text = on ? tr("ICE Defeated %1") : tr("ICE Not Defeated %1");
        break;
    case TNodeMark::Crashed:
        text = on ? tr("Crashed %1") : tr("Not Crashed %1");
        break;
    }
    return pushRunAction(text.arg(nodeLabel(m_matrix, cell)),
                         zelvorn::toggleMark(m_run, m_matrix, cell, mark, now()));
}

MatrixDocument::RunResult MatrixDocument::takeFiles(int cell,
                                                    const std::array<bool, FilesPerCell>& copied,
                                                    const std::array<bool, FilesPerCell>& erased) {
    return pushRunAction(tr("Take Files %1").arg(nodeLabel(m_matrix, cell)),
                         zelvorn::takeFiles(m_run, m_matrix, cell, copied, erased, now()));
}

MatrixDocument::RunResult MatrixDocument::setNote(int cell, const QString& note) {
    return pushRunAction(tr("Node Note %1").arg(nodeLabel(m_matrix, cell)),
                         zelvorn::setNote(m_run, m_matrix, cell, note.toStdString(), now()));
}

MatrixDocument::RunResult MatrixDocument::moveRunnerHere(int cell) {
    return pushRunAction(tr("Move %1 to %2")
                             .arg(QString::fromStdString(m_run.currentRunnerName()),
                                  nodeLabel(m_matrix, cell)),
                         zelvorn::moveRunnerHere(m_run, m_matrix, cell, now()));
}

MatrixDocument::RunResult MatrixDocument::raiseAlert() {
    return pushRunAction(tr("Raise Alert"), zelvorn::raiseAlert(m_run, now()));
}

MatrixDocument::RunResult MatrixDocument::lowerAlert() {
    return pushRunAction(tr("Lower Alert"), zelvorn::lowerAlert(m_run, now()));
}

MatrixDocument::RunResult MatrixDocument::nextRound() {
    return pushRunAction(tr("Next Round"), zelvorn::nextRound(m_run, now()));
}

MatrixDocument::RunResult MatrixDocument::addLogLine(const QString& text) {
    return pushRunAction(tr("Log Line"), zelvorn::addLogLine(m_run, text.toStdString(), now()));
}

MatrixDocument::RunResult MatrixDocument::setRunners(const std::vector<TRunner>& runners,
                                                     int current) {
    // changeSetup takes runners, current runner and clock as one, so the setters from here on fill
    // in the parts they leave alone from m_run.
    return pushRunAction(tr("Runners"), changeSetup(m_run, {runners, current, m_run.Clock}));
}

MatrixDocument::RunResult MatrixDocument::setCurrentRunner(int current) {
    // An index outside the list only leaves the name empty here. It still goes to changeSetup,
    // whose answer becomes the result.
    const bool known = current >= 0 && size_t(current) < m_run.Runners.size();
    const QString name =
        known ? QString::fromStdString(m_run.Runners[size_t(current)].Name) : QString();
    return pushRunAction(tr("Current Runner %1").arg(name),
                         changeSetup(m_run, {m_run.Runners, current, m_run.Clock}));
}

MatrixDocument::RunResult MatrixDocument::setAlertClock(const TAlertClock& clock) {
    return pushRunAction(tr("Alert Clock"),
                         changeSetup(m_run, {m_run.Runners, m_run.CurrentRunner, clock}));
}

MatrixDocument::RunResult MatrixDocument::showClockToPlayers(bool shown) {
    // A copy is edited, so that m_run itself changes through the undo step.
    TAlertClock clock = m_run.Clock;
    clock.ShownToPlayers = shown;
    return pushRunAction(shown ? tr("Show Clock to Players") : tr("Hide Clock from Players"),
                         changeSetup(m_run, {m_run.Runners, m_run.CurrentRunner, clock}));
}

void MatrixDocument::newRun() {
    // newRun gives a plain change, not a result that can refuse, so there is no reason to pass on.
    pushRunAction(tr("New Run"), zelvorn::newRun(m_run));
}

// Works out how to get from the present run to `next` as up to two changes, without touching
// m_run. They must be applied in the order given, since the second is measured from the run the
// first leaves.
std::vector<TRunChange> MatrixDocument::runChangesTo(const TRun& next) const {
    // First the run as New Run leaves it, then what `next` holds beyond that.
    TRunChange cleared = zelvorn::newRun(m_run);
    TRun fresh = m_run;
    cleared.apply(fresh);
    TRunChange filled;
    const TRunChange::TSetup before{fresh.Runners, fresh.CurrentRunner, fresh.Clock};
    const TRunChange::TSetup after{next.Runners, next.CurrentRunner, next.Clock};
    if (before != after) {
        filled.SetupBefore = before;
        filled.SetupAfter = after;
    }
    // States are recorded as coming from an empty one and reveals as new, which fits because the
    // clearing change goes first.
    for (const auto& [cell, state] : next.NodeStates)
        filled.States.push_back({cell, TNodeState{}, state});
    for (const int cell : next.Revealed.revealedCells())
        filled.Reveals.push_back({cell, true});
    if (next.Alert != fresh.Alert)
        filled.Alert = TRunChange::TNumber{fresh.Alert, next.Alert};
    // Only a difference is recorded: if the fresh run is at round 1 and `next` at 4, this holds 1
    // and 4; equal rounds leave it unset.
    if (next.Round != fresh.Round)
        filled.Round = TRunChange::TNumber{fresh.Round, next.Round};
    filled.Logged = next.Events;
    std::vector<TRunChange> changes;
    // Pointers let the changes be moved out of the loop. An empty one is dropped, so two equal
    // blank runs give an empty list.
    for (TRunChange* change : {&cleared, &filled})
        if (!change->isEmpty())
            changes.push_back(std::move(*change));
    return changes;
}

TRun MatrixDocument::readRunBeside(const QString& path, const TMatrix& matrix) {
    // Cleared first, so that a notice or path from an earlier read does not outlast this one.
    m_runNotice.clear();
    m_unreadableRun.clear();
    // Without a run of its own the system gets a new one, with the runners
    // and the clock as they are.
    TRun fresh = m_run;
    zelvorn::newRun(m_run).apply(fresh);
    const QString runPath = runFilePath(path);
    const TResult<TRunBeside, QString> beside = zelvorn::readRunBeside(path, matrix);
    if (!beside) {
        // A run file that is there but failed to read is remembered for keepUnreadableRun. With no
        // such file there is nothing to set aside, and only the notice differs.
        if (QFile::exists(runPath)) {
            m_unreadableRun = runPath;
            m_runNotice = tr("%1; the run starts empty").arg(beside.why());
        } else {
            m_runNotice = tr("%1; every cell starts hidden").arg(beside.why());
        }
        return fresh;
    }
    if (beside->LeftOut > 0)
        m_runNotice =
            tr("%1 names cells that are no longer nodes; what it says of them is left out")
                .arg(QDir::toNativeSeparators(beside->Source));
    // A run from the matrix's own run file is taken whole. From any other source only the revealed
    // cells are used, laid over the fresh run.
    if (beside->Source == runPath)
        return beside->Run;
    fresh.Revealed = beside->Run.Revealed;
    return fresh;
}

TResult<void, QString> MatrixDocument::keepUnreadableRun(const QString& runPath) {
    // There is nothing to do, which counts as success, unless this is the file the last read
    // failed on and it still exists.
    if (runPath != m_unreadableRun || !QFile::exists(runPath))
        return {};
    const TResult<QString, QString> kept = setAsideUnreadableRunFile(runPath);
    // On failure m_unreadableRun stays set, so a later call tries again.
    if (!kept.ok())
        return failure(kept.why());
    m_unreadableRun.clear();
    m_runNotice = tr("%1 could not be read; it is kept as %2")
                      .arg(QDir::toNativeSeparators(runPath), QDir::toNativeSeparators(*kept));
    return {};
}

} // namespace zelvorn
