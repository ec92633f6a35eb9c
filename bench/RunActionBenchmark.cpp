// One action of a long break-in on the largest grid: a fully revealed 99 x 99
// system, eight runners, 10,000 events logged, the clock shown to the players.
// Measured: the program's work from the action to the game master's map (at
// scale 5, a window's worth) and the player window (framing the whole system)
// being repainted; and from the action to eight phones on the loopback address
// holding the new shared picture.

#include "FullSystem.h"
#include "dialogs/MessageBoxes.h"
#include "document/MatrixDocument.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MapScrollArea.h"
#include "mainwindow/MapView.h"
#include "mainwindow/PlayerWindow.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/ViewCommands.h"
#include "share/DocumentPictureSource.h"
#include "share/PlayerViewServer.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QWebSocket>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace zelvorn {
namespace {

constexpr int Runners = 8;
// Counts entries in the run's event log, not turns of the loop that fills it.
constexpr int LoggedEvents = 10000;
constexpr int Viewers = 8;

// Gives cell indexes in row order, so index / GridWidth() is the row and index % GridWidth() the
// column. The middle entry therefore lies about half way through the system's nodes.
std::vector<int> nodesOf(const TMatrix& matrix) {
    std::vector<int> nodes;
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index)
        if (isNode(matrix.CellList[index].NodeType))
            nodes.push_back(index);
    return nodes;
}

// Plays an evening on `document`: the largest grid, fully revealed, eight
// runners, 10,000 events logged, the clock shown to the players.
void playAnEvening(MatrixDocument& document) {
    // The wall clock is pinned to one moment, so the played run does not depend on when the
    // benchmark is started.
    document.setWallClock([] { return TWallTime(1767225600); });
    document.reset(bench::fullSystem());
    document.revealAll();
    std::vector<TRunner> runners;
    // The mask keeps the colour to 24 bits: the eighth runner's 0x203040 * 8 is 0x1018200, which
    // becomes 0x018200.
    for (int runner = 0; runner < Runners; ++runner)
        runners.push_back({"Runner " + std::to_string(runner + 1),
                           std::string(1, char('A' + runner)),
                           uint32_t(0x203040 * (runner + 1)) & 0xffffffu, -1});
    document.setRunners(runners, 0);
    document.showClockToPlayers(true);
    const std::vector<int> nodes = nodesOf(document.matrix());
    const TNodeMark marks[] = {TNodeMark::Visited, TNodeMark::BrokenIn, TNodeMark::Crashed};
    // The loop ends on the length of the log, so a step that logs nothing just costs another turn.
    for (size_t step = 0; document.run().Events.size() < size_t(LoggedEvents); ++step) {
        // A stride of 37, a prime, spreads the play over the grid and reaches every node unless
        // their number is a multiple of 37. The list must not be empty, as its size is the
        // divisor.
        const int node = nodes[(step * 37) % nodes.size()];
        // The first matching test wins: step 0 divides by all of them and starts a round, and step
        // 319 (11 * 29) moves a runner instead of raising the alert.
        if (step % 97 == 0)
            document.nextRound();
        else if (step % 11 == 0) {
            // Step 11 picks runner 1, step 77 runner 7 and step 88 runner 0 again.
            document.setCurrentRunner(int(step / 11) % Runners);
            document.moveRunnerHere(node);
        } else if (step % 29 == 0)
            document.raiseAlert();
        else if (step % 31 == 0)
            document.lowerAlert();
        else
            document.toggleMark(node, marks[step % 3]);
    }
}

// The document as it stands after an evening's play.
struct PlayedDocument {
    MatrixDocument Document{1u};
    std::vector<int> Nodes;

    PlayedDocument() {
        // The play has to come first, because it replaces the matrix from which the nodes are
        // listed.
        playAnEvening(Document);
        Nodes = nodesOf(Document.matrix());
    }
};

// Built on the first call and then shared by the benchmarks that use it, so the long play is paid
// for once, outside their timed loops.
PlayedDocument& played() {
    static PlayedDocument document;
    return document;
}

// The node nearest the middle of the game master's view.
int nodeNear(const TMatrix& matrix, const std::vector<int>& nodes, QPoint cell) {
    // Needs at least one node; front() on an empty list is undefined.
    int best = nodes.front();
    // Far above any squared distance on a 99 x 99 grid, which is at most 2 * 98 * 98 = 19208
    // between two cells.
    int bestDistance = 1 << 30;
    for (int node : nodes) {
        const int dx = node % matrix.GridWidth() - cell.x();
        const int dy = node / matrix.GridWidth() - cell.y();
        // Squared distances order the same way as real ones. On a tie the node with the lower
        // index stays.
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = node;
        }
    }
    return best;
}

// Handling one event can post others, as showing a window leads to layout and then painting, so
// the queue is worked through several times.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Both windows on screen, as at the table.
struct Windows {
    // Members are destroyed in reverse order: the windows go first, then the settings, and the
    // folder holding the settings file last.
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
        // The observers are set after settling, so the first paints of the new windows are not
        // counted. They hold this object's address, so it must outlive the painting.
        Map->setPaintObserver([this](const QRegion&) { ++MasterPaints; });
        Player->mapView()->setPaintObserver([this](const QRegion&) { ++PlayerPaints; });
    }
    // The game master's view centred on the cell.
    void lookAt(int cell, int gridWidth) {
        // 512 and 384 are half of the 1024 x 768 window. With cells of 50, column 50 scrolls to 50
        // * 50 - 512 = 1988. A scroll bar clamps its value, so near the grid's edge the cell is
        // off centre.
        const int s = Map->cellSize();
        Master->horizontalScrollBar()->setValue(cell % gridWidth * s - 512);
        Master->verticalScrollBar()->setValue(cell / gridWidth * s - 384);
        settle();
    }
};

// The values travel as integer benchmark arguments and are cast back in the benchmark.
enum class Action { BrokenIn, MoveRunner, RaiseAndLower };

// The parity of `turn` alternates the two-sided actions: turn 0 moves the runner to `other` or
// raises the alert, turn 1 moves to `node` or lowers it.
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
    // Reached only by a value outside the enum, which the cast from an integer argument would
    // allow.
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
    // Fresh windows for every run of the function, while the document behind them is the shared
    // one.
    Windows windows(document);
    const TMatrix& matrix = document.matrix();
    const int node = played().Nodes[played().Nodes.size() / 2];
    const QPoint cell(node % matrix.GridWidth(), node / matrix.GridWidth());
    // Four columns and two rows away is 200 by 100 pixels at this cell size, so a node found near
    // there is still in a view centred on the first.
    const int other = nodeNear(matrix, played().Nodes, cell + QPoint(4, 2));
    windows.lookAt(node, matrix.GridWidth());
    // With the alert at its last segment there would be no room to raise it. One lowering is
    // enough, since each pass is undone.
    if (document.run().Alert == document.run().Clock.Segments)
        document.lowerAlert();
    settle();
    int64_t turn = 0;
    // Reset after settling, so the scrolling and the lowered alert do not count as paints of the
    // measured changes.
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
        // The undo's repaint is finished while the timer is stopped; otherwise the next timed
        // action would pay for it.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // An action and its undo are two changes, each painted once in each window.
    state.counters["master paints per change"] = double(windows.MasterPaints) / double(2 * turn);
    // Ten passes make 20 changes, so 20 paints read as 1.0 and 40 as 2.0.
    state.counters["player paints per change"] = double(windows.PlayerPaints) / double(2 * turn);
    state.counters["events"] = double(document.run().Events.size());
    state.SetLabel(actionName(action));
}
// Each repetition calls the function anew, and just the statistics over the five are reported.
BENCHMARK(BM_RunActionRepaintsBothMaps)
    ->Arg(int(Action::BrokenIn))
    ->Arg(int(Action::MoveRunner))
    ->Arg(int(Action::RaiseAndLower))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same from the key: B pressed on the main window's map over a node,
// through the Run menu's shortcut, the whole window (menus, status bar, its
// journal) and the player window beside it.
void BM_KeyRepaintsTheProgram(benchmark::State& state) {
    // Declared before the program, so the folder is removed after the program has been destroyed.
    QTemporaryDir folder;
    // Switched on before the program starts, as a box waiting for a click would stall the run.
    MessageBoxes::recordInsteadOfShowing(true);
    RunningProgram program = startProgram(7u, folder.path(), {});
    MatrixDocument& document = *program.Document;
    playAnEvening(document);
    MainWindow& window = *program.Window;
    window.resize(1280, 900);
    // The player window must be open before its map is asked for further down.
    window.findChild<QAction*>("playerViewAction")->trigger();
    window.view().setScale(5);
    settle();
    MapView& map = *window.mapView();
    const std::vector<int> nodes = nodesOf(document.matrix());
    const int node = nodes[nodes.size() / 2];
    const int width = document.matrix().GridWidth();
    const int s = map.cellSize();
    // Aims at the middle of the cell: with cells of 50, column 10 gives 10 * 50 + 25 = 525. The
    // margins keep the node away from the edge of the view.
    window.scrollArea()->ensureVisible(node % width * s + s / 2, node / width * s + s / 2, 400,
                                       300);
    settle();
    // The keys are the main window's, acting while its map has the focus.
    window.activateWindow();
    // activateWindow() is a request to the window system; this call makes Qt itself treat the
    // window as active, on which shortcuts depend.
    QApplication::setActiveWindow(&window);
    map.setFocus();
    settle();
    const QPoint centre(node % width * s + s / 2, node / width * s + s / 2);
    // A key press carries no position, so the map first gets a pointer move over the node.
    QMouseEvent move(QEvent::MouseMove, QPointF(centre), map.mapToGlobal(QPointF(centre)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QCoreApplication::sendEvent(&map, &move);
    settle();
    int masterPaints = 0;
    int playerPaints = 0;
    map.setPaintObserver([&](const QRegion&) { ++masterPaints; });
    window.playerWindow()->mapView()->setPaintObserver([&](const QRegion&) { ++playerPaints; });
    const size_t logged = document.run().Events.size();
    int64_t keys = 0;
    bool acted = true;
    for (auto _ : state) {
        QTest::keyClick(&map, Qt::Key_B);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ++keys;
        state.PauseTiming();
        // Checked before the undo takes the entry back: a log of 10,000 must read 10,001 here. One
        // failed pass leaves the flag false for good.
        acted &= document.run().Events.size() == logged + 1;
        document.undoStack()->undo();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // The second test catches an undo that left entries behind.
    if (!acted || document.run().Events.size() != logged)
        state.SkipWithError("the key did not act, or undo did not take it back");
    state.counters["master paints per change"] = double(masterPaints) / double(2 * keys);
    state.counters["player paints per change"] = double(playerPaints) / double(2 * keys);
}
BENCHMARK(BM_KeyRepaintsTheProgram)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RunActionReachesEightViewers(benchmark::State& state) {
    MatrixDocument& document = played().Document;
    DocumentPictureSource source(document);
    PlayerViewServer server(&source);
    // Port 0 lets the system choose a free port, so the address can be put together only after the
    // server has started.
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
        // All viewers add to the one counter, so the waits below look at the total.
        QObject::connect(viewers.back().get(), &QWebSocket::textMessageReceived,
                         [&received](const QString&) { ++received; });
        viewers.back()->open(address);
    }
    QElapsedTimer wait;
    wait.start();
    // The sockets live in this thread, so nothing arrives unless events are processed here. The
    // limit of ten seconds keeps a failed connection from hanging the run.
    while (received < Viewers && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The first pictures must be in before timing starts, or they would be taken for answers to an
    // action.
    if (received < Viewers) {
        state.SkipWithError("the viewers never got the first picture");
        return;
    }
    const int node = played().Nodes[played().Nodes.size() / 2];
    for (auto _ : state) {
        // Cleared before the action, so that only messages arriving after it end the wait.
        received = 0;
        QElapsedTimer timer;
        timer.start();
        if (!document.toggleMark(node, TNodeMark::BrokenIn).ok())
            state.SkipWithError("the action was refused");
        while (received < Viewers && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Manual time is given in seconds: 4,000,000 ns is reported as 0.004.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["picture bytes"] = double(source.picture().size());
}
// Manual time makes the library use the value set in each pass instead of its own clock, and the
// number of passes is fixed at 20.
BENCHMARK(BM_RunActionReachesEightViewers)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace zelvorn

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is made, so this has to come before it. A
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argv first, so the benchmark library does not report them as
    // unknown.
    QApplication app(argc, argv);
    zelvorn::setUpApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
