// Painting the map: a window's worth of a full 99 x 99 system at scale 5 against
// the whole 4950 x 4950 surface, and a full screen's worth at device pixel
// ratios 1 and 2. The viewport paints the way a scrolled window
// does: translated, clipped to the exposed area. A renderer lives as long as its
// scale, so repeated paints reuse its glyph and label images; the first paint
// after a change of scale is measured on its own.

#include "FullSystem.h"
#include "model/PlayersView.h"
#include "render/MapRenderer.h"
#include "render/MapStyle.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <optional>

namespace zelvorn {
namespace {

using bench::fullSystem;

constexpr int CellSize = 50;
constexpr int GridSize = bench::FullSystemSize;
const QSize ViewportSize(1024, 768);

// A full screen's view, in logical pixels.
const QSize ScreenSize(1920, 1080);

// The scroll position whose viewport of `viewport` holds the most nodes, on whole cells.
QPoint densestScrollPosition(const TMatrix& matrix, QSize viewport = ViewportSize) {
    const int surface = CellSize * GridSize;
    int most = -1;
    QPoint best;
    for (int y = 0; y + viewport.height() <= surface; y += CellSize) {
        for (int x = 0; x + viewport.width() <= surface; x += CellSize) {
            int nodes = 0;
            for (int row = y / CellSize; row * CellSize < y + viewport.height(); ++row)
                for (int col = x / CellSize; col * CellSize < x + viewport.width(); ++col)
                    nodes += matrix.cell(row, col).NodeType != ntEmpty;
            if (nodes > most) {
                most = nodes;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

void paintWholeSurface(benchmark::State& state) {
    const TMatrix& matrix = fullSystem();
    QImage surface(CellSize * GridSize, CellSize * GridSize, QImage::Format_RGB32);
    const bool firstTime = state.range(0) != 0;
    std::optional<MapRenderer> renderer;
    for (auto _ : state) {
        if (firstTime || !renderer)
            renderer.emplace(MapStyle::screen(CellSize));
        QPainter painter(&surface);
        renderer->ClearMap(painter, surface.rect());
        renderer->DrawMatrix(painter, matrix, surface.rect());
    }
    state.SetLabel(firstTime ? "first time" : "again");
}

// Paints `exposed` of the map onto `device`, scrolled and clipped as a window
// is, once per iteration; `firstTime` makes a new renderer for each paint.
void paintRepeatedly(benchmark::State& state, const TMatrix& matrix, QPaintDevice& device,
                     const QRect& exposed, bool firstTime) {
    std::optional<MapRenderer> renderer;
    for (auto _ : state) {
        if (firstTime || !renderer)
            renderer.emplace(MapStyle::screen(CellSize));
        QPainter painter(&device);
        painter.translate(-exposed.topLeft());
        painter.setClipRect(exposed);
        renderer->ClearMap(painter, exposed);
        renderer->DrawMatrix(painter, matrix, exposed);
    }
}

void paintViewport(benchmark::State& state) {
    const TMatrix& matrix = fullSystem();
    const int surface = CellSize * GridSize;
    QPoint scroll;
    QString where;
    switch (state.range(0)) {
    case 0: // where generation starts
        scroll = QPoint((surface - ViewportSize.width()) / 2, 0);
        where = QStringLiteral("top middle");
        break;
    case 1:
        scroll =
            QPoint((surface - ViewportSize.width()) / 2, (surface - ViewportSize.height()) / 2);
        where = QStringLiteral("centre");
        break;
    default:
        scroll = densestScrollPosition(matrix);
        where = QStringLiteral("densest");
        break;
    }
    const bool firstTime = state.range(1) != 0;
    QImage viewport(ViewportSize, QImage::Format_RGB32);
    paintRepeatedly(state, matrix, viewport, QRect(scroll, ViewportSize), firstTime);
    state.SetLabel(
        (where + (firstTime ? QStringLiteral(", first time") : QStringLiteral(", again")))
            .toStdString());
}

// A full-screen view at the densest place repainted whole on a screen of
// device pixel ratio 1 or 2, as a window's backing store is: an image of the
// screen's device pixels, painted in logical pixels.
void paintFullScreenAtRatio(benchmark::State& state) {
    const TMatrix& matrix = fullSystem();
    const int ratio = int(state.range(0));
    const bool firstTime = state.range(1) != 0;
    const QPoint scroll = densestScrollPosition(matrix, ScreenSize);
    QImage screen(ScreenSize * ratio, QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(ratio);
    paintRepeatedly(state, matrix, screen, QRect(scroll, ScreenSize), firstTime);
    state.SetLabel(QStringLiteral("ratio %1, %2")
                       .arg(ratio)
                       .arg(firstTime ? QStringLiteral("first time") : QStringLiteral("again"))
                       .toStdString());
}

// The players' map with every node and connector revealed: what a reveal
// repaints (the reach of one cell at the centre of the densest viewport)
// against the whole surface.
void PaintPlayerMap(benchmark::State& state) {
    const TMatrix& matrix = fullSystem();
    TRevealSet revealed;
    for (int index = 0; index < CellCount; ++index)
        if (isRevealable(matrix.CellList[index].NodeType))
            revealed.setRevealed(index, true);
    const TMatrix shown = playersView(matrix, revealed, {false}).Shown;
    MapRenderer renderer(MapStyle::player(CellSize, false));
    const QPoint centre = (densestScrollPosition(matrix) +
                           QPoint(ViewportSize.width() / 2, ViewportSize.height() / 2)) /
                          CellSize;
    const bool oneCell = state.range(0) == 0;
    const QRect exposed = oneCell ? renderer.cellReach(centre.x(), centre.y())
                                  : QRect(0, 0, CellSize * GridSize, CellSize * GridSize);
    QImage device(exposed.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&device);
        painter.translate(-exposed.topLeft());
        painter.setClipRect(exposed);
        renderer.ClearMap(painter, exposed);
        renderer.DrawMatrix(painter, shown, exposed);
    }
    state.SetLabel(oneCell ? "one cell's reach" : "whole surface");
}

// The last argument 1 makes a new renderer for every paint, as after a change of scale.
BENCHMARK(paintWholeSurface)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(paintViewport)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10);
BENCHMARK(paintFullScreenAtRatio)
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10);
BENCHMARK(PaintPlayerMap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
} // namespace zelvorn
