#pragma once

#include <QString>

#include <optional>

namespace zelvorn {

// What the print system says of a destination right now. Qt's print backend
// reports a job as printed even when the queue holds it (stopped) or refuses it
// (not accepting), so the jobs ask this first.
struct PrinterStatus {
    QString Name;
    bool Accepting = true;
    bool Stopped = false;
    // The administrator's message, or the state reasons when there is none.
    QString Reason;

    // Empty when the printer takes and prints jobs; else a message that names
    // the printer and the reason.
    QString refusal() const;
};

// The default destination's status through libcups; nothing when there is no
// default destination or the print system cannot say.
std::optional<PrinterStatus> defaultPrinterStatus();

} // namespace zelvorn
