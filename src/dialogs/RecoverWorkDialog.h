#pragma once

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QPushButton;
class QTreeWidget;

namespace zelvorn {

// "Recover Unsaved Work": the systems that copies of the program left
// unsaved when they ended without closing, one per line, newest first.
// "&Recover" opens the chosen one, "&Discard" deletes it once the user
// confirms, "&Later" (Esc) leaves them all for File > Open Recent.
class RecoverWorkDialog : public QDialog {
    Q_OBJECT
public:
    struct Entry {
        QString FileName; // empty for a system never saved
        QDateTime Time;   // of its last change
        QString SystemCode;
    };
    // Each takes the line's index and says whether it was done; the dialog
    // closes after a recovery and drops a discarded line.
    using Action = std::function<bool(int)>;

    RecoverWorkDialog(const QList<Entry>& entries, Action recover, Action discard,
                      QWidget* parent = nullptr);

    int entryCount() const;

private:
    void recoverChosen();
    void discardChosen();
    void updateButtons();

    Action m_recover;
    Action m_discard;
    QTreeWidget* m_list;
    QPushButton* m_recoverButton;
    QPushButton* m_discardButton;
};

} // namespace zelvorn
