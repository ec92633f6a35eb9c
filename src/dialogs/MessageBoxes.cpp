/*
 * Shows modal message boxes or, while recording is on, stores what each would have said and
 * returns at once. The switch, the preset answer and the list are shared by the whole program, so
 * one test's settings last into the next unless they are reset.
 */
#include "MessageBoxes.h"

#include <QMessageBox>

namespace zelvorn {

namespace {
bool g_recording = false;
bool g_answer = false;
// Built on first use, so the list exists whenever the first box is recorded.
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

bool MessageBoxes::ask(QWidget* parent, const QString& caption, const QString& text) {
    if (g_recording) {
        recordedBoxes().append({Icon::Warning, caption, text});
        // The answer is not used up: each later recorded question gets it too, until setNextAnswer
        // changes it.
        return g_answer;
    }
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Leaves the list as it is; boxes recorded so far stay until clearRecorded.
void MessageBoxes::recordInsteadOfShowing(bool on) {
    g_recording = on;
}

void MessageBoxes::setNextAnswer(bool yes) {
    g_answer = yes;
}

const QList<MessageBoxes::Shown>& MessageBoxes::recorded() {
    return recordedBoxes();
}

void MessageBoxes::clearRecorded() {
    recordedBoxes().clear();
}

} // namespace zelvorn
