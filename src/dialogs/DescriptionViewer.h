#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace zelvorn {

// The description viewer. Its memo is the description's only store: the user
// may edit it, and printing reads what it holds.
class DescriptionViewer : public QDialog {
    Q_OBJECT
public:
    explicit DescriptionViewer(QWidget* parent = nullptr);

    // The memo's lines; a line break at the very end opens no further line.
    QStringList lines() const;
    // Replaces the memo's text, each line ending in a line break.
    void setLines(const QStringList& lines);
    bool holdsNoLine() const;
    QPlainTextEdit* memo() const { return m_memo; }

private:
    QPlainTextEdit* m_memo;
    QPushButton* m_okButton;
};

} // namespace zelvorn
