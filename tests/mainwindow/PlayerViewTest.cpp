/*
 * Drives a whole desktop program and checks the players' window against the game master's map.
 * Changes go in through menu actions, pointer events or direct document calls, and come back out
 * as cell sizes, pixels, painted rectangles and lists of revealed cells. Tests that need a program
 * build their own, so no reveal or zoom passes from one test to the next. A cell must be pointed
 * at before a reveal key can act on it, and queued events must run before counted paints are
 * compared.
 */
#include "DesktopProgram.h"
#include "mainwindow/MapScrollArea.h"
#include "mainwindow/MapView.h"
#include "mainwindow/PlayerWindow.h"
#include "model/RevealPath.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QUndoStack>

using namespace zelvorn;
using test::DesktopProgram;

namespace {
// The grid is 30 cells wide and 30 high; several tests below use 30 directly to turn an index into
// a row and a column.
const QString Sample = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-30x30-seed3.mat");

// Opens the sample as part of construction, so a test starts with a loaded document. Two programs
// given the same folder share what is remembered between runs, which the last test depends on.
struct Program : DesktopProgram {
    explicit Program(const QString& folder = QString()) : DesktopProgram(77, folder) {
        window.openMatrixFile(Sample);
    }
    PlayerWindow& player() { return *window.playerWindow(); }
    MapView& playerMap() { return *player().mapView(); }
    const TMatrix& matrix() { return document().matrix(); }

    // The deepest node of the sample, with the path from the SAN to it.
    int farthestNode(TRevealPath* path = nullptr) {
        // Scans indices row by row, where index = row * width + column: in a grid 30 wide, 65 is
        // row 2, column 5. The strict comparison keeps the first of several equally long paths, so
        // the answer is the same on each call for the same grid. If no cell reaches the SAN the
        // result is -1 and the caller's path is left untouched.
        int farthest = -1;
        size_t longest = 0;
        for (int index = 0; index < matrix().GridWidth() * matrix().GridHeight(); ++index) {
            const TRevealPath found =
                pathFromSan(matrix(), index / matrix().GridWidth(), index % matrix().GridWidth());
            if (found.ReachesSan && found.Cells.size() > longest) {
                longest = found.Cells.size();
                farthest = index;
                if (path)
                    *path = found;
            }
        }
        return farthest;
    }
    // The pointer moves over the cell on the game master's map.
    void pointAt(int index) {
        MapView& map = *window.mapView();
        const int s = map.cellSize();
        // The centre of the cell, with % and * grouping from the left: for index 65 and cells of
        // 20 pixels, x = 5 * 20 + 10 = 110 and y = 2 * 20 + 10 = 50. The centre stays inside the
        // cell whatever way the size rounds.
        const QPoint point(index % matrix().GridWidth() * s + s / 2,
                           index / matrix().GridWidth() * s + s / 2);
        // A plain hover with no button held. It is sent straight to the map, so the map has
        // handled it by the time this returns and the real pointer plays no part.
        QMouseEvent move(QEvent::MouseMove, QPointF(point), map.mapToGlobal(QPointF(point)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&map, &move);
    }
    // Handling events can queue more of them, such as a repaint asked for by a layout change; the
    // second pass gives those a turn.
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

// The rectangles each paint of a view covered, as the views report them.
struct PaintLog {
    // One paint may cover a region of several rectangles, so this list can grow faster than the
    // paint count. Comparing both tells one paint of one cell from the same cell painted twice.
    QList<QRect> rects;
    int paints = 0;
    std::function<void(const QRegion&)> observer() {
        return [this](const QRegion& region) {
            ++paints;
            for (const QRect& rect : region)
                rects << rect;
        };
    }
};

// True as soon as one pixel has equal red, green and blue strictly between 0 and 255: 128,128,128
// counts, while black, white and 128,128,129 do not. QRect's bottom and right are the last pixels
// inside it, hence the <= in both loops.
bool hasHatch(const QImage& image, const QRect& cell) {
    // The hatch's grey lines: a colour no glyph of the map uses.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() == colour.green() && colour.green() == colour.blue() &&
                colour.red() > 0 && colour.red() < 255)
                return true;
        }
    return false;
}
} // namespace

class PlayerViewTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. Recording keeps a message box from waiting for a
    // click that nobody will make, and clearing drops what the previous test recorded.
    void init() {
        MessageBoxes::recordInsteadOfShowing(true);
        MessageBoxes::clearRecorded();
    }

    void opensFittingTheGridAndHatchesHiddenCellsMeanwhile() {
        Program program;
        PlayerWindow& player = program.player();
        QVERIFY(!player.isVisible());
        // Taken before the player window opens, as the reference for the comparison at the end.
        const QImage plain = program.window.mapView()->grab().toImage();
        program.item("playerViewAction")->trigger();
        QVERIFY(player.isVisible());
        QCOMPARE(player.windowTitle(), QString::fromUtf8("Zelvorn \u2014 Player View"));
        QVERIFY(player.fitsGrid());
        const QSize room = player.scrollArea()->maximumViewportSize();
        // The viewport size without scroll bars sets the limit, and the division rounds down so
        // that all 30 cells fit: a shorter side of 500 pixels gives cells of 16, which take 480.
        QCOMPARE(program.playerMap().cellSize(), std::min(room.width(), room.height()) / 30);

        // The game master's map marks what the players do not see.
        MapView& map = *program.window.mapView();
        QVERIFY(map.marksHidden());
        const int node = program.farthestNode();
        const int s = map.cellSize();
        const QRect box(node % 30 * s, node / 30 * s, s, s);
        QVERIFY(hasHatch(map.grab().toImage(), box));
        // Revealing through the document instead of a key shows that the main map follows the
        // document itself.
        program.document().setRevealed(node, true);
        program.settle();
        QVERIFY(!hasHatch(map.grab().toImage(), box));

        // Closed, the map is drawn as it always was.
        player.close();
        QVERIFY(!map.marksHidden());
        // The node is still revealed here, so equality with the first picture also shows that the
        // revealed state leaves no trace on the main map once marking is off.
        QCOMPARE(map.grab().toImage(), plain);
    }

    void spaceRevealsTheCellUnderThePointerAndShiftSpaceItsPath() {
        Program program;
        TRevealPath path;
        const int node = program.farthestNode(&path);
        QAction* space = program.item("revealCellAction");
        QAction* shiftSpace = program.item("revealPathAction");
        QCOMPARE(space->shortcut(), QKeySequence(Qt::Key_Space));
        QCOMPARE(shiftSpace->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Space));

        program.pointAt(node);
        // The command acts on the cell last hovered, so the pointer has to be placed first. A
        // second trigger on the same cell hides it again.
        space->trigger();
        QCOMPARE(program.document().revealed().revealedCells(), std::vector<int>{node});
        space->trigger();
        QVERIFY(program.document().revealed().isEmpty());
        shiftSpace->trigger();
        std::vector<int> expected = path.Cells;
        // The path lists its cells in walking order while the document reports them in ascending
        // order, so the copy is sorted before comparing.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(program.document().revealed().revealedCells(), expected);
        QCOMPARE(program.item("undoAction")->text(), QString("&Undo Reveal Path"));

        // Away from the map, the keys do nothing.
        QEvent leave(QEvent::Leave);
        // Leaving makes the map forget the hovered cell; without this the two keys would still act
        // on the node.
        QCoreApplication::sendEvent(program.window.mapView(), &leave);
        // Starting from nothing revealed makes any effect of the two keys visible in the check
        // that follows.
        program.item("hideAllAction")->trigger();
        space->trigger();
        shiftSpace->trigger();
        QVERIFY(program.document().revealed().isEmpty());
        program.item("revealAllAction")->trigger();
        QVERIFY(program.document().isRevealed(node));
        // Reveal All is a single step: one undo returns to the empty state, not to a part of it.
        program.item("undoAction")->trigger();
        QVERIFY(program.document().revealed().isEmpty());
    }

    void aRevealRepaintsOnlyTheCellInBothWindows() {
        Program program;
        program.item("playerViewAction")->trigger();
        program.player().resize(640, 640);
        // Zoomed, the view stays put; while it follows, a reveal frames it anew.
        program.player().zoomIn();
        // Something shown already, so that no "Nothing revealed yet" leaves.
        program.document().revealAll();
        // The node has to be hidden beforehand, because the key toggles: on a shown cell it would
        // hide instead of reveal.
        program.document().setRevealed(program.farthestNode(), false);
        // Paints still owed from the set-up are done before the observers are attached; otherwise
        // they would be counted with the reveal's.
        program.settle();
        PaintLog mainPaints, playerPaints;
        program.window.mapView()->setPaintObserver(mainPaints.observer());
        program.playerMap().setPaintObserver(playerPaints.observer());
        const int node = program.farthestNode();
        const int col = node % 30, row = node / 30;

        program.pointAt(node);
        program.item("revealCellAction")->trigger();
        program.settle();
        const int s = program.window.mapView()->cellSize();
        // On the main map the repaint is exactly the cell's own square.
        QCOMPARE(mainPaints.rects, QList<QRect>{QRect(col * s, row * s, s, s)});
        // The renderer gives the area in grid coordinates. Adding the map's origin turns it into
        // widget coordinates, and it is then cut to the widget because a paint cannot cover more
        // than that.
        const QRect reach = MapRenderer(MapStyle::player(program.playerMap().cellSize(), false))
                                .cellReach(col, row)
                                .translated(program.playerMap().origin());
        QCOMPARE(playerPaints.rects, QList<QRect>{reach & program.playerMap().rect()});
        QCOMPARE(mainPaints.paints, 1);
        QCOMPARE(playerPaints.paints, 1);
        // The repainted area must be under a twentieth of the map: for a map of 600 by 600, under
        // 18000 of its 360000 pixels. This guards against a reach so large that the exact match
        // above would mean little.
        QVERIFY(reach.width() * reach.height() * 20 <
                program.playerMap().width() * program.playerMap().height());
    }

    void thePlayersSeeOnlyWhatIsRevealedAndFollowTheDocument() {
        Program program;
        program.item("playerViewAction")->trigger();
        MapView& map = program.playerMap();
        // Each call grabs the map afresh and collects its distinct pixel colours, so a test can
        // ask whether a colour occurs without knowing where.
        const auto colours = [&map] {
            QSet<QRgb> found;
            const QImage image = map.grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    found << image.pixel(x, y);
            return found;
        };
        // With nothing revealed the map is plain white, so not even an outline tells the players
        // that something is there.
        QCOMPARE(colours(), QSet<QRgb>{qRgb(255, 255, 255)});
        program.item("revealAllAction")->trigger();
        // Grey 192 is present and pure blue absent while codes are hidden; with codes shown it is
        // the other way round. The later checks use this pair to tell the two states apart.
        QVERIFY(colours().contains(qRgb(192, 192, 192)));
        QVERIFY(!colours().contains(qRgb(0, 0, 255)));

        // "Show security codes" from the window's own menu.
        QAction* codes = program.player().showCodesItem();
        QCOMPARE(codes->text(), QString("Show security codes"));
        codes->trigger();
        QVERIFY(map.showsCodes());
        QVERIFY(!colours().contains(qRgb(192, 192, 192)));

        // Undo, a new system and a new grid reach it at once.
        program.item("undoAction")->trigger();
        // This undo takes back Reveal All although the codes were switched on after it, so showing
        // codes makes no undo step of its own.
        QCOMPARE(colours(), QSet<QRgb>{qRgb(255, 255, 255)});
        program.item("redoAction")->trigger();
        program.item("createMatrixAction")->trigger();
        QCOMPARE(colours(), QSet<QRgb>{qRgb(255, 255, 255)});
        // One undo brings back the former grid together with its revealed cells. Codes are still
        // on, hence the blue.
        program.item("undoAction")->trigger();
        QVERIFY(colours().contains(qRgb(0, 0, 255)));
    }

    void fitFramesTheRevealedCellsAndFollowsThemUntilAZoom() {
        Program program;
        program.item("playerViewAction")->trigger();
        PlayerWindow& player = program.player();
        QScrollArea& area = *player.scrollArea();
        // Measured while nothing is revealed, so it is the size at which the whole grid fits;
        // later checks compare with it.
        const int fitted = program.playerMap().cellSize();
        // The cells in view, from the scrolled surface less the map's origin, divided by the cell
        // size. Dividing a QPoint rounds to the nearest whole number, so with cells of 20 pixels
        // an edge at 25 gives 1 and one at 35 gives 2.
        const auto seen = [&] {
            const int s = program.playerMap().cellSize();
            const QRect surface(
                QPoint(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()),
                area.viewport()->size());
            return QRect((surface.topLeft() - program.playerMap().origin()) / s,
                         (surface.bottomRight() - program.playerMap().origin()) / s);
        };
        const int width = program.matrix().GridWidth();
        // The expected frame: the box around the cells, widened by one cell on each side and cut
        // to the grid. Cells 0 and 65 at width 30 span columns 0 to 5 and rows 0 to 2; widened and
        // cut, that is columns 0 to 6 and rows 0 to 3.
        const auto frameOf = [&](const std::vector<int>& cells) {
            QRect frame;
            for (const int index : cells)
                frame |= QRect(index % width, index / width, 1, 1);
            return frame.adjusted(-1, -1, 1, 1) & QRect(0, 0, width, program.matrix().GridHeight());
        };
        // The range's last column and row belong to it, and so does the second corner of a QRect
        // built from two points, so no offset is needed.
        const auto framed = [&] {
            const TCellRange cells = player.framedCells();
            return QRect(QPoint(cells.FirstCol, cells.FirstRow),
                         QPoint(cells.LastCol, cells.LastRow));
        };

        TRevealPath path;
        const int node = program.farthestNode(&path);
        program.document().revealPath(node);
        QRect frame = frameOf(path.Cells);
        QCOMPARE(framed(), frame);
        // Larger than the whole grid fitted, and all of it in view.
        QVERIFY(program.playerMap().cellSize() > fitted);
        QVERIFY(seen().contains(frame));

        // Each reveal is followed; a zoom stops that, Ctrl+0 brings it back.
        program.document().revealAll();
        QCOMPARE(framed(), frameOf(program.document().revealed().revealedCells()));
        QVERIFY(seen().contains(framed()));
        // Undoing a reveal moves the frame as well, back to the path alone.
        program.item("undoAction")->trigger();
        QVERIFY(seen().contains(frame));
        player.zoomIn();
        const int zoomed = program.playerMap().cellSize();
        program.document().revealAll();
        // A reveal of the whole grid would change the size if the view were still following.
        QCOMPARE(program.playerMap().cellSize(), zoomed);
        player.findChild<QAction*>("playerFitAction")->trigger();
        QVERIFY(seen().contains(framed()));
        QVERIFY(program.playerMap().cellSize() != zoomed);

        // Nothing revealed: the whole grid, empty.
        program.document().hideAll();
        QVERIFY(player.framedCells().isEmpty());
        // With no cells to frame, the view falls back to the size it had on opening.
        QCOMPARE(program.playerMap().cellSize(), fitted);
    }

    void zoomStepsBetweenFiveAndTwoHundredPixels() {
        // The expected values match a factor of 1.25 rounded to the nearest pixel: 10 gives 12.5,
        // so 13, and 13 gives 10.4, so 10. Results stay within 5 and 200, which is why 190 stops
        // at 200 and three steps down from 5 stay at 5.
        QCOMPARE(PlayerWindow::steppedCellSize(10, 1), 13);
        QCOMPARE(PlayerWindow::steppedCellSize(5, 1), 6);
        QCOMPARE(PlayerWindow::steppedCellSize(6, -1), 5);
        QCOMPARE(PlayerWindow::steppedCellSize(5, -3), 5);
        QCOMPARE(PlayerWindow::steppedCellSize(190, 1), 200);
        QCOMPARE(PlayerWindow::steppedCellSize(13, -1), 10);

        Program program;
        program.item("playerViewAction")->trigger();
        PlayerWindow& player = program.player();
        const int fitted = program.playerMap().cellSize();
        player.zoomInItem()->trigger();
        QVERIFY(!player.fitsGrid());
        QCOMPARE(program.playerMap().cellSize(), PlayerWindow::steppedCellSize(fitted, 1));
        // More steps than needed, to show that the size stops at the limit. By that factor even a
        // start at 5 pixels gets to 200 in 17 steps.
        for (int i = 0; i < 30; ++i)
            player.zoomIn();
        QCOMPARE(program.playerMap().cellSize(), 200);
        // A negative count zooms out, here in a single call about a given point, and meets the
        // lower limit in the same way.
        player.zoomAt(-40, QPoint(10, 10));
        QCOMPARE(program.playerMap().cellSize(), 5);
        player.fitItem()->trigger();
        QVERIFY(player.fitsGrid());
        QCOMPARE(program.playerMap().cellSize(), fitted);

        QCOMPARE(player.fullScreenItem()->shortcut(), QKeySequence(Qt::Key_F11));
        player.fullScreenItem()->trigger();
        QVERIFY(player.isFullScreen());
        player.fullScreenItem()->trigger();
        QVERIFY(!player.isFullScreen());
    }

    void firstPlace_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("place");
        const QSize frame(800, 600);
        const QRect screen(0, 0, 1920, 1200);
        // The main window ends at 100 + 700 = 800, and 800 + 800 = 1600 is within 1920. The top is
        // taken from the main window.
        QTest::newRow("room on the right")
            << QRect(100, 80, 700, 500) << QList<QRect>{screen} << QRect(QPoint(800, 80), frame);
        // On the right the window would end at 1700 + 800 = 2500, past 1920; on the left it starts
        // at 1000 - 800 = 200.
        QTest::newRow("room on the left only")
            << QRect(1000, 80, 700, 500) << QList<QRect>{screen} << QRect(QPoint(200, 80), frame);
        // Neither side has 800 free pixels, so it overlaps the main window and ends at the
        // screen's edge: 1920 - 800 = 1120.
        QTest::newRow("no room beside: against the right edge")
            << QRect(300, 80, 1400, 900) << QList<QRect>{screen}
            << QRect(QPoint(1120, 80), frame);
        // A top of 900 would put the bottom at 1500, so the top becomes 1200 - 600 = 600.
        QTest::newRow("low on the screen: pulled up inside")
            << QRect(100, 900, 700, 280) << QList<QRect>{screen}
            << QRect(QPoint(800, 600), frame);
        // A second screen wins even though there is room on the right of the first: (1280 - 800) /
        // 2 = 240 and (1024 - 600) / 2 = 212.
        QTest::newRow("a second screen: in its middle")
            << QRect(100, 80, 700, 500) << QList<QRect>{screen, QRect(1920, 0, 1280, 1024)}
            << QRect(QPoint(1920 + 240, 212), frame);
        // The size is cut to the screen as well, so the result can be smaller than what was asked
        // for.
        QTest::newRow("a screen smaller than the window")
            << QRect(0, 0, 600, 400) << QList<QRect>{QRect(0, 0, 700, 500)}
            << QRect(0, 0, 700, 500);
    }

    void firstPlace() {
        QFETCH(QRect, main);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, place);
        // The size here has to match the frame used in the data rows, whose expected places are
        // worked out from it.
        QCOMPARE(PlayerWindow::firstPlace(QSize(800, 600), main, screens), place);
    }

    void opensBesideTheMainWindowAndSaysWhenNothingIsRevealed() {
        Program program;
        // Set before the player window is opened, since its first place depends on where the main
        // window stands.
        program.window.setGeometry(100, 80, 700, 500);
        QAction* item = program.item("playerViewAction");
        QVERIFY(!item->isChecked());
        item->trigger();
        PlayerWindow& player = program.player();
        QVERIFY(player.isVisible());
        QVERIFY(item->isChecked());
        QVERIFY(!player.frameGeometry().intersects(program.window.frameGeometry()));
        QVERIFY(player.screen()->availableGeometry().contains(player.frameGeometry()));

        // In the middle of the window while nothing is revealed.
        QLabel& notice = *player.emptyNotice();
        QCOMPARE(notice.text(), QString("Nothing revealed yet"));
        QVERIFY(notice.isVisible());
        const QPoint middle = player.scrollArea()->viewport()->rect().center();
        // A centre falls between two pixels when a side has an even length, so one pixel of
        // difference is allowed.
        QVERIFY2((notice.geometry().center() - middle).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(notice.geometry().center().x())
                                .arg(notice.geometry().center().y())));
        program.document().setRevealed(program.farthestNode(), true);
        // Checked without running events: the notice has to change within the document call
        // itself.
        QVERIFY(!notice.isVisible());
        program.item("undoAction")->trigger();
        QVERIFY(notice.isVisible());

        // Chosen again, the item closes the window; closed from its own frame,
        // the mark goes too.
        item->trigger();
        QVERIFY(!player.isVisible());
        QVERIFY(!item->isChecked());
        item->trigger();
        QVERIFY(item->isChecked());
        player.close();
        QVERIFY(!item->isChecked());
    }

    // A command in both windows' menus goes by one name.
    void sharedCommandsHaveOneName() {
        Program program;
        int shared = 0;
        for (QAction* players : program.player().actions()) {
            for (QAction* main : program.window.findChildren<QAction*>()) {
                // Commands are paired by shortcut. Those without one are skipped, or all of them
                // would match each other.
                if (main->shortcut().isEmpty() || main->shortcut() != players->shortcut())
                    continue;
                QCOMPARE(players->text(), main->text());
                ++shared;
            }
        }
        // Without this the test would pass even if no pair was found.
        QVERIFY(shared >= 3); // zoom in, zoom out, fit
    }

    void placeSizeAndCodesAreRememberedBetweenRuns() {
        // Declared ahead of both programs so that it outlives them; the folder is deleted when the
        // test ends.
        QTemporaryDir folder;
        {
            // The inner block destroys the first program before the second starts, so the values
            // can only come from what was stored.
            Program first(folder.path());
            first.item("playerViewAction")->trigger();
            first.player().setGeometry(140, 120, 512, 384);
            first.player().setShowsCodes(true);
            // The program is left while the player window is still open, so its state has to be
            // saved on the way out and not just when that window is closed by itself.
            first.item("exitAction")->trigger();
            QVERIFY(!first.player().isVisible());
        }
        Program second(folder.path());
        second.item("playerViewAction")->trigger();
        QCOMPARE(second.player().geometry(), QRect(140, 120, 512, 384));
        QVERIFY(second.playerMap().showsCodes());
    }
};

QTEST_MAIN(PlayerViewTest)
#include "PlayerViewTest.moc"
