#include "WindowPlacement.h"

#include "ScreenRoom.h"

#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace zelvorn {

namespace {
const QString GeometryKey = QStringLiteral("window/geometry");
// Where the window first stood before it remembered anything.
const QPoint FirstPlace(119, 85);
const QSize FirstSize(577, 438);
} // namespace

WindowPlacement::WindowPlacement(QMainWindow& window, QSettings& memory)
    : QObject(&window), m_window(window), m_memory(memory) {}

void WindowPlacement::restore() {
    const QByteArray left = m_memory.value(GeometryKey).toByteArray();
    if (left.isEmpty() || !m_window.restoreGeometry(left)) {
        placeFirstTime();
    } else if (!(m_window.windowState() & Qt::WindowMaximized)) {
        QScreen* screen = screenOf(m_window);
        // Left on a larger screen than this one has become.
        if (screen && !isRoomy(*screen) &&
            !screen->availableGeometry().contains(m_window.frameGeometry()))
            m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
        else
            keepInsideScreen(m_window);
    }
    // Remembered from now on: what the user makes of it, and what the room for
    // the map makes of it.
    m_window.installEventFilter(this);
}

void WindowPlacement::placeFirstTime() {
    m_window.move(FirstPlace);
    m_window.resize(FirstSize);
    QScreen* screen = screenOf(m_window);
    if (screen && !isRoomy(*screen)) {
        // Taken out of maximised, it still stands inside the screen.
        keepInsideScreen(m_window);
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
        return;
    }
    makeRoomForMap();
    keepInsideScreen(m_window);
}

void WindowPlacement::watchDock(QDockWidget& dock) {
    connect(&dock, &QDockWidget::visibilityChanged, this, [this, &dock](bool visible) {
        if (visible && !dock.isFloating() && m_window.isVisible())
            makeRoomForMap();
    });
}

QSize WindowPlacement::mapSize() const {
    // The docks just shown take their room only when the layout runs.
    m_window.layout()->activate();
    return m_window.centralWidget()->size();
}

void WindowPlacement::makeRoomForMap() {
    if (m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // The layout may share the new room with the docks: asked again until the
    // map has its own or the screen has no more.
    for (int tries = 0; tries < 3; ++tries) {
        const QSize lack = (MapRoom - mapSize()).expandedTo(QSize(0, 0));
        if (lack.width() == 0 && lack.height() == 0)
            return;
        const QSize before = m_window.size();
        m_window.resize(before + lack);
        keepInsideScreen(m_window);
        if (m_window.size() == before)
            return;
    }
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && m_window.isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
         event->type() == QEvent::WindowStateChange))
        m_memory.setValue(GeometryKey, m_window.saveGeometry());
    return QObject::eventFilter(watched, event);
}

} // namespace zelvorn
