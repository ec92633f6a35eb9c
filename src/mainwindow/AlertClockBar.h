#pragma once

#include "render/AlertClockStrip.h"

#include <QWidget>

#include <optional>

namespace zelvorn {

// The alert clock and the round as the players see them, in a strip across
// the top of their window; hidden while the game master does not show them.
class AlertClockBar : public QWidget {
    Q_OBJECT
public:
    explicit AlertClockBar(QWidget* parent = nullptr);

    // The clock to show, or none to hide the bar.
    void setClock(const std::optional<TShownClock>& clock);
    const std::optional<AlertClockPicture>& picture() const { return m_picture; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<AlertClockPicture> m_picture;
};

} // namespace zelvorn
