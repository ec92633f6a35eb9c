/*
 * Puts one recorded change into a run and takes it out again. apply() writes the After values and
 * appends the logged events; revert() goes through the same parts backwards and writes the Before
 * values, so it needs the run just as apply() left it. Both use the helpers below, which keep
 * empty states out of the map and check runner indexes.
 */
#include "RunChange.h"

#include <stdexcept>

namespace zelvorn {

namespace {

void putState(TRun& run, int cell, const TNodeState& state) {
    if (state.isEmpty())
        run.NodeStates.erase(cell);
    else
        run.NodeStates[cell] = state;
}

void putSetup(TRun& run, const TRunChange::TSetup& setup) {
    run.Runners = setup.Runners;
    run.CurrentRunner = setup.CurrentRunner;
    run.Clock = setup.Clock;
}

TRunner& runner(TRun& run, int index) {
    if (index < 0 || size_t(index) >= run.Runners.size())
        throw std::out_of_range("runner outside the run's list");
    return run.Runners[size_t(index)];
}

} // namespace

void TRunChange::apply(TRun& run) const {
    if (SetupAfter)
        putSetup(run, *SetupAfter);
    // The setup goes in first because a move's index points into the new list of runners.
    for (const TMove& move : Moves)
        runner(run, move.Runner).Cell = move.After;
    for (const TStateChange& state : States)
        putState(run, state.Cell, state.After);
    for (const TRevealChange& reveal : Reveals)
        run.Revealed.setRevealed(reveal.Cell, reveal.After);
    if (Alert)
        run.Alert = Alert->After;
    if (Round)
        run.Round = Round->After;
    if (!Cleared.empty())
        run.Events.clear();
    run.Events.insert(run.Events.end(), Logged.begin(), Logged.end());
}

void TRunChange::revert(TRun& run) const {
    // Checked before anything is touched: a log shorter than the tail to cut means this was not
    // the last change applied.
    if (Logged.size() > run.Events.size())
        throw std::logic_error("a run change reverted out of order");
    run.Events.resize(run.Events.size() - Logged.size());
    if (!Cleared.empty())
        run.Events = Cleared;
    if (Round)
        run.Round = Round->Before;
    if (Alert)
        run.Alert = Alert->Before;
    for (auto reveal = Reveals.rbegin(); reveal != Reveals.rend(); ++reveal)
        run.Revealed.setRevealed(reveal->Cell, !reveal->After);
    for (auto state = States.rbegin(); state != States.rend(); ++state)
        putState(run, state->Cell, state->Before);
    for (auto move = Moves.rbegin(); move != Moves.rend(); ++move)
        runner(run, move->Runner).Cell = move->Before;
    if (SetupBefore)
        putSetup(run, *SetupBefore);
}

} // namespace zelvorn
