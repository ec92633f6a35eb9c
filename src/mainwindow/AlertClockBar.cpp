/*
 * Shows the alert clock as a strip that appears and disappears with its data. setClock turns the
 * clock into a picture, and that picture is the state which visibility, size hint and painting all
 * follow.
 */
#include "AlertClockBar.h"

#include <QPainter>

namespace zelvorn {

AlertClockBar::AlertClockBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("alertClockBar"));
    setAccessibleName(tr("Alert clock"));
    // Qt does not clear the background under this attribute, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    hide();
}

void AlertClockBar::setClock(const std::optional<TShownClock>& clock) {
    std::optional<AlertClockPicture> picture;
    if (clock)
        picture = alertClockPicture(*clock, tr("Round %1").arg(clock->Round));
    // An unchanged picture, or none again, causes no new layout or repaint.
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    // A picture exists here only if a clock was given, which makes reading clock->Round below
    // valid.
    if (m_picture) {
        QString description = tr("Alert %1 of %2, round %3")
                                  .arg(m_picture->Alert)
                                  .arg(m_picture->Segments)
                                  .arg(clock->Round);
        if (!m_picture->Level.isEmpty())
            description += QStringLiteral(", ") + m_picture->Level;
        setAccessibleDescription(description);
    }
    updateGeometry();
    setVisible(m_picture.has_value());
    update();
}

QSize AlertClockBar::sizeHint() const {
    if (!m_picture)
        return QSize(0, 0);
    return alertClockSize(*m_picture, alertClockFont());
}

void AlertClockBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_picture)
        drawAlertClock(painter, QPoint(0, 0), *m_picture, alertClockFont());
}

} // namespace zelvorn
