/*
 * Adds up wheel deltas and hands out whole notches.
 */
#include "WheelZoom.h"

#include <QWheelEvent>
#include <QtMath>

namespace zelvorn {

int WheelZoom::take(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        m_delta = 0;
        event->ignore();
        return 0;
    }
    event->accept();
    m_delta += event->angleDelta().y();
    const int notch = QWheelEvent::DefaultDeltasPerStep;
    // Division truncates towards zero, so the rest keeps its sign: with 120 to a notch, -200 gives
    // -1 and leaves -80.
    const int steps = m_delta / notch;
    m_delta -= steps * notch;
    return steps;
}

QPoint WheelZoom::pointer(const QWheelEvent* event) {
    const QPointF position = event->position();
    return QPoint(qFloor(position.x()), qFloor(position.y()));
}

} // namespace zelvorn
