/*
 * Shows text in an editable, unwrapped memo and hands it back as a list of lines. The memo itself
 * holds the text, so the user's edits appear in whatever is read from it later.
 */
#include "DescriptionViewer.h"

#include "DialogLook.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace zelvorn {

DescriptionViewer::DescriptionViewer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("descriptionViewer"));
    setWindowTitle(tr("Matrix description"));
    setUpFixedDialog(*this, 450, 333);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("descriptionText"));
    m_memo->setGeometry(8, 8, 435, 273);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_okButton = new QPushButton(tr("&Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(176, 296, 97, 25);
    // Default and cancel at once: Enter (outside the memo) and Esc close as a click does.
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(m_memo, m_okButton);
}

QStringList DescriptionViewer::lines() const {
    // Text "a\nb\n" splits into "a", "b" and an empty tail, which is dropped. The split yields at
    // least one item, so last() is valid even for an empty memo, whose result is an empty list.
    QStringList result = m_memo->toPlainText().split(QLatin1Char('\n'));
    if (result.last().isEmpty())
        result.removeLast();
    return result;
}

void DescriptionViewer::setLines(const QStringList& lines, TDescriptionLanguage language) {
    m_language = language;
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    m_memo->setPlainText(text);
}

// A memo with a single blank line and its line break is not empty: lines() returns one empty
// string for it.
bool DescriptionViewer::holdsNoLine() const {
    return m_memo->document()->isEmpty();
}

} // namespace zelvorn
