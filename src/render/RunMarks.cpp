/*
 * Collects what a map has to mark for a run, from the full run for the game master or from the
 * players' view for the players. Both builders fill the node marks by cell index first and then
 * set the runners on top through addRunner, which also keeps MostRunners up to date.
 */
#include "RunMarks.h"

#include <algorithm>

namespace zelvorn {

void RunMarks::addRunner(int cell, RunnerMarker marker) {
    // Indexing creates an entry for a cell that has none, so a runner on an otherwise unmarked
    // node still shows.
    std::vector<RunnerMarker>& runners = Cells[cell].Runners;
    runners.push_back(std::move(marker));
    MostRunners = std::max(MostRunners, int(runners.size()));
}

QColor runnerColour(uint32_t rgb) {
    // The top byte is dropped and replaced by full opacity: 0x12336699 becomes 0xff336699.
    return QColor(QRgb(0xff000000u | (rgb & 0xffffffu)));
}

RunMarks gameMasterMarks(const TMatrix& matrix, const TRun& run) {
    RunMarks marks;
    const int cells = matrix.GridWidth() * matrix.GridHeight();
    const auto onNode = [&](int cell) {
        // The range test has to come first, as it guards the index into CellList.
        return cell >= 0 && cell < cells && isNode(matrix.CellList[cell].NodeType);
    };
    for (const auto& [cell, state] : run.NodeStates) {
        if (!onNode(cell))
            continue;
        CellMarks mark;
        mark.Visited = state.Visited;
        mark.BrokenIn = state.BrokenIn;
        mark.IceBeaten = state.IceDefeated;
        mark.Crashed = state.Crashed;
        mark.FilesTaken = std::find(state.FilesCopied.begin(), state.FilesCopied.end(), true) !=
                          state.FilesCopied.end();
        mark.Note = !state.Note.empty();
        // A state with nothing to show gets no entry, so isEmpty() on the result stays true for an
        // untouched run.
        if (!mark.isEmpty())
            marks.Cells.emplace(cell, std::move(mark));
    }
    for (const TRunner& runner : run.Runners)
        if (onNode(runner.Cell))
            marks.addRunner(runner.Cell,
                            {QString::fromStdString(runner.Letter), runnerColour(runner.Colour)});
    return marks;
}

RunMarks playersMarks(const TPlayersView& view) {
    RunMarks marks;
    for (const auto& [cell, shown] : view.Marks) {
        CellMarks mark;
        mark.Visited = shown.Visited;
        mark.BrokenIn = shown.BrokenIn;
        mark.IceBeaten = shown.IceBeaten;
        mark.Crashed = shown.Crashed;
        mark.FilesTaken = !shown.Copied.empty();
        marks.Cells.emplace(cell, std::move(mark));
    }
    for (const TShownRunner& runner : view.Runners)
        if (runner.Cell >= 0)
            marks.addRunner(runner.Cell,
                            {QString::fromStdString(runner.Letter), runnerColour(runner.Colour)});
    return marks;
}

} // namespace zelvorn
