// Exporting the map of a full 99 x 99 system at scale 5 (4950 x 4950 pixels) as a
// PNG file: drawn in strips and encoded as they come, against the way the tool
// used to do it, one whole image handed to Qt's PNG writer. Each run writes a
// real file through the save path, as the tool does.
//
// peak_rss_MiB is the process's peak resident memory when the benchmark ends; it
// only grows, so run one benchmark per process to read its own figure:
//   map_export_benchmark --benchmark_filter=StripPng
//   map_export_benchmark --benchmark_filter=WholeImagePng

#include "FullSystem.h"
#include "render/MapExport.h"
#include "render/MapImage.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace zelvorn {
namespace {

using bench::fullSystem;

constexpr int CellSize = 50;

double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void stripPng(benchmark::State& state) {
    const TMatrix& matrix = fullSystem();
    QTemporaryDir folder;
    const QString path = folder.filePath("map.png");
    const MapExportOptions options{CellSize, ExportExtent::Grid, true};
    MapImageWriter writer;
    for (auto _ : state) {
        if (!writer.write(matrix, path, ImageFormat::Png, options))
            state.SkipWithError(writer.errorString().toStdString().c_str());
    }
    state.counters["file_KiB"] = double(QFileInfo(path).size()) / 1024.0;
    state.counters["peak_rss_MiB"] = peakRssMiB();
}

void wholeImagePng(benchmark::State& state) {
    const TMatrix& matrix = fullSystem();
    QTemporaryDir folder;
    const QString path = folder.filePath("map.png");
    for (auto _ : state) {
        const QImage image = renderMapImage(matrix, CellSize);
        if (!image.save(path, "PNG"))
            state.SkipWithError("cannot save");
    }
    state.counters["file_KiB"] = double(QFileInfo(path).size()) / 1024.0;
    state.counters["peak_rss_MiB"] = peakRssMiB();
}

BENCHMARK(stripPng)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(wholeImagePng)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
} // namespace zelvorn
