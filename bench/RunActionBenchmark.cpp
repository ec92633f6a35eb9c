// One action of a long break-in on the largest grid: a fully revealed 99 x 99
// system, eight runners, 10,000 events logged, the clock shown to the players.
// Measured: the program's work from the action to the game master's map (at
// scale 5, a window's worth) and the player window (framing the whole system)
// being repainted; and from the action to eight phones on the loopback address
// holding the new shared picture.

#include "FullSystem.h"
#include "document/MatrixDocument.h"
#include "mainwindow/MapScrollArea.h"
#include "mainwindow/MapView.h"
#include "mainwindow/PlayerWindow.h"
#include "share/DocumentPictureSource.h"
#include "share/PlayerViewServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWebSocket>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace zelvorn {
namespace {

constexpr int Runners = 8;
constexpr int LoggedEvents = 10000;
constexpr int Viewers = 8;

std::vector<int> nodesOf(const TMatrix& matrix) {
    std::vector<int> nodes;
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index)
        if (isNode(matrix.CellList[index].NodeType))
            nodes.push_back(index);
    return nodes;
}

// The document as it stands after an evening's play.
struct PlayedDocument {
    MatrixDocument Document{1u};
    std::vector<int> Nodes;

    PlayedDocument() {
        Document.setWallClock([] { return TWallTime(1767225600); });
        Document.reset(bench::fullSystem());
        Document.revealAll();
        std::vector<TRunner> runners;
        for (int runner = 0; runner < Runners; ++runner)
            runners.push_back({"Runner " + std::to_string(runner + 1),
                               std::string(1, char('A' + runner)),
                               uint32_t(0x203040 * (runner + 1)) & 0xffffffu, -1});
        Document.setRunners(runners, 0);
        Document.showClockToPlayers(true);
        Nodes = nodesOf(Document.matrix());
        const TNodeMark marks[] = {TNodeMark::Visited, TNodeMark::BrokenIn, TNodeMark::Crashed};
        for (size_t step = 0; Document.run().Events.size() < size_t(LoggedEvents); ++step) {
            const int node = Nodes[(step * 37) % Nodes.size()];
            if (step % 97 == 0)
                Document.nextRound();
            else if (step % 11 == 0) {
                Document.setCurrentRunner(int(step / 11) % Runners);
                Document.moveRunnerHere(node);
            } else if (step % 29 == 0)
                Document.raiseAlert();
            else if (step % 31 == 0)
                Document.lowerAlert();
            else
                Document.toggleMark(node, marks[step % 3]);
        }
    }
};

PlayedDocument& played() {
    static PlayedDocument document;
    return document;
}

// The node nearest the middle of the game master's view.
int nodeNear(const TMatrix& matrix, const std::vector<int>& nodes, QPoint cell) {
    int best = nodes.front();
    int bestDistance = 1 << 30;
    for (int node : nodes) {
        const int dx = node % matrix.GridWidth() - cell.x();
        const int dy = node / matrix.GridWidth() - cell.y();
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = node;
        }
    }
    return best;
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Both windows on screen, as at the table.
struct Windows {
    QTemporaryDir Folder;
    QSettings Memory{Folder.filePath(QStringLiteral("zelvorn.ini")), QSettings::IniFormat};
    MapView* Map;
    std::unique_ptr<MapScrollArea> Master;
    std::unique_ptr<PlayerWindow> Player;
    int MasterPaints = 0;
    int PlayerPaints = 0;

    explicit Windows(MatrixDocument& document) {
        Map = new MapView(document, MapViewPolicy::gameMaster());
        Master = std::make_unique<MapScrollArea>(Map);
        Master->resize(1024, 768);
        Map->setCellSize(50);
        Master->show();
        Player = std::make_unique<PlayerWindow>(document, Memory);
        Player->resize(1024, 768);
        Player->show();
        settle();
        Map->setPaintObserver([this](const QRegion&) { ++MasterPaints; });
        Player->mapView()->setPaintObserver([this](const QRegion&) { ++PlayerPaints; });
    }
    // The game master's view centred on the cell.
    void lookAt(int cell, int gridWidth) {
        const int s = Map->cellSize();
        Master->horizontalScrollBar()->setValue(cell % gridWidth * s - 512);
        Master->verticalScrollBar()->setValue(cell / gridWidth * s - 384);
        settle();
    }
};

enum class Action { BrokenIn, MoveRunner, RaiseAndLower };

MatrixDocument::RunResult act(MatrixDocument& document, Action action, int node, int other,
                              int64_t turn) {
    switch (action) {
    case Action::BrokenIn:
        return document.toggleMark(node, TNodeMark::BrokenIn);
    case Action::MoveRunner:
        return document.moveRunnerHere(turn % 2 ? node : other);
    case Action::RaiseAndLower:
        return turn % 2 ? document.lowerAlert() : document.raiseAlert();
    }
    return document.raiseAlert();
}

const char* actionName(Action action) {
    switch (action) {
    case Action::BrokenIn:
        return "Broken In";
    case Action::MoveRunner:
        return "Move Runner Here";
    case Action::RaiseAndLower:
        return "Raise or Lower Alert";
    }
    return "";
}

void BM_RunActionRepaintsBothMaps(benchmark::State& state) {
    MatrixDocument& document = played().Document;
    const Action action = Action(state.range(0));
    Windows windows(document);
    const TMatrix& matrix = document.matrix();
    const int node = played().Nodes[played().Nodes.size() / 2];
    const QPoint cell(node % matrix.GridWidth(), node / matrix.GridWidth());
    const int other = nodeNear(matrix, played().Nodes, cell + QPoint(4, 2));
    windows.lookAt(node, matrix.GridWidth());
    if (document.run().Alert == document.run().Clock.Segments)
        document.lowerAlert();
    settle();
    int64_t turn = 0;
    windows.MasterPaints = windows.PlayerPaints = 0;
    for (auto _ : state) {
        if (!act(document, action, node, other, turn++).ok())
            state.SkipWithError("the action was refused");
        // Everything the action asked to repaint is painted before this returns.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // The log stays as long as the evening left it.
        state.PauseTiming();
        document.undoStack()->undo();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // An action and its undo are two changes, each painted once in each window.
    state.counters["master paints per change"] = double(windows.MasterPaints) / double(2 * turn);
    state.counters["player paints per change"] = double(windows.PlayerPaints) / double(2 * turn);
    state.counters["events"] = double(document.run().Events.size());
    state.SetLabel(actionName(action));
}
BENCHMARK(BM_RunActionRepaintsBothMaps)
    ->Arg(int(Action::BrokenIn))
    ->Arg(int(Action::MoveRunner))
    ->Arg(int(Action::RaiseAndLower))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RunActionReachesEightViewers(benchmark::State& state) {
    MatrixDocument& document = played().Document;
    DocumentPictureSource source(document);
    PlayerViewServer server(&source);
    if (!server.start(0, QHostAddress::LocalHost)) {
        state.SkipWithError(qPrintable(server.errorString()));
        return;
    }
    const QUrl address(QStringLiteral("ws://127.0.0.1:%1/live?t=%2")
                           .arg(server.port())
                           .arg(QString::fromLatin1(server.token())));
    std::vector<std::unique_ptr<QWebSocket>> viewers;
    int received = 0;
    for (int viewer = 0; viewer < Viewers; ++viewer) {
        viewers.push_back(std::make_unique<QWebSocket>());
        QObject::connect(viewers.back().get(), &QWebSocket::textMessageReceived,
                         [&received](const QString&) { ++received; });
        viewers.back()->open(address);
    }
    QElapsedTimer wait;
    wait.start();
    while (received < Viewers && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (received < Viewers) {
        state.SkipWithError("the viewers never got the first picture");
        return;
    }
    const int node = played().Nodes[played().Nodes.size() / 2];
    for (auto _ : state) {
        received = 0;
        QElapsedTimer timer;
        timer.start();
        if (!document.toggleMark(node, TNodeMark::BrokenIn).ok())
            state.SkipWithError("the action was refused");
        while (received < Viewers && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["picture bytes"] = double(source.picture().size());
}
BENCHMARK(BM_RunActionReachesEightViewers)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace zelvorn

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
