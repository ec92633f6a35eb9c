#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QDockWidget;
class QMainWindow;
class QSettings;

namespace zelvorn {

// Where the main window opens and how large: as it was left, maximised
// included, which `memory` keeps from then on. The first time it opens at the
// program's old place and size, grown so that the map keeps MapRoom; on a
// screen smaller than RoomyScreen it fills the screen's available area. When
// a dock shows and leaves the map less than MapRoom, the window grows within
// its screen.
class WindowPlacement : public QObject {
public:
    static constexpr QSize MapRoom{480, 360};

    WindowPlacement(QMainWindow& window, QSettings& memory);

    // Places the window before it first shows.
    void restore();
    // Grows the window for the map whenever `dock` shows.
    void watchDock(QDockWidget& dock);
    // Grows the window within its screen until the map keeps MapRoom, as far
    // as the screen allows; a maximised or full-screen window stays.
    void makeRoomForMap();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeFirstTime();
    QSize mapSize() const;

    QMainWindow& m_window;
    QSettings& m_memory;
};

} // namespace zelvorn
