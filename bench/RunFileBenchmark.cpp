// Reading and writing the run file of a long break-in on the largest grid:
// every node and connector revealed, eight runners, 10,000 events of every
// kind, as the actions themselves log them. On the generated system of the
// other benchmarks, and on the densest a grid can hold: a node on every other
// cell each way, joined to its neighbours, every one of them with a state.
#include "FullSystem.h"
#include "files/RunFile.h"
#include "model/RunActions.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace zelvorn;

constexpr int Runners = 8;
constexpr size_t Events = 10000;
constexpr TWallTime Start = 1799999999;

void take(TRun& run, const TRunAction& change) {
    if (change.ok())
        change->apply(run);
}

// Nodes two cells apart over the whole grid, connectors between them.
const TMatrix& denseSystem() {
    static const TMatrix matrix = [] {
        TMatrix dense;
        dense.Settings.GridWidth = bench::FullSystemSize;
        dense.Settings.GridHeight = bench::FullSystemSize;
        int32_t number = 0;
        for (int32_t row = 0; row < bench::FullSystemSize; ++row)
            for (int32_t col = 0; col < bench::FullSystemSize; ++col) {
                TMatrixCell& cell = dense.cell(row, col);
                if (row % 2 == 0 && col % 2 == 0) {
                    cell.NodeType = (row + col) % 8 == 0 ? ntDS : ntSPU;
                    cell.NodeNumber = ++number;
                    cell.IceType = 1 + number % MaxIceCode;
                    cell.FileCount = cell.NodeType == ntDS ? 3 : 0;
                } else if (row % 2 != col % 2) {
                    cell.NodeType = row % 2 == 0 ? ntHorzConnector : ntVertConnector;
                    cell.NodeNumber = -1;
                }
            }
        return dense;
    }();
    return matrix;
}

const TMatrix& systemOf(const benchmark::State& state) {
    return state.range(0) == 0 ? bench::fullSystem() : denseSystem();
}

TRun longRunOn(const TMatrix& matrix) {
    TRun played;
    std::vector<int> nodes, shown;
    for (int index = 0; index < bench::FullSystemSize * bench::FullSystemSize; ++index) {
        if (isRevealable(matrix.CellList[index].NodeType))
            shown.push_back(index);
        if (isNode(matrix.CellList[index].NodeType))
            nodes.push_back(index);
    }
    revealCells(played, shown, true).apply(played);
    // Every node reached before the logged part of the night begins.
    for (const int node : nodes)
        played.NodeStates[node].Visited = true;
    played.Runners.clear();
    for (int runner = 0; runner < Runners; ++runner)
        played.Runners.push_back({"Runner " + std::to_string(runner + 1),
                                  std::string(1, char('A' + runner)), 0x102030u * runner, -1});
    const TNodeMark marks[] = {TNodeMark::Visited, TNodeMark::BrokenIn, TNodeMark::IceDefeated,
                               TNodeMark::Crashed};
    for (size_t step = 0; played.Events.size() < Events; ++step) {
        const int node = nodes[(step * 7) % nodes.size()];
        const TWallTime now = Start + TWallTime(step) * 11;
        played.CurrentRunner = int(step % Runners);
        switch (step % 8) {
        case 0:
            take(played, moveRunnerHere(played, matrix, node, now));
            break;
        case 1:
            take(played, played.Alert < played.Clock.Segments ? raiseAlert(played, now)
                                                              : lowerAlert(played, now));
            break;
        case 2:
            take(played, addLogLine(played, "The runners argue about the next door", now));
            break;
        case 3:
            take(played, setNote(played, matrix, node, "Watched by a Gray Marker", now));
            break;
        case 4:
            take(played,
                 takeFiles(played, matrix, node, {true, true}, {false, false, true}, now));
            break;
        case 5:
            take(played, nextRound(played, now));
            break;
        default:
            take(played, toggleMark(played, matrix, node, marks[step % 4], now));
        }
    }
    return played;
}

const TRun& longRun(const benchmark::State& state) {
    static const TRun generated = longRunOn(bench::fullSystem());
    static const TRun dense = longRunOn(denseSystem());
    return state.range(0) == 0 ? generated : dense;
}

void describe(benchmark::State& state, qint64 bytes) {
    const TRun& run = longRun(state);
    state.counters["events"] = double(run.Events.size());
    state.counters["states"] = double(run.NodeStates.size());
    state.counters["revealed"] = double(run.Revealed.revealedCells().size());
    state.counters["bytes"] = double(bytes);
}

// The text and its atomic write to disk, as saving the system does it.
void BM_RunFileWrite(benchmark::State& state) {
    const TRun& run = longRun(state);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vault.run.json"));
    RunFileWriter writer;
    for (auto _ : state)
        if (!writer.write(run, systemOf(state).Settings, path))
            state.SkipWithError(qPrintable(writer.errorString()));
    describe(state, QFile(path).size());
}
// 0: the generated system; 1: the densest.
BENCHMARK(BM_RunFileWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening, checking and taking in the file, as opening the system does it.
void BM_RunFileRead(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vault.run.json"));
    RunFileWriter writer;
    if (!writer.write(longRun(state), systemOf(state).Settings, path)) {
        state.SkipWithError(qPrintable(writer.errorString()));
        return;
    }
    RunFileReader reader;
    for (auto _ : state) {
        TRun run;
        if (!reader.read(path, systemOf(state), run))
            state.SkipWithError(qPrintable(reader.errorString()));
        benchmark::DoNotOptimize(run);
    }
    describe(state, QFile(path).size());
}
BENCHMARK(BM_RunFileRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
