#pragma once

#include "reports/DescriptionLanguage.h"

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
    // Replaces the memo's text, each line ending in a line break; `language`
    // is the one the lines were written in, which the print job's title follows.
    void setLines(const QStringList& lines,
                  TDescriptionLanguage language = TDescriptionLanguage::Spanish);
    bool holdsNoLine() const;
    TDescriptionLanguage language() const { return m_language; }
    QPlainTextEdit* memo() const { return m_memo; }

private:
    QPlainTextEdit* m_memo;
    TDescriptionLanguage m_language = TDescriptionLanguage::Spanish;
    QPushButton* m_okButton;
};

} // namespace zelvorn
