#pragma once

#include <QPoint>

class QWheelEvent;

namespace zelvorn {

// Ctrl+wheel zooms by whole notches; a touchpad's small deltas add up until they
// make one. Without Ctrl the event is left to the scroll area and the count
// starts afresh.
class WheelZoom {
public:
    // The whole notches this event completes (negative outwards), 0 for none.
    int take(QWheelEvent* event);
    // Where the pointer was in the widget, for the zoom to keep it in place.
    static QPoint pointer(const QWheelEvent* event);

private:
    int m_delta = 0;
};

} // namespace zelvorn
