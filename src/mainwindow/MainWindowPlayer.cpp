// The main window's side of the players' window: opening it, and revealing
// cells from the map.
#include "MainWindow.h"

#include "MapNavigator.h"
#include "MapView.h"
#include "PlayerWindow.h"
#include "document/CellSelection.h"
#include "document/MatrixDocument.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace zelvorn {

// Needs the map view and the "viewMenu" menu to exist already, so buildViewMenu has to run first.
void MainWindow::buildPlayerCommands() {
    m_playerWindow = new PlayerWindow(*m_document, *m_memory);
    // The hatch over hidden cells is there while the players can see the map.
    connect(m_playerWindow, &PlayerWindow::shownChanged, m_mapView, &MapView::setMarksHidden);

    QMenu* view = findChild<QMenu*>(QStringLiteral("viewMenu"));
    view->addSeparator();
    addItem(view, "playerViewItem", tr("&Player View"),
            tr("Open the window that shows the players what they have found"),
            QKeySequence(tr("Ctrl+Shift+P")), &MainWindow::showPlayerView);
    addItem(view, "revealAllItem", tr("Reveal &All"),
            tr("Show the players every node and connector"), QKeySequence(),
            &MainWindow::revealAll);
    addItem(view, "hideAllItem", tr("&Hide All"), tr("Hide every cell from the players"),
            QKeySequence(), &MainWindow::hideAll);

    // Keys for the cell under the pointer, which no menu item could point at.
    const auto addKey = [this](const char* name, const QString& text, const QKeySequence& key,
                               void (MainWindow::*command)()) {
        // These actions sit in no menu. Adding them to the window itself, at the end of this
        // lambda, is what makes their shortcuts work.
        auto* item = new QAction(text, this);
        item->setObjectName(QLatin1String(name));
        item->setShortcut(key);
        // The command goes through runCommand, as other commands of the window do, instead of
        // being called directly by the signal.
        connect(item, &QAction::triggered, this,
                [this, command] { runCommand([&] { (this->*command)(); }); });
        addAction(item);
    };
    addKey("revealCellItem", tr("Reveal or Hide Cell"), QKeySequence(Qt::Key_Space),
           &MainWindow::toggleRevealUnderPointer);
    addKey("revealPathItem", tr("Reveal Path"), QKeySequence(Qt::SHIFT | Qt::Key_Space),
           &MainWindow::revealPathUnderPointer);
}

void MainWindow::showPlayerView() {
    m_playerWindow->show();
    m_playerWindow->raise();
    m_playerWindow->activateWindow();
}

void MainWindow::revealAll() {
    m_document->revealAll();
}

void MainWindow::hideAll() {
    m_document->hideAll();
}

// The cell the reveal keys act on, with the column in x and the row in y. After a move by keys it
// is the selected cell, otherwise the one under the pointer. It is empty when there is neither,
// and it may lie outside the grid, so both callers check it.
std::optional<QPoint> MainWindow::pointedCell() const {
    if (!m_navigator->keysMovedLast())
        return m_hoveredCell;
    const CellSelection& selection = *m_document->selection();
    if (selection.isEmpty())
        return std::nullopt;
    return QPoint(selection.column(), selection.row());
}

void MainWindow::toggleRevealUnderPointer() {
    const std::optional<QPoint> cell = pointedCell();
    // The matrix takes the row first, hence y before x: the point (7, 3) is row 3, column 7. The
    // check has to come before indexOf, because a remembered pointer position need not lie in the
    // grid.
    if (!cell || !m_document->matrix().insideGrid(cell->y(), cell->x()))
        return;
    const int index = m_document->matrix().indexOf(cell->y(), cell->x());
    // Setting the opposite of the present state lets one key both reveal and hide.
    m_document->setRevealed(index, !m_document->isRevealed(index));
}

void MainWindow::revealPathUnderPointer() {
    const std::optional<QPoint> cell = pointedCell();
    if (!cell || !m_document->matrix().insideGrid(cell->y(), cell->x()))
        return;
    // The document does the revealing; the returned path serves only to decide on the hint. An
    // empty path gives no hint, and neither does one that reaches the SAN.
    const TRevealPath path =
        m_document->revealPath(m_document->matrix().indexOf(cell->y(), cell->x()));
    // A damaged file can break the links: what could be followed is shown.
    if (!path.Cells.empty() && !path.ReachesSan)
        showHint(tr("The links from this cell break off before the SAN"));
}

} // namespace zelvorn
