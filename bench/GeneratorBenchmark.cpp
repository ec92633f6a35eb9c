// The generator against the plain transcription, on the same seeds and
// settings: the largest grid with the largest minimum the Preferences allow,
// the program's defaults, and a tall narrow grid whose runs take thousands of
// attempts. The settings are the tool's defaults otherwise (Blue, rating 4,
// both locks on), except for one heavy case with drifting Orange codes, whose
// nodes roll ICE and files.
//
// Each benchmark reports its time per attempt, the seeding of each seed's
// source included; after the runs a summary gives the medians of both
// generators per setting and their ratio.
#include "LiteralGenerator.h"
#include "model/MatrixGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace zelvorn;

struct GeneratorCase {
    const char* Name;
    TSettings Settings;
    uint32_t FirstSeed;
    uint32_t Seeds; // fewer where the plain transcription is slow
};

const std::vector<GeneratorCase>& cases() {
    static const std::vector<GeneratorCase> cases = {
        {"99x99_steps49", TSettings{99, 99, 49, 0, 4, true, true}, 5000, 12},
        {"30x30_steps15", TSettings{30, 30, 15, 0, 4, true, true}, 5000, 100},
        {"10x99_steps27", TSettings{10, 99, 27, 0, 4, true, true}, 5000, 3},
        {"99x99_steps49_orange_drift", TSettings{99, 99, 49, 2, 6, false, false}, 5000, 12},
    };
    return cases;
}

template <typename Generator> void runSeeds(benchmark::State& state, const GeneratorCase& c) {
    Generator generator;
    TMatrix matrix;
    matrix.Settings = c.Settings;
    const uint32_t end = c.FirstSeed + c.Seeds;
    int64_t attempts = 0;
    for (auto _ : state) {
        attempts = 0;
        for (uint32_t seed = c.FirstSeed; seed < end; ++seed) {
            MersenneRandom random(seed);
            attempts += attemptsOf(generator.run(matrix, random));
        }
        // Read through a const list: a non-const access counts as an edit, after
        // which the next run must clear every record instead of its own.
        benchmark::DoNotOptimize(std::as_const(matrix).CellList[0]);
    }
    state.counters["attempts"] = double(attempts);
    state.counters["us_per_attempt"] = benchmark::Counter(
        double(attempts) * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                     benchmark::Counter::kInvert);
}

// Collects the medians while the console reporter prints as usual, then prints
// one line per setting: both generators' time per attempt and their ratio.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "median")
                continue;
            const std::string& name = run.run_name.function_name; // "Generator/<case>"
            const size_t slash = name.find('/');
            const auto attempts = run.counters.find("attempts");
            if (slash == std::string::npos || attempts == run.counters.end() ||
                attempts->second.value <= 0)
                continue;
            const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(
                                                                  run.time_unit);
            m_medians[name.substr(slash + 1)][name.substr(0, slash)] =
                seconds / attempts->second.value * 1e6;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nMedian CPU time per attempt (us)\n");
        std::printf("%-28s %12s %12s %10s\n", "setting", "Generator", "Literal", "ratio");
        for (const auto& [setting, byGenerator] : m_medians) {
            const auto fast = byGenerator.find("Generator");
            const auto literal = byGenerator.find("Literal");
            if (fast == byGenerator.end() || literal == byGenerator.end())
                continue;
            std::printf("%-28s %12.3f %12.3f %9.1fx\n", setting.c_str(), fast->second,
                        literal->second, literal->second / fast->second);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> m_medians;
};

} // namespace

int main(int argc, char** argv) {
    for (const GeneratorCase& c : cases()) {
        benchmark::RegisterBenchmark(("Generator/" + std::string(c.Name)).c_str(),
                                     [&c](benchmark::State& s) { runSeeds<MatrixGenerator>(s, c); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
        benchmark::RegisterBenchmark(
            ("Literal/" + std::string(c.Name)).c_str(),
            [&c](benchmark::State& s) { runSeeds<reference::LiteralGenerator>(s, c); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
