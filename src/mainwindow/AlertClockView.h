#pragma once

#include "render/AlertClockStrip.h"

#include <QWidget>

namespace zelvorn {

// The alert clock drawn as the players' screens draw it: one box per segment,
// filled up to the alert, thresholds outlined twice.
class AlertClockView : public QWidget {
    Q_OBJECT
public:
    explicit AlertClockView(QWidget* parent = nullptr);

    void setClock(const AlertClockPicture& clock);
    const AlertClockPicture& clock() const { return m_clock; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AlertClockPicture m_clock;
};

} // namespace zelvorn
