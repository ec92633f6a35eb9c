#pragma once

#include "model/PlayersView.h"

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace zelvorn {

// The alert clock and the round as the players' screens show them: the round,
// one box per segment (black up to the alert, white beyond, thresholds
// outlined twice) and the name of the last threshold reached.
struct AlertClockPicture {
    int Alert = 0;
    int Segments = 0;
    std::vector<int> Thresholds; // their segments
    QString Level;               // the last threshold reached, or empty
    QString Round;               // "Round 3", in the words of the screen it is for

    bool operator==(const AlertClockPicture&) const = default;
};

AlertClockPicture alertClockPicture(const TShownClock& clock, const QString& roundText);

// The strip's size in `font`.
QSize alertClockSize(const AlertClockPicture& clock, const QFont& font);
// Draws the strip with its top-left corner at `topLeft`, in black on white.
void drawAlertClock(QPainter& painter, QPoint topLeft, const AlertClockPicture& clock,
                    const QFont& font);

// The font the players' pictures write the strip in.
QFont alertClockFont();

} // namespace zelvorn
