/*
 * Copies out of a matrix and its run just what the players may know, building a fresh view instead
 * of blanking out a full copy, so a cell field nobody copies here stays hidden. Cells pass by the
 * reveal set, while marks, runner positions and node events all go through the same revealed-node
 * test. The overload without a run wraps the reveal set in a temporary one and takes the same
 * path.
 */
#include "PlayersView.h"

namespace zelvorn {

namespace {

// The range test comes first, so a cell of -1 or one past the grid answers false before either
// lookup uses it as an index. Revealed connectors answer false too.
bool shownNode(const TMatrix& matrix, const TRun& run, int cell) {
    return cell >= 0 && cell < matrix.GridWidth() * matrix.GridHeight() &&
           run.Revealed.isRevealed(cell) && isNode(matrix.CellList[cell].NodeType);
}

TShownMarks marksOf(const TMatrixCell& node, const TNodeState& state) {
    TShownMarks marks;
    marks.Visited = state.Visited;
    marks.BrokenIn = state.BrokenIn;
    marks.Crashed = state.Crashed;
    marks.IceBeaten = state.IceDefeated && node.IceType != 0;
    // Files are numbered from 1 for the players, and a stored value of 25 becomes 2500, widened to
    // 64 bits before multiplying.
    for (int file = 0; file < FilesPerCell; ++file)
        if (state.FilesCopied[size_t(file)] && datastoreHasFile(node, file))
            marks.Copied.push_back({file + 1, std::string(node.FileName[size_t(file)].view()),
                                    int64_t(node.FileValue[size_t(file)]) * 100});
    return marks;
}

// The event as the players may know it, or nothing.
std::optional<TRunEvent> shownEvent(const TMatrix& matrix, const TRun& run, TRunEvent event,
                                    const TPlayerOptions& options) {
    const bool clockShown = run.Clock.ShownToPlayers;
    switch (event.Kind) {
    case TRunEventKind::Note:
    case TRunEventKind::LogLine:
        return std::nullopt;
    case TRunEventKind::AlertRaised:
    case TRunEventKind::AlertLowered:
    case TRunEventKind::ThresholdCrossed:
    case TRunEventKind::NextRound:
        if (!clockShown)
            return std::nullopt;
        break;
    // Every kind not named above lands here, so a newly added one stays hidden until its node is
    // revealed.
    default:
        if (!shownNode(matrix, run, event.Cell))
            return std::nullopt;
        event.Node = {event.Node.NodeType, event.Node.NodeNumber,
                      options.ShowCodes ? event.Node.SecurityCode : int32_t(scBlue), 0, 0, 0};
        event.FilesErased = {};
        // With the erased files blanked, an event that copied none would still hint at them, so it
        // is dropped.
        if (event.Kind == TRunEventKind::FilesTaken &&
            event.FilesCopied == std::array<bool, FilesPerCell>{})
            return std::nullopt;
    }
    if (!clockShown)
        event.Round = 0;
    return event;
}

} // namespace

TPlayersView playersView(const TMatrix& matrix, const TRun& run, const TPlayerOptions& options) {
    TPlayersView view;
    view.Shown.Settings.GridWidth = matrix.GridWidth();
    view.Shown.Settings.GridHeight = matrix.GridHeight();
    // Starts inside out, lows past the grid and highs at -1, so it counts as empty until a cell is
    // included.
    view.Revealed = {matrix.GridHeight(), -1, matrix.GridWidth(), -1};
    for (int32_t row = 0; row < matrix.GridHeight(); ++row) {
        for (int32_t col = 0; col < matrix.GridWidth(); ++col) {
            const int index = matrix.indexOf(row, col);
            const TMatrixCell& cell = matrix.CellList[index];
            if (!run.Revealed.isRevealed(index) || !isRevealable(cell.NodeType))
                continue;
            view.Revealed.include(row, col);
            TMatrixCell& shown = view.Shown.CellList[index];
            shown.NodeType = cell.NodeType;
            if (isNode(cell.NodeType)) {
                shown.NodeNumber = cell.NodeNumber;
                // A hidden code reads the same as a truly Blue one.
                shown.SecurityCode = options.ShowCodes ? cell.SecurityCode : scBlue;
            }
        }
    }
    for (const auto& [cell, state] : run.NodeStates) {
        if (!shownNode(matrix, run, cell))
            continue;
        TShownMarks marks = marksOf(matrix.CellList[cell], state);
        if (!(marks == TShownMarks{}))
            view.Marks.emplace(cell, std::move(marks));
    }
    for (const TRunner& runner : run.Runners)
        view.Runners.push_back({runner.Name, runner.Letter, runner.Colour,
                                shownNode(matrix, run, runner.Cell) ? runner.Cell : -1});
    if (run.Clock.ShownToPlayers)
        view.Clock = TShownClock{run.Alert, run.alertPeak(), run.Round, run.Clock};
    if (options.WithEvents)
        for (const TRunEvent& event : run.Events)
            if (std::optional<TRunEvent> shown = shownEvent(matrix, run, event, options))
                view.Events.push_back(std::move(*shown));
    return view;
}

TPlayersView playersView(const TMatrix& matrix, const TRevealSet& revealed,
                         const TPlayerOptions& options) {
    TRun run;
    run.Revealed = revealed;
    // Keeps the view free of runners, whatever a new TRun starts with.
    run.Runners.clear();
    return playersView(matrix, run, options);
}

} // namespace zelvorn
