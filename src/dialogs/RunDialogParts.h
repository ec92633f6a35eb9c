#pragma once

#include <QString>

#include <functional>

class QDialog;
class QDialogButtonBox;
class QLabel;

namespace zelvorn {

// OK and Cancel for one of the run's dialogs: OK runs `tryAccept`, which
// accepts the dialog or says why not; Cancel rejects it.
QDialogButtonBox* addOkCancel(QDialog& dialog, std::function<void()> tryAccept);

// The line that tells why OK was refused, hidden until it does.
QLabel* addRefusalLine(QDialog& dialog);
// Shows `why` in `line`; an empty text hides it.
void tellRefusal(QLabel& line, const QString& why);

} // namespace zelvorn
