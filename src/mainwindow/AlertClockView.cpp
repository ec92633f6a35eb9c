/*
 * Draws an alert clock that stays visible, from the picture last given to setClock.
 */
#include "AlertClockView.h"

#include <QPainter>

namespace zelvorn {

AlertClockView::AlertClockView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("alertClockView"));
    setAccessibleName(tr("Alert clock"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void AlertClockView::setClock(const AlertClockPicture& clock) {
    // An equal picture needs no new layout or repaint.
    if (clock == m_clock)
        return;
    m_clock = clock;
    setAccessibleDescription(tr("Alert %1 of %2").arg(clock.Alert).arg(clock.Segments));
    updateGeometry();
    update();
}

QSize AlertClockView::sizeHint() const {
    // Measured with the same font that paintEvent draws with, so the drawing fits the hinted size.
    return alertClockSize(m_clock, font());
}

void AlertClockView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawAlertClock(painter, QPoint(0, 0), m_clock, font());
}

} // namespace zelvorn
