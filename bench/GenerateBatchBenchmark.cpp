// `zelvorn-cli generate --count N --out-dir D --ltg` at 99 x 99 / 49 against
// its floor: the same files written, put on the disk and in place one after
// another by the same save path with nothing else to do. Both start from an
// empty folder each time; the batch runs as the whole tool, once with one
// thread making systems and once with two. Wall-clock time, since the floor is
// mostly waiting for the disk; the summary gives systems per second, each
// batch against the floor, and the tool's peak resident memory.
//
// ZELVORN_BATCH_SYSTEMS sets N (default 200), ZELVORN_BATCH_DIR the folder
// under which the files go (default the system's temporary folder): put it on
// the disk whose speed you want to know. Five runs of each, taking turns;
// --benchmark_repetitions=N for more.
#include "DefaultFlags.h"
#include "files/SaveFile.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

constexpr uint32_t FirstSeed = 5000;

int systems() {
    const char* value = std::getenv("ZELVORN_BATCH_SYSTEMS");
    const int n = value ? std::atoi(value) : 0;
    return n > 0 ? n : 200;
}

QString workRoot() {
    const char* value = std::getenv("ZELVORN_BATCH_DIR");
    return value ? QString::fromLocal8Bit(value) : QDir::tempPath();
}

QTemporaryDir& workDir() {
    static QTemporaryDir dir(workRoot() + "/zelvorn-batch-XXXXXX");
    return dir;
}

// Empties a folder, made if it is not there, and waits until the disk has
// nothing left to do: every timed run starts alike. (Otherwise a run pays for
// the deletion before it, which a disk mounted with `discard` makes slow.)
QString emptyFolder(const QString& name) {
    QDir dir(workDir().filePath(name));
    dir.removeRecursively();
    QDir(workDir().path()).mkpath(name);
    ::sync();
    return dir.path();
}

struct ChildRun {
    bool Ok = false;
    double Seconds = 0;
    long PeakKiB = 0;
};

ChildRun runTool(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& word : arguments)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.PeakKiB = usage.ru_maxrss;
    return run;
}

std::vector<std::string> batchCommand(const QString& folder, int jobs) {
    return {ZELVORN_CLI_PATH, "generate",       "--seed",    std::to_string(FirstSeed),
            "--count",        std::to_string(systems()),    "--width",   "99",
            "--height",       "99",             "--min-steps", "49",
            "--out-dir",      folder.toStdString(),         "--ltg",     "--jobs",
            std::to_string(jobs)};
}

// The batch's files as the tool made them before the timed runs: names and
// bytes, in the order the batch writes them.
const std::vector<std::pair<QString, QByteArray>>& batchFiles() {
    static const std::vector<std::pair<QString, QByteArray>> files = [] {
        std::vector<std::pair<QString, QByteArray>> made;
        const QDir folder(workDir().filePath("made"));
        for (int i = 0; i < systems(); ++i) {
            for (const char* extension : {".mat", ".ltg"}) {
                const QString name = QString("system-%1%2").arg(FirstSeed + uint32_t(i)).arg(extension);
                QFile file(folder.filePath(name));
                if (file.open(QIODevice::ReadOnly))
                    made.emplace_back(name, file.readAll());
            }
        }
        return made;
    }();
    return files;
}

void BM_Floor(benchmark::State& state) {
    const auto& files = batchFiles();
    if (files.size() != size_t(2 * systems())) {
        state.SkipWithError("the tool did not make the batch's files");
        return;
    }
    for (auto _ : state) {
        const QDir folder(emptyFolder("floor"));
        const auto start = std::chrono::steady_clock::now();
        for (const auto& [name, bytes] : files) {
            zelvorn::SaveFile file(folder.filePath(name));
            if (!file.save(bytes)) {
                state.SkipWithError(file.errorString().toStdString().c_str());
                return;
            }
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["systems_per_s"] =
        benchmark::Counter(systems(), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Batch(benchmark::State& state) {
    const int jobs = int(state.range(0));
    for (auto _ : state) {
        const ChildRun run = runTool(batchCommand(emptyFolder("batch"), jobs));
        if (!run.Ok) {
            state.SkipWithError("zelvorn-cli generate failed");
            return;
        }
        state.SetIterationTime(run.Seconds);
    }
    state.counters["systems_per_s"] =
        benchmark::Counter(systems(), benchmark::Counter::kIsIterationInvariantRate);
}

// The tool's peak memory, from runs made while this process is still small: a
// child starts as a copy of its parent, and the kernel counts the parent's
// largest size as the child's.
std::map<std::string, long>& peaks() {
    static std::map<std::string, long> peaks;
    return peaks;
}

bool makeFilesAndMeasurePeaks() {
    for (int jobs : {1, 2}) {
        const ChildRun run = runTool(batchCommand(emptyFolder("made"), jobs));
        if (!run.Ok)
            return false;
        peaks()["BM_Batch/jobs:" + std::to_string(jobs)] = run.PeakKiB;
    }
    return true;
}

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median" && !run.error_occurred)
                m_medians.emplace_back(run.run_name.function_name +
                                       (run.run_name.args.empty() ? "" : "/" + run.run_name.args),
                                       run.GetAdjustedRealTime() /
                                           benchmark::GetTimeUnitMultiplier(run.time_unit));
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        double floor = 0;
        for (const auto& [name, seconds] : m_medians)
            if (name.rfind("BM_Floor", 0) == 0)
                floor = seconds;
        std::printf("\n%d systems of 99 x 99 / 49 with their .ltg files, median wall time\n",
                    systems());
        std::printf("%-16s %10s %12s %12s %14s\n", "run", "seconds", "systems/s", "vs floor",
                    "peak RSS MiB");
        for (const auto& [name, seconds] : m_medians) {
            const auto peak = peaks().count(name) ? peaks().at(name) : 0L;
            std::printf("%-16s %10.3f %12.1f %11.2fx %14s\n", name.c_str(), seconds,
                        systems() / seconds, floor > 0 ? seconds / floor : 0.0,
                        peak > 0 ? std::to_string(peak / 1024).c_str() : "-");
        }
    }

private:
    std::vector<std::pair<std::string, double>> m_medians;
};

} // namespace

BENCHMARK(BM_Batch)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The disk's speed drifts with whatever else the machine writes: the runs
    // of the floor and the batches take turns instead of coming in blocks.
    const DefaultFlags flags(
        argc, argv, {"--benchmark_enable_random_interleaving=true", "--benchmark_repetitions=5"});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!makeFilesAndMeasurePeaks()) {
        std::fprintf(stderr, "zelvorn-cli generate failed; see its messages above\n");
        return 1;
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
