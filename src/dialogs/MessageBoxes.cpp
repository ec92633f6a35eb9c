#include "MessageBoxes.h"

#include <QMessageBox>

namespace zelvorn {

namespace {
bool g_recording = false;
QList<MessageBoxes::Shown>& recordedBoxes() {
    static QList<MessageBoxes::Shown> shown;
    return shown;
}

QMessageBox::Icon toQt(MessageBoxes::Icon icon) {
    switch (icon) {
    case MessageBoxes::Icon::Information:
        return QMessageBox::Information;
    case MessageBoxes::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBoxes::Icon::Error:
        return QMessageBox::Critical;
    case MessageBoxes::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void MessageBoxes::show(QWidget* parent, Icon icon, const QString& caption, const QString& text) {
    if (g_recording) {
        recordedBoxes().append({icon, caption, text});
        return;
    }
    QMessageBox box(toQt(icon), caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void MessageBoxes::recordInsteadOfShowing(bool on) { g_recording = on; }

const QList<MessageBoxes::Shown>& MessageBoxes::recorded() { return recordedBoxes(); }

void MessageBoxes::clearRecorded() { recordedBoxes().clear(); }

} // namespace zelvorn
