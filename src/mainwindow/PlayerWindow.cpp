/*
 * Shows the players' map in a top-level window, with a clock bar above it and a notice over it
 * while nothing is revealed. One connection to the document brings the clock, the framing and the
 * notice up to date from the map's playersView. The flag m_fitting decides who sets the cell size:
 * while it is true, refit frames the revealed cells again after changes and resizes; a user's zoom
 * clears it and fitGrid sets it. The constructor restores the remembered state last, because that
 * already calls into the map and the actions. Place and size are saved on hiding and on closing.
 */
#include "PlayerWindow.h"

#include "AlertClockBar.h"
#include "MapScrollArea.h"
#include "MapView.h"
#include "MapZoomer.h"
#include "ProgramIcon.h"
#include "document/MatrixDocument.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zelvorn {

namespace {
const QString GeometryKey = QStringLiteral("playerView/geometry");
const QString ShowCodesKey = QStringLiteral("playerView/showCodes");
} // namespace

PlayerWindow::PlayerWindow(MatrixDocument& document, QSettings& memory, QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(document), m_memory(memory) {
    setObjectName(QStringLiteral("playerWindow"));
    setWindowTitle(tr("Zelvorn \u2014 Player View"));
    setWindowIcon(programIcon());
    m_map = new MapView(document, MapViewPolicy::players());
    m_scrollArea = new MapScrollArea(m_map, this);
    m_scrollArea->setObjectName(QStringLiteral("playerScrollArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Above the map, where it covers none of it.
    m_clockBar = new AlertClockBar(this);
    layout->addWidget(m_clockBar);
    layout->addWidget(m_scrollArea);
    m_zoomer = std::make_unique<MapZoomer>(
        *m_scrollArea, ZoomSteps{&PlayerWindow::steppedCellSize, SmallestCell, LargestCell, 1},
        [this](int cellSize) { m_map->setCellSize(cellSize); });

    m_showCodesItem = addCommand("showCodesAction", tr("Show security codes"), {});
    m_showCodesItem->setCheckable(true);
    // Bound to toggled, not triggered, so that restoring the remembered choice with setChecked
    // reaches the map as well.
    connect(m_showCodesItem, &QAction::toggled, this, &PlayerWindow::setShowsCodes);
    // Kept in the run, as the game master's choice for this break-in: one
    // undo step each way.
    m_showClockItem = addCommand("showClockAction", tr("Show alert clock and round"), {});
    m_showClockItem->setCheckable(true);
    // Bound to triggered, which setChecked does not emit: followClock can set the check mark
    // without writing to the document. The comparison keeps a choice that changes nothing from
    // adding an undo step, and followClock then sets the mark to what the players' view really
    // holds.
    connect(m_showClockItem, &QAction::triggered, this, [this](bool shown) {
        if (shown != m_document.run().Clock.ShownToPlayers)
            m_document.showClockToPlayers(shown);
        followClock();
    });
    m_zoomInItem = addCommand(
        "playerZoomInAction", tr("Zoom &In"),
        {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    connect(m_zoomInItem, &QAction::triggered, this, &PlayerWindow::zoomIn);
    addCommand("playerZoomOutAction", tr("Zoom &Out"), {QKeySequence(QStringLiteral("Ctrl+-"))});
    connect(m_menuItems.back(), &QAction::triggered, this, &PlayerWindow::zoomOut);
    // Named as the main window's: the same command on what this window shows.
    m_fitItem =
        addCommand("playerFitAction", tr("&Fit System"), {QKeySequence(QStringLiteral("Ctrl+0"))});
    connect(m_fitItem, &QAction::triggered, this, &PlayerWindow::fitGrid);
    m_fullScreenItem =
        addCommand("fullScreenAction", tr("F&ull Screen"), {QKeySequence(Qt::Key_F11)});
    m_fullScreenItem->setCheckable(true);
    connect(m_fullScreenItem, &QAction::triggered, this, &PlayerWindow::toggleFullScreen);

    connect(m_map, &MapView::zoomRequested, this, &PlayerWindow::zoomAt);
    // While the window fits, it frames every reveal and every new system anew.
    connect(&document, &MatrixDocument::changed, this, [this](DocumentChange what) {
        if (what == DocumentChange::Run || what == DocumentChange::System)
            followClock();
        if (what != DocumentChange::Cell && what != DocumentChange::Run)
            refit();
        showEmptyNotice();
    });

    m_emptyNotice = new QLabel(tr("Nothing revealed yet"), m_scrollArea->viewport());
    m_emptyNotice->setObjectName(QStringLiteral("nothingRevealedLabel"));
    m_emptyNotice->setAlignment(Qt::AlignCenter);
    // The label lies over the map's viewport, and without this it would take the clicks meant for
    // the map.
    m_emptyNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont large = m_emptyNotice->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    m_emptyNotice->setFont(large);
    // No layout manages the notice, so eventFilter centres it again when the viewport changes
    // size.
    m_scrollArea->viewport()->installEventFilter(this);
    showEmptyNotice();

    resize(800, 600);
    // With nothing remembered the array is empty and restoreGeometry returns false: the size set
    // above stays, and showBeside picks the place on the first opening.
    m_placed = restoreGeometry(m_memory.value(GeometryKey).toByteArray());
    m_showCodesItem->setChecked(m_memory.value(ShowCodesKey, false).toBool());
    followClock();
}

// Having the action on the window itself makes its shortcut work without a menu bar. The order of
// the calls is the order in the context menu, and the newest item is at the back of m_menuItems.
QAction* PlayerWindow::addCommand(const char* name, const QString& text,
                                  const QList<QKeySequence>& keys) {
    auto* item = new QAction(text, this);
    item->setObjectName(QLatin1String(name));
    item->setShortcuts(keys);
    item->setShortcutContext(Qt::WindowShortcut);
    addAction(item);
    m_menuItems << item;
    return item;
}

// Defined here, where MapZoomer is a complete type, as unique_ptr needs to delete it; the header
// only declares it.
PlayerWindow::~PlayerWindow() = default;

int PlayerWindow::steppedCellSize(int cellSize, int steps) {
    // A quarter larger or smaller a step, never less than a pixel.
    for (; steps > 0; --steps)
        cellSize = std::max(cellSize + 1, int(std::lround(cellSize * 1.25)));
    for (; steps < 0; ++steps)
        cellSize = std::min(cellSize - 1, int(std::lround(cellSize / 1.25)));
    // The limits apply after the last step, so a step in from 180 gives 225, cut to 200, and a
    // step out from there gives 160, not 180 again.
    return std::clamp(cellSize, SmallestCell, LargestCell);
}

void PlayerWindow::zoomIn() {
    // With the flag off refit returns at once, so the size the user chose outlasts later reveals
    // and resizes.
    m_fitting = false;
    m_zoomer->zoomAtCentre(1);
}

void PlayerWindow::zoomOut() {
    m_fitting = false;
    m_zoomer->zoomAtCentre(-1);
}

void PlayerWindow::zoomAt(int steps, QPoint surfacePoint) {
    m_fitting = false;
    m_zoomer->zoomAt(steps, surfacePoint);
}

void PlayerWindow::fitGrid() {
    m_fitting = true;
    refit();
}

TCellRange PlayerWindow::framedCells() const {
    const TCellRange& revealed = m_map->playersView().Revealed;
    if (revealed.isEmpty())
        return {};
    // One empty cell around them, as the shared page has, so no outline is cut.
    const TMatrix& matrix = m_document.matrix();
    // In a grid of 10 by 10, revealed rows 0 to 3 and columns 4 to 6 give rows 0 to 4 and columns
    // 3 to 7: the margin is dropped where the grid ends.
    return {
        std::max(0, revealed.FirstRow - 1), std::min(matrix.GridHeight() - 1, revealed.LastRow + 1),
        std::max(0, revealed.FirstCol - 1), std::min(matrix.GridWidth() - 1, revealed.LastCol + 1)};
}

void PlayerWindow::followClock() {
    const std::optional<TShownClock>& clock = m_map->playersView().Clock;
    m_showClockItem->setChecked(clock.has_value());
    // Asked relative to this window, because isVisible would be false for the bar while the window
    // itself is still closed, as it is during construction.
    const bool wasShown = m_clockBar->isVisibleTo(this);
    m_clockBar->setClock(clock);
    // The map's room changed: a window that frames frames it anew.
    if (m_clockBar->isVisibleTo(this) != wasShown) {
        // Applies the new layout now, so that refit measures the viewport with the bar already
        // added or gone.
        layout()->activate();
        refit();
    }
}

void PlayerWindow::refit() {
    if (!m_fitting)
        return;
    m_zoomer->fit(framedCells());
}

void PlayerWindow::showEmptyNotice() {
    m_emptyNotice->setVisible(m_map->playersView().Revealed.isEmpty());
    // The label takes its size from its text first, as the centring below works from that size.
    m_emptyNotice->adjustSize();
    const QRect room = m_scrollArea->viewport()->rect();
    QRect notice(QPoint(0, 0), m_emptyNotice->size());
    notice.moveCenter(room.center());
    m_emptyNotice->setGeometry(notice);
    m_emptyNotice->raise();
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scrollArea->viewport() && event->type() == QEvent::Resize)
        showEmptyNotice();
    // The event is passed on, so the viewport still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// QRect's right() is the last column inside, hence the steps of 1. On a screen 1920 wide from 0, a
// main frame from 100 to 1099 and a new one 816 wide give 1099 + 816 = 1915, within 1919, so it
// goes at 1100. Were the main frame to end at 1299, neither side would have room, and the new one
// would end at 1919, over the main window.
QRect PlayerWindow::firstPlace(QSize frame, const QRect& beside, const QList<QRect>& screens) {
    if (screens.isEmpty())
        return QRect(beside.topRight() + QPoint(1, 0), frame);
    // The players' screen or projector is the other one.
    if (screens.size() > 1) {
        const QRect& other = screens[1];
        QRect place(QPoint(0, 0), frame.boundedTo(other.size()));
        place.moveCenter(other.center());
        return place;
    }
    const QRect& screen = screens[0];
    // Cutting the frame to the screen also keeps the clamp below valid: its upper limit cannot
    // fall under the screen's top.
    QRect place(QPoint(0, 0), frame.boundedTo(screen.size()));
    if (beside.right() + place.width() <= screen.right())
        place.moveTopLeft(QPoint(beside.right() + 1, beside.top()));
    else if (beside.left() - place.width() >= screen.left())
        place.moveTopRight(QPoint(beside.left() - 1, beside.top()));
    else
        place.moveTopRight(QPoint(screen.right(), beside.top()));
    // Within the screen from top to bottom too.
    place.moveTop(std::clamp(place.top(), screen.top(), screen.bottom() + 1 - place.height()));
    return place;
}

void PlayerWindow::showBeside(const QWidget& mainWindow) {
    if (!m_placed) {
        QList<QRect> screens;
        QScreen* own = mainWindow.screen();
        // The main window's screen goes in first because firstPlace takes entry 0 for it and entry
        // 1 for the other one.
        if (own)
            screens << own->availableGeometry();
        for (QScreen* screen : QGuiApplication::screens())
            if (screen != own)
                screens << screen->availableGeometry();
        // Before its first showing the frame's margins are not known: the
        // main window's stand for them.
        const QSize margins = mainWindow.frameGeometry().size() - mainWindow.size();
        const QRect frame = firstPlace(size() + margins, mainWindow.frameGeometry(), screens);
        // resize takes the size without the frame while move places the frame's corner, so the
        // margins come off here alone.
        resize(frame.size() - margins);
        move(frame.topLeft());
        m_placed = true;
    }
    show();
}

void PlayerWindow::toggleFullScreen() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
    // Triggering has already flipped the check mark; this sets it to the state the window is
    // really in, also when called without the action.
    m_fullScreenItem->setChecked(isFullScreen());
}

void PlayerWindow::setShowsCodes(bool shown) {
    m_map->setShowsCodes(shown);
    // When the call came from the item, the mark already matches and no signal follows, which ends
    // the round between toggled and this method.
    m_showCodesItem->setChecked(shown);
    m_memory.setValue(ShowCodesKey, shown);
}

void PlayerWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refit();
}

// Being minimised or brought back is no opening or closing.
void PlayerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refit();
    if (!event->spontaneous())
        emit shownChanged(true);
}

void PlayerWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous event comes from the window system, as on minimising, so the place is not
    // saved and listeners still count the window as open.
    if (event->spontaneous())
        return;
    remember();
    emit shownChanged(false);
}

void PlayerWindow::closeEvent(QCloseEvent* event) {
    // Saves while the window is still up; hideEvent does the same for a window hidden without
    // being closed.
    remember();
    QWidget::closeEvent(event);
}

void PlayerWindow::remember() {
    m_memory.setValue(GeometryKey, saveGeometry());
    // Written out at once rather than when QSettings next gets to it.
    m_memory.sync();
}

void PlayerWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("playerMenu"));
    menu.addAction(m_showCodesItem);
    menu.addAction(m_showClockItem);
    menu.addSeparator();
    // The two display choices were added above and are skipped here. The actions belong to the
    // window, so the menu's end on the stack leaves them alive.
    for (QAction* item : m_menuItems)
        if (item != m_showCodesItem && item != m_showClockItem)
            menu.addAction(item);
    menu.exec(event->globalPos());
}

} // namespace zelvorn
