#pragma once

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace zelvorn {

// A screen with at least this many logical pixels holds every window of the
// program whole; on a smaller one the main window takes all there is.
inline constexpr QSize RoomyScreen{1280, 800};

// The screen `window` stands on, or the primary one while it stands on none.
QScreen* screenOf(const QWidget& window);
bool isRoomy(const QScreen& screen);

// Shrinks `window` (never below its minimum size) and moves it until its frame
// lies inside its screen's available area.
void keepInsideScreen(QWidget& window);

// From now on every window and dialog of the running application that shows
// is kept inside its screen's available area.
void keepWindowsInsideScreens();

} // namespace zelvorn
