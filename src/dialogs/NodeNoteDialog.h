#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace zelvorn {

// "Node Note": one line of the game master's about a node in this run. An
// empty line removes the note.
class NodeNoteDialog : public QDialog {
    Q_OBJECT
public:
    explicit NodeNoteDialog(QWidget* parent = nullptr);

    // Shows the note of the node called `node` ("SPU 12"), selected.
    void setNote(const QString& node, const QString& note);
    QString note() const;
    QLineEdit* noteBox() const { return m_note; }

private:
    QLabel* m_caption;
    QLineEdit* m_note;
};

} // namespace zelvorn
