#include "ScreenRoom.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zelvorn {

namespace {
// The frame the window system puts around `window`, once it knows it.
QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

QRect availableAreaOf(const QWidget& window) {
    QScreen* screen = screenOf(window);
    return screen ? screen->availableGeometry() : QRect();
}

bool fillsTheScreen(const QWidget& window) {
    return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

bool isKeptWindow(const QWidget& widget) {
    if (!widget.isWindow())
        return false;
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// Shrinks `window`, never below its minimum size, until its frame fits the
// screen's available area; gives the area, empty when there is no screen.
QRect shrinkToScreen(QWidget& window) {
    const QRect area = availableAreaOf(window);
    if (area.isEmpty())
        return area;
    const QSize size = window.size()
                           .boundedTo(area.size().shrunkBy(frameOf(window)))
                           .expandedTo(window.minimumSize());
    if (size != window.size())
        window.resize(size);
    return area;
}

class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!isKeptWindow(*window) || fillsTheScreen(*window))
            return false;
        // A dialog Qt is about to centre over its parent is placed within the
        // screen by Qt itself, once it is small enough to fit.
        const bool placedByQt =
            qobject_cast<QDialog*>(window) && !window->testAttribute(Qt::WA_Moved);
        if (placedByQt)
            shrinkToScreen(*window);
        else
            keepInsideScreen(*window);
        // The window system tells the frame only once the window shows.
        QTimer::singleShot(0, window, [window] {
            if (window->isVisible() && !fillsTheScreen(*window))
                keepInsideScreen(*window);
        });
        return false;
    }
};
} // namespace

QScreen* screenOf(const QWidget& window) {
    QScreen* screen = window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

bool isRoomy(const QScreen& screen) {
    const QSize available = screen.availableGeometry().size();
    return available.width() >= RoomyScreen.width() && available.height() >= RoomyScreen.height();
}

void keepInsideScreen(QWidget& window) {
    const QRect area = shrinkToScreen(window);
    if (area.isEmpty())
        return;
    // The frame's top left corner, as move() takes it, kept within the area.
    const QSize frameSize = window.size().grownBy(frameOf(window));
    const int x = std::clamp(window.x(), area.left(),
                             std::max(area.left(), area.right() + 1 - frameSize.width()));
    const int y = std::clamp(window.y(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - frameSize.height()));
    if (x != window.x() || y != window.y())
        window.move(x, y);
}

void keepWindowsInsideScreens() {
    static ScreenKeeper* keeper = nullptr;
    if (keeper)
        return;
    keeper = new ScreenKeeper(qApp);
    qApp->installEventFilter(keeper);
}

} // namespace zelvorn
