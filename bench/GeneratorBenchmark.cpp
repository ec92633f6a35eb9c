// The real generator against the plain transcription, on the same seeds and the
// heaviest settings the Preferences allow for a square grid (99 x 99, 49 steps).
#include "LiteralGenerator.h"
#include "model/MatrixGenerator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zelvorn;

constexpr uint32_t FirstSeed = 1;
constexpr uint32_t Seeds = 16;

TSettings Heaviest() { return TSettings{99, 99, 49, 2, 6, false, false}; }

template <typename Generator> void RunSeeds(benchmark::State& state) {
    Generator generator;
    TMatrix matrix;
    matrix.Settings = Heaviest();
    int64_t attempts = 0;
    for (auto _ : state) {
        attempts = 0;
        for (uint32_t seed = FirstSeed; seed < FirstSeed + Seeds; ++seed) {
            TMersenneRandom random(seed);
            attempts += generator.Run(matrix, random).Attempts;
        }
        benchmark::DoNotOptimize(matrix.CellList[0]);
    }
    state.counters["attempts"] = double(attempts);
    state.counters["runs"] = Seeds;
}

void BM_Generator99x99Steps49(benchmark::State& state) { RunSeeds<TMatrixGenerator>(state); }
void BM_LiteralGenerator99x99Steps49(benchmark::State& state) {
    RunSeeds<reference::TLiteralGenerator>(state);
}

BENCHMARK(BM_Generator99x99Steps49)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_LiteralGenerator99x99Steps49)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

BENCHMARK_MAIN();
