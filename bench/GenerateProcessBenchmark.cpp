// `zelvorn-cli generate` against the plain transcription as whole processes,
// start-up included: the same 200 seeds at each setting, the CPU time of the
// child process (user and system) as the measure, so that other work on the
// machine disturbs it little. Both must print the same completion lines. The
// runs of both programs are interleaved, so that a spell of a slower machine
// falls on both.
#include "DefaultFlags.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ProcessCase {
    const char* Name;
    int Width;
    int Height;
    int MinSteps;
    // The summary takes the median over these runs. With a single run the library computes no
    // median, and the setting would drop out of the table.
    int Repetitions;
};

constexpr uint32_t FirstSeed = 5000;
constexpr int Seeds = 200;

const std::vector<ProcessCase>& cases() {
    static const std::vector<ProcessCase> cases = {
        {"99x99_steps49", 99, 99, 49, 3},
        {"10x99_steps27", 10, 99, 27, 3},
    };
    return cases;
}

// The first word is the program's path, which runChild passes to posix_spawn as it stands, with no
// PATH search. The values must stay in step with literalCommand, or the two outputs cannot match.
std::vector<std::string> toolCommand(const ProcessCase& c) {
    return {ZELVORN_CLI_PATH, "generate",
            "--seed",         std::to_string(FirstSeed),
            "--count",        std::to_string(Seeds),
            "--width",        std::to_string(c.Width),
            "--height",       std::to_string(c.Height),
            "--min-steps",    std::to_string(c.MinSteps)};
}

// Here the values go by position: first seed, count, width, height, minimum steps. The second case
// becomes 5000 200 10 99 27.
std::vector<std::string> literalCommand(const ProcessCase& c) {
    return {LITERAL_GENERATE_PATH,   std::to_string(FirstSeed), std::to_string(Seeds),
            std::to_string(c.Width), std::to_string(c.Height),  std::to_string(c.MinSteps)};
}

// Ok stays false unless the child started, was waited for and exited with status 0.
struct ChildRun {
    bool Ok = false;
    double CpuSeconds = 0;
    std::string Output;
};

// Runs a program to its end, collecting its standard output and the CPU time
// the kernel accounted to it.
ChildRun runChild(const std::vector<std::string>& command) {
    ChildRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output goes into the pipe; the child's error messages still reach this
    // process's standard error.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // These pointers borrow the strings of command, which must stay unchanged until the spawn
    // returns.
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end before reading: while it stays open, read never
    // reports end of file and the loop below would hang.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return run;
    }
    // The pipe is drained before the wait. A child that prints more than the pipe holds blocks
    // until someone reads, so waiting first could deadlock.
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        run.Output.append(buffer, size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, whereas RUSAGE_CHILDREN would add up all the
    // children waited for so far.
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // User and system time are added as seconds: 1 s 250000 us of user time and 0 s 50000 us of
    // system time give 1.3.
    run.CpuSeconds = double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) * 1e-6 +
                     double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) * 1e-6;
    return run;
}

// The completion lines only: the tool follows each with the system's code,
// which the transcription does not know.
std::string completionLines(const std::string& output) {
    std::string kept;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        // One past the newline, so that kept lines keep theirs; a last line without a newline runs
        // to the end of the text.
        end = end == std::string::npos ? output.size() : end + 1;
        if (output.compare(start, 13, "System code: ") != 0)
            kept.append(output, start, end - start);
        start = end;
    }
    return kept;
}

// Filled by runProcess under the benchmark's full name and read by the reporter's Finalize under
// the same key. Each repetition overwrites the one before.
std::map<std::string, std::string>& outputs() {
    static std::map<std::string, std::string> outputs;
    return outputs;
}

void runProcess(benchmark::State& state, const std::string& name,
                const std::vector<std::string>& command) {
    for (auto _ : state) {
        const ChildRun run = runChild(command);
        if (!run.Ok) {
            state.SkipWithError(("cannot run " + command.front()).c_str());
            return;
        }
        outputs()[name] = completionLines(run.Output);
        // Reaches the library as the iteration's "real" time because the benchmarks are registered
        // with UseManualTime.
        state.SetIterationTime(run.CpuSeconds);
    }
}

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "median" || run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name; // "Tool/<case>"
            const size_t slash = name.find('/');
            if (slash == std::string::npos)
                continue;
            // "Tool/99x99_steps49" is stored under "99x99_steps49", then "Tool". The division
            // turns the reported unit back into seconds: 1500 ms / 1000 = 1.5.
            m_medians[name.substr(slash + 1)][name.substr(0, slash)] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nWhole processes, %d seeds from %u: median CPU seconds\n", Seeds, FirstSeed);
        std::printf("%-16s %10s %10s %9s  %s\n", "setting", "zelvorn-cli", "literal", "ratio",
                    "same output");
        for (const auto& [setting, byProgram] : m_medians) {
            const auto tool = byProgram.find("Tool");
            const auto literal = byProgram.find("Literal");
            // A setting needs both medians for a ratio, so one whose other half was filtered out
            // or failed gets no row.
            if (tool == byProgram.end() || literal == byProgram.end())
                continue;
            const std::string& a = outputs()["Tool/" + setting];
            const std::string& b = outputs()["Literal/" + setting];
            // The ratio is literal over tool: 6 s against 2 s prints 3.0x. Two empty outputs count
            // as "NO", since equal silence proves nothing.
            std::printf("%-16s %10.3f %10.3f %8.1fx  %s\n", setting.c_str(), tool->second,
                        literal->second, literal->second / tool->second,
                        !a.empty() && a == b ? "yes" : "NO");
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> m_medians;
};

} // namespace

int main(int argc, char** argv) {
    for (const ProcessCase& c : cases()) {
        const std::string tool = "Tool/" + std::string(c.Name);
        const std::string literal = "Literal/" + std::string(c.Name);
        // The lambda copies the name, since the local string is gone by the time the benchmarks
        // run. One iteration is one child process; the repetitions supply the samples.
        benchmark::RegisterBenchmark(
            tool.c_str(), [tool, c](benchmark::State& s) { runProcess(s, tool, toolCommand(c)); })
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(c.Repetitions)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            literal.c_str(),
            [literal, c](benchmark::State& s) { runProcess(s, literal, literalCommand(c)); })
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(c.Repetitions)
            ->Unit(benchmark::kMillisecond);
    }
    // Must outlive the use of argv, which now points into its storage.
    const DefaultFlags flags(argc, argv, {"--benchmark_enable_random_interleaving=true"});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
