#include "ElidingLabel.h"

#include <QPainter>

namespace zelvorn {

QRect ElidingLabel::textArea() const {
    // A framed label keeps its text half an "x" away from the frame, as QLabel does.
    const int inset = indent() >= 0           ? indent()
                      : frameWidth() > 0      ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                              : 0;
    return contentsRect().adjusted(margin() + inset, margin(), -margin() - inset, -margin());
}

bool ElidingLabel::cutsText() const {
    return fontMetrics().horizontalAdvance(text()) > textArea().width();
}

void ElidingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textArea();
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

} // namespace zelvorn
