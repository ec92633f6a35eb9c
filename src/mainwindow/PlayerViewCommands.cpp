/*
 * Builds the actions for the players' window and turns each trigger into a call on that window or
 * on the document. The reveal commands change the document alone, while the map's hatch and the
 * menu item's check mark follow the window's shownChanged signal. The two keys first turn the
 * pointed cell into a grid index through cellUnderPointer, and do nothing when there is none.
 */
#include "PlayerViewCommands.h"

#include "MapView.h"
#include "PlayerWindow.h"
#include "document/MatrixDocument.h"

#include <QAction>

#include <utility>

namespace zelvorn {

PlayerViewCommands::PlayerViewCommands(MatrixDocument& document, MapView& map,
                                       PointedCell pointedCell, HintSink showHint,
                                       QSettings& memory, QWidget& window)
    : QObject(&window), m_document(document), m_window(window),
      m_pointedCell(std::move(pointedCell)), m_showHint(std::move(showHint)),
      m_playerWindow(std::make_unique<PlayerWindow>(document, memory)) {
    // The hatch over hidden cells is there while the players can see the map.
    connect(m_playerWindow.get(), &PlayerWindow::shownChanged, &map, &MapView::setMarksHidden);

    // The Player View item has to stay first: the constructor and togglePlayerView reach it
    // through front().
    m_menuItems = {
        commandItem(this, &window, "playerViewAction", tr("&Player View"),
                    tr("Open the window that shows the players what they have found"),
                    QKeySequence(QStringLiteral("Ctrl+Shift+P")), [this] { togglePlayerView(); }),
        commandItem(this, &window, "revealAllAction", tr("Reveal &All"),
                    tr("Show the players every node and connector"), QKeySequence(),
                    [this] { revealAll(); }),
        commandItem(this, &window, "hideAllAction", tr("&Hide All"),
                    tr("Hide every cell from the players"), QKeySequence(), [this] { hideAll(); }),
    };
    // Checked while the window is open, which choosing it again closes.
    QAction* item = m_menuItems.front();
    item->setCheckable(true);
    connect(m_playerWindow.get(), &PlayerWindow::shownChanged, item, &QAction::setChecked);
    m_keys = {
        commandItem(this, &window, "revealCellAction", tr("Reveal or Hide Cell"), QString(),
                    QKeySequence(Qt::Key_Space), [this] { toggleRevealUnderPointer(); }),
        commandItem(this, &window, "revealPathAction", tr("Reveal Path"), QString(),
                    QKeySequence(Qt::SHIFT | Qt::Key_Space), [this] { revealPathUnderPointer(); }),
    };
}

PlayerViewCommands::~PlayerViewCommands() = default;

void PlayerViewCommands::showPlayerView() {
    // On a window already open, showBeside leaves it where it is, so raising and activating are
    // what bring it forward.
    m_playerWindow->showBeside(m_window);
    m_playerWindow->raise();
    m_playerWindow->activateWindow();
}

void PlayerViewCommands::togglePlayerView() {
    // Qt counts a minimised window as visible, so choosing the item then closes it.
    if (m_playerWindow->isVisible())
        m_playerWindow->close();
    else
        showPlayerView();
    // What the window shows, whatever the trigger made of the check mark.
    m_menuItems.front()->setChecked(m_playerWindow->isVisible());
}

void PlayerViewCommands::revealAll() {
    m_document.revealAll();
}

void PlayerViewCommands::hideAll() {
    m_document.hideAll();
}

std::optional<int> PlayerViewCommands::cellUnderPointer() const {
    const std::optional<QPoint> cell = m_pointedCell();
    // The point holds the column in x and the row in y, while the matrix takes the row first: (3,
    // 5) is row 5, column 3. The bounds test comes before indexOf, so callers get an index inside
    // the grid or none.
    if (!cell || !m_document.matrix().insideGrid(cell->y(), cell->x()))
        return std::nullopt;
    return m_document.matrix().indexOf(cell->y(), cell->x());
}

void PlayerViewCommands::toggleRevealUnderPointer() {
    if (const std::optional<int> index = cellUnderPointer())
        m_document.setRevealed(*index, !m_document.isRevealed(*index));
}

void PlayerViewCommands::revealPathUnderPointer() {
    const std::optional<int> index = cellUnderPointer();
    if (!index)
        return;
    // The hint needs a path that has cells but stops short of the SAN; an empty path passes
    // without a word.
    const TRevealPath path = m_document.revealPath(*index);
    // A damaged file can break the links: what could be followed is shown.
    if (!path.Cells.empty() && !path.ReachesSan)
        m_showHint(tr("The links from this cell break off before the SAN"));
}

} // namespace zelvorn
