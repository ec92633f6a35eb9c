// Run once per screen of the table in CMakeLists.txt: the screen's size, its
// device pixel ratio and QT_SCALE_FACTOR come from the environment.
#include "DesktopProgram.h"
#include "dialogs/RecoverWorkDialog.h"
#include "document/CellSelection.h"
#include "document/MatrixDocument.h"
#include "mainwindow/NodePanel.h"
#include "mainwindow/ScreenRoom.h"
#include "mainwindow/SystemCheckDock.h"
#include "mainwindow/UserGuide.h"
#include "mainwindow/WindowPlacement.h"
#include "model/MatrixCell.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFileInfo>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace zelvorn;
using test::DesktopProgram;

namespace {
const QString Sample = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-30x30-seed3.mat");

// The screen less the space the desktop keeps for itself, such as a taskbar, in the logical pixels
// that window geometry uses too.
QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// At a fractional scale Qt rounds a maximised window's logical frame either way.
QRect withRounding(const QRect& area) {
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    const qreal ratio = qApp->devicePixelRatio();
    // The slack is one pixel on each side: an area of 1000 x 600 at 0,0 becomes 1002 x 602 at
    // -1,-1. Both numbers are tested because one can hide the other: a factor of 1.5 on a screen
    // with ratio 2 gives a whole ratio of 3. With both whole, the area stays exact.
    return ratio == std::floor(ratio) && scale == std::floor(scale) ? area
                                                                     : area.adjusted(-1, -1, 1, 1);
}

// Asks the program's own function, so the tests divide screens into large and small just as it
// does.
bool roomy() {
    return isRoomy(*QGuiApplication::primaryScreen());
}

// One round is not enough, because handling a resize or a show can post further layout events.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Text for failure messages: the window's frame, then the available area it should lie in, both as
// position and size.
QString describe(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return QStringLiteral("%1 at %2,%3 %4 x %5 on %6,%7 %8 x %9")
        .arg(window.objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(availableArea().x())
        .arg(availableArea().y())
        .arg(availableArea().width())
        .arg(availableArea().height());
}

// Every window of the program, and the dialog `open` shows modally if it
// shows one, as they stand while they show.
struct ShownWindows {
    // The three lists run in parallel: index i means the same window in each, so note() must
    // append to all of them. Values are copied because the windows are closed, and perhaps
    // deleted, before the test looks at them.
    QList<QRect> frames;
    QStringList names;
    QList<QSize> minimums;

    void note(const QWidget& window) {
        frames << window.frameGeometry();
        names << describe(window);
        minimums << window.minimumSize();
    }
};

// Handles both kinds of opener. A modal dialog keeps open() from returning, so it is noted and
// hidden by the timer from inside the dialog's own event loop. Windows that let open() return are
// noted by the loop at the end. A dialog already hidden is no longer visible there and is not
// counted twice.
ShownWindows openAndNote(const std::function<void()>& open, QWidget& mainWindow) {
    ShownWindows shown;
    // Must be armed before open() is called, or nothing would end a modal dialog. The lambda holds
    // references to locals, which is sound because it runs either in the dialog's loop or in the
    // settle() below, before this function returns.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            settle();
            shown.note(*modal);
            // Hidden, which ends its loop whatever its buttons would ask first.
            modal->hide();
        }
    });
    open();
    settle();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &mainWindow && window->isVisible() && window->windowType() != Qt::Popup &&
            window->windowType() != Qt::ToolTip) {
            shown.note(*window);
            // Closed so that the next opener's windows are not mixed with these.
            window->close();
        }
    }
    return shown;
}
} // namespace

// The same tests run on every screen of the table, so expectations that depend on size branch on
// roomy(). Geometry is read only after settle(), when pending layout and window events have been
// handled.
class WindowRoomTest : public QObject {
    Q_OBJECT

private slots:
    void init() { test::quietDialogs(); }

    void mainWindowOpensInsideTheScreenAndFillsASmallOne() {
        DesktopProgram program(5);
        settle();
        MainWindow& window = program.window;
        const QRect area = availableArea();
        // The frame is checked, not the contents, so the title bar and borders must be on the
        // screen as well.
        QVERIFY2(withRounding(area).contains(window.frameGeometry()), qPrintable(describe(window)));
        if (roomy()) {
            QVERIFY(!window.isMaximized());
            const QSize map = window.centralWidget()->size();
            QVERIFY2(map.width() >= WindowPlacement::MapRoom.width() &&
                         map.height() >= WindowPlacement::MapRoom.height(),
                     qPrintable(QStringLiteral("map %1 x %2").arg(map.width()).arg(map.height())));
        } else {
            QVERIFY(window.isMaximized());
            // Together with the opposite check above, this makes the frame equal to the area, give
            // or take the rounding.
            QVERIFY(withRounding(window.frameGeometry()).contains(area));
        }
    }

    // Three programs run one after another on the same folder, which is all that carries the
    // window's place from one to the next. The blocks end each program before the next one starts.
    void mainWindowOpensWhereAndAsLargeAsItWasLeft() {
        const QRect area = availableArea();
        QTemporaryDir folder;
        QRect left;
        {
            DesktopProgram first(5, folder.path());
            // A small screen opens the window maximised, and the geometry set next is meant for a
            // normal one.
            first.window.showNormal();
            // On an area of 1000 x 600 at 0,0 this asks for 600 x 360 at 31,47. The uneven offsets
            // are unlikely to match a default or centred position by chance.
            first.window.setGeometry(area.x() + 31, area.y() + 47, area.width() * 3 / 5,
                                     area.height() * 3 / 5);
            settle();
            // No smaller than its menus and status bar allow.
            left = first.window.geometry();
            QCOMPARE(left.topLeft(), area.topLeft() + QPoint(31, 47));
            first.item("exitAction")->trigger();
        }
        {
            DesktopProgram second(5, folder.path());
            settle();
            QVERIFY(!second.window.isMaximized());
            QCOMPARE(second.window.geometry(), left);
            // This session ends maximised, so the third must restore two things: the maximised
            // state and the normal geometry beneath it.
            second.window.showMaximized();
            settle();
            second.item("exitAction")->trigger();
        }
        DesktopProgram third(5, folder.path());
        settle();
        QVERIFY(third.window.isMaximized());
        QVERIFY(withRounding(area).contains(third.window.frameGeometry()));
        QVERIFY(withRounding(third.window.frameGeometry()).contains(area));
        // Taken out of maximised, it comes back where it stood before.
        third.window.showNormal();
        settle();
        QCOMPARE(third.window.geometry(), left);
    }

    void aWindowLeftLargerThanTheScreenComesBackInside() {
        const QRect area = availableArea();
        QTemporaryDir folder;
        {
            DesktopProgram first(5, folder.path());
            // On an area of 1000 x 600 at 0,0 the window starts at 500,300 and measures 2000 x
            // 1200, so it runs off the right and bottom edges.
            first.window.setGeometry(area.x() + area.width() / 2, area.y() + area.height() / 2,
                                     area.width() * 2, area.height() * 2);
            settle();
            first.item("exitAction")->trigger();
        }
        DesktopProgram second(5, folder.path());
        settle();
        // No rounding slack here: the whole frame must lie within the area.
        QVERIFY2(area.contains(second.window.frameGeometry()), qPrintable(describe(second.window)));
    }

    void docksShownKeepTheMapItsRoom() {
        if (!roomy())
            QSKIP("a maximised window has no room to grow into");
        DesktopProgram program(5);
        program.window.openMatrixFile(Sample);
        MainWindow& window = program.window;
        // Left small, at the far corner of the screen.
        const QRect area = availableArea();
        window.resize(500, 380);
        // On 1920 x 1080 at 0,0 the frame starts at 1399,659, which leaves about 20 pixels to its
        // right and 40 below. A window growing to make room for a dock then has to move left or up
        // as well to stay on the screen.
        window.move(area.right() - 520, area.bottom() - 420);
        settle();
        // A node with its data files: the Node panel at its widest.
        const TMatrix& matrix = program.document().matrix();
        for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index)
            if (matrix.CellList[index].NodeType == ntDS) {
                // Cells are stored row by row, and select() takes the row first: in a grid 30
                // wide, index 65 is select(2, 5). openCellAt() in the test below takes the column
                // first.
                program.document().selection()->select(index / matrix.GridWidth(),
                                                       index % matrix.GridWidth());
                break;
            }
        // Nothing is closed between the steps, so each check also covers the panels opened before
        // it.
        for (const char* item : {"nodePanelAction", "systemCheckAction", "legendAction"}) {
            program.item(item)->trigger();
            settle();
            const QSize map = window.centralWidget()->size();
            QVERIFY2(map.width() >= WindowPlacement::MapRoom.width() &&
                         map.height() >= WindowPlacement::MapRoom.height(),
                     qPrintable(QStringLiteral("after %1 the map is %2 x %3")
                                    .arg(item)
                                    .arg(map.width())
                                    .arg(map.height())));
            QVERIFY2(area.contains(window.frameGeometry()), qPrintable(describe(window)));
        }
        // Had the panels stayed hidden, the map would have kept its room without any effort by the
        // window.
        QVERIFY(program.window.nodePanel()->isVisible());
        QVERIFY(program.window.systemCheck()->isVisible());
    }

    void playerViewAndDialogsOpenInsideTheScreen() {
        DesktopProgram program(5);
        program.window.openMatrixFile(Sample);
        settle();
        MainWindow& window = program.window;
        const TMatrix& matrix = program.document().matrix();
        int node = 0;
        // Only a nonzero number ends the search, so the sample must contain a numbered cell.
        while (matrix.CellList[node].NodeNumber == 0)
            ++node;
        // The label names the opener in failure messages. The functions capture this test's locals
        // by reference and are called only within it.
        QList<std::pair<const char*, std::function<void()>>> openers{
            {"player view", [&] { program.item("playerViewAction")->trigger(); }},
            {"Cell Properties",
             [&] { window.openCellAt(node % matrix.GridWidth(), node / matrix.GridWidth()); }},
            {"description", [&] { program.item("viewDescriptionAction")->trigger(); }},
            {"print", [&] { program.item("printAction")->trigger(); }},
            {"export image", [&] { program.item("exportImageAction")->trigger(); }},
            {"export player map", [&] { program.item("exportPlayerMapAction")->trigger(); }},
            {"export handout", [&] { program.item("exportHandoutAction")->trigger(); }},
            {"share", [&] { program.item("sharePlayerViewAction")->trigger(); }},
            {"create from code", [&] { program.item("createFromCodeAction")->trigger(); }},
            {"preferences", [&] { program.item("preferencesAction")->trigger(); }},
            {"recover unsaved work",
             [&] {
                 // Built directly rather than through a menu action, with one made-up entry and
                 // callbacks that return false. It is on the heap because exec() itself deletes a
                 // dialog with the attribute set below once its loop ends, and hiding the dialog
                 // ends that loop.
                 auto* dialog = new RecoverWorkDialog(
                     {{QString(), QDateTime::currentDateTime(), QString()}},
                     [](int) { return false; }, [](int) { return false; }, &window);
                 dialog->setAttribute(Qt::WA_DeleteOnClose);
                 dialog->exec();
             }},
        };
        // The sanitizer trees draw no guide.
        if (QFileInfo::exists(userGuideFolder()))
            openers.append({"user guide", [&] { program.item("userGuideAction")->trigger(); }});
        const QRect area = availableArea();
        for (const auto& [what, open] : openers) {
            const ShownWindows shown = openAndNote(open, window);
            // An opener that shows nothing fails here instead of passing an empty loop.
            QVERIFY2(!shown.frames.isEmpty(), what);
            for (qsizetype i = 0; i < shown.frames.size(); ++i) {
                // A dialog with a minimum of 800 x 700 cannot fit an area of 640 x 480. That is
                // accepted only where roomy() is false, and then just its top left corner has to
                // be on the screen.
                const bool fits = shown.minimums[i].width() <= area.width() &&
                                  shown.minimums[i].height() <= area.height();
                // Only a screen smaller than any desktop's may be too small for a dialog.
                QVERIFY2(fits || !roomy(), qPrintable(shown.names[i]));
                if (fits)
                    QVERIFY2(area.contains(shown.frames[i]),
                             qPrintable(QStringLiteral("%1: %2").arg(what, shown.names[i])));
                else
                    QVERIFY2(area.contains(shown.frames[i].topLeft()),
                             qPrintable(QStringLiteral("%1: %2").arg(what, shown.names[i])));
            }
        }
    }
};

QTEST_MAIN(WindowRoomTest)
#include "WindowRoomTest.moc"
