/*
 * Shows a text in an editable memo and hands it in and out as a list of lines. setLines ends each
 * line with a newline, and lines drops the single empty piece this leaves at the end, so the two
 * undo each other.
 */
#include "Form4.h"

#include "DialogLook.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace zelvorn {

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Matrix description"));
    SetUpFixedDialog(*this, 450, 333);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 435, 273);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Button1 = new QPushButton(QStringLiteral("&Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(176, 296, 97, 25);
    // Default and cancel at once: Enter (outside the memo) and Esc close as a click does.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(Memo1, Button1);
}

// Splitting gives at least one piece even for an empty memo, so last() has something to read; that
// memo comes back as an empty list. "a\nb\n" splits into a, b and an empty piece, and returns two
// lines.
QStringList TForm4::lines() const {
    QStringList result = Memo1->toPlainText().split(QLatin1Char('\n'));
    if (result.last().isEmpty())
        result.removeLast();
    return result;
}

// The newline after the last line too is what lets a blank last line survive the trip through
// lines().
void TForm4::setLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    Memo1->setPlainText(text);
}

bool TForm4::holdsNoLine() const {
    return Memo1->document()->isEmpty();
}

} // namespace zelvorn
