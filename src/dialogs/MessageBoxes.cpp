#include "MessageBoxes.h"

#include <QMessageBox>

namespace zelvorn {

namespace {
bool g_recording = false;
QList<TMessageBoxes::Shown>& Recorded() {
    static QList<TMessageBoxes::Shown> shown;
    return shown;
}

QMessageBox::Icon ToQt(TMessageBoxes::Icon icon) {
    switch (icon) {
    case TMessageBoxes::Icon::Information:
        return QMessageBox::Information;
    case TMessageBoxes::Icon::Warning:
        return QMessageBox::Warning;
    case TMessageBoxes::Icon::Error:
        return QMessageBox::Critical;
    case TMessageBoxes::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void TMessageBoxes::show(QWidget* parent, Icon icon, const QString& caption, const QString& text) {
    if (g_recording) {
        Recorded().append({icon, caption, text});
        return;
    }
    QMessageBox box(ToQt(icon), caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void TMessageBoxes::recordInsteadOfShowing(bool on) { g_recording = on; }

const QList<TMessageBoxes::Shown>& TMessageBoxes::recorded() { return Recorded(); }

void TMessageBoxes::clearRecorded() { Recorded().clear(); }

} // namespace zelvorn
