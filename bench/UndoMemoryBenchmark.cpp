// What the undo history keeps per step, measured on the heap: whole-system steps
// ("Create Matrix") on a default and on the largest grid, and one-cell steps
// (Cell Properties). Past the history's limit the memory stays where it is.
#include "document/MatrixDocument.h"

#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using namespace zelvorn;

size_t heapInUse() {
    return mallinfo2().uordblks;
}

TMatrix withSettings(const TSettings& settings) {
    TMatrix matrix;
    matrix.Settings = settings;
    return matrix;
}

// Runs `steps` edits on a fresh document and reports the heap the history holds.
template <typename Edit>
void measureSteps(benchmark::State& state, const TSettings& settings, Edit edit) {
    const int steps = int(state.range(0));
    double perStep = 0;
    double nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MatrixDocument document(1);
        document.reset(withSettings(settings));
        document.createMatrix();
        document.undoStack()->clear();
        const size_t before = heapInUse();
        state.ResumeTiming();
        for (int step = 0; step < steps; ++step)
            edit(document, step);
        state.PauseTiming();
        const int kept = document.undoStack()->count();
        perStep = double(heapInUse() - before) / kept;
        nodes = document.matrix().highestNodeNumber();
        state.ResumeTiming();
    }
    state.counters["steps kept"] = std::min(steps, MatrixDocument::UndoLimit);
    state.counters["bytes per step"] = perStep;
    state.counters["history bytes"] = perStep * std::min(steps, MatrixDocument::UndoLimit);
    state.counters["nodes"] = nodes;
}

void createMatrixStep(MatrixDocument& document, int) {
    document.createMatrix();
}

void storeCellStep(MatrixDocument& document, int step) {
    const TMatrix& matrix = document.matrix();
    int index = 0;
    while (matrix.CellList[index].NodeNumber <= 0)
        ++index;
    TCellEntry entry = cellEntryFromCell(document.cellAt(index));
    entry.Message = "step " + std::to_string(step);
    document.storeCellEntry(index, entry);
}

void BM_CreateMatrix30x30(benchmark::State& state) {
    measureSteps(state, TSettings{}, createMatrixStep);
}
void BM_CreateMatrix99x99(benchmark::State& state) {
    measureSteps(state, TSettings{99, 99, 25, 0, 4, true, true}, createMatrixStep);
}
void BM_CellProperties30x30(benchmark::State& state) {
    measureSteps(state, TSettings{}, storeCellStep);
}

BENCHMARK(BM_CreateMatrix30x30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateMatrix99x99)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellProperties30x30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
