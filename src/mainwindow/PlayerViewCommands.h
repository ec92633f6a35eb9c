#pragma once

#include "CommandItems.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>

class QAction;
class QSettings;
class QWidget;

namespace zelvorn {

class MapView;
class MatrixDocument;
class PlayerWindow;

// The players' window and what the game master shows them: the View menu's
// commands that open it and reveal or hide everything, and the keys that
// reveal the cell pointed at last (by the pointer, or by the keys that moved
// the selection) or the path to it.
class PlayerViewCommands : public QObject {
    Q_OBJECT

public:
    // `map` hatches the hidden cells while the players' window shows; the
    // keys act on `pointedCell`. What the players' window remembers between
    // runs goes to `memory`.
    PlayerViewCommands(MatrixDocument& document, MapView& map, PointedCell pointedCell,
                       HintSink showHint, QSettings& memory, QWidget& window);
    ~PlayerViewCommands() override;

    PlayerWindow* playerWindow() const { return m_playerWindow.get(); }
    // For the View menu, in its order.
    QList<QAction*> menuItems() const { return m_menuItems; }
    // For the map's window: keys that no menu item could point at.
    QList<QAction*> keys() const { return m_keys; }

    // Opens the players' window, the first time beside the main window.
    void showPlayerView();
    // The View menu's item: opens the window, or closes it while it is open.
    void togglePlayerView();
    void revealAll();
    void hideAll();
    // Space and Shift+Space: the node or connector pointed at last shown or
    // hidden again, or the path from the SAN to it shown.
    void toggleRevealUnderPointer();
    void revealPathUnderPointer();

private:
    // The index of the cell pointed at last, when it is one of the grid.
    std::optional<int> cellUnderPointer() const;

    MatrixDocument& m_document;
    QWidget& m_window;
    PointedCell m_pointedCell;
    HintSink m_showHint;
    // A window of its own, not a child of the main one.
    std::unique_ptr<PlayerWindow> m_playerWindow;
    QList<QAction*> m_menuItems;
    QList<QAction*> m_keys;
};

} // namespace zelvorn
