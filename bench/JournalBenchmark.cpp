// What the journal costs on the largest grid: the copy of the system taken on
// the window's thread after a change (all the window waits for), and the
// encoding and atomic write that the journal's own thread does with it.
#include "FullSystem.h"
#include "document/JournalContent.h"
#include "document/JournalFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace zelvorn;

JournalContent fullContent() {
    JournalContent content;
    content.About = {QDateTime::currentDateTime(), QStringLiteral("/games/vault.mat"),
                     QStringLiteral("99x99-49-R9cr-1234567"), false};
    content.Matrix = bench::fullSystem();
    for (int index = 0; index < CellCount; index += 2)
        content.Run.Revealed.setRevealed(index, isRevealable(content.Matrix.CellList[index].NodeType));
    return content;
}

// The copy the window's thread makes before it hands the system over.
void BM_JournalSnapshot(benchmark::State& state) {
    const JournalContent source = fullContent();
    for (auto _ : state) {
        JournalContent copy;
        copy.About = source.About;
        copy.Matrix = source.Matrix;
        copy.Run = source.Run;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_JournalSnapshot)->Unit(benchmark::kMicrosecond);

void BM_JournalEncode(benchmark::State& state) {
    const JournalContent content = fullContent();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeJournal(content));
    state.counters["bytes"] = double(encodeJournal(content).size());
}
BENCHMARK(BM_JournalEncode)->Unit(benchmark::kMillisecond);

// Encoding and the atomic write to disk, as the journal's thread does them.
void BM_JournalWrite(benchmark::State& state) {
    const JournalContent content = fullContent();
    QTemporaryDir folder;
    JournalFile file(folder.filePath(QStringLiteral("own.journal")));
    for (auto _ : state)
        if (!file.write(content))
            state.SkipWithError(qPrintable(file.errorString()));
}
BENCHMARK(BM_JournalWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
