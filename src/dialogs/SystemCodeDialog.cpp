/*
 * Asks for a system code and accepts only one that readSystemCode can read. The text is checked
 * when the user presses Create or Enter, not while typing; a failure shows the reader's reason and
 * leaves the dialog open, a success stores the parsed code for code() and closes it.
 */
#include "SystemCodeDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zelvorn {

SystemCodeDialog::SystemCodeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("systemCodeDialog"));
    setWindowTitle(tr("Create from Code"));

    auto* caption = new QLabel(tr("System &code:"), this);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("codeEdit"));
    m_edit->setPlaceholderText(QStringLiteral("99x99-49-R9cr-1234567"));
    m_edit->setToolTip(
        tr("Width x height - minimal steps to CPU - security code (B, G, O, R) and rating, "
           "then c when node codes drift and r when node ratings drift - seed"));
    m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(
                                QStringLiteral("99x99-49-R12cr-4294967295")) +
                            24);
    caption->setBuddy(m_edit);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("codeError"));
    m_error->setWordWrap(true);
    m_error->setForegroundRole(QPalette::Highlight);
    m_error->hide();

    auto* buttons = new QDialogButtonBox(this);
    m_createButton = buttons->addButton(tr("C&reate"), QDialogButtonBox::AcceptRole);
    m_createButton->setObjectName(QStringLiteral("createButton"));
    m_createButton->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    // Goes through tryAccept, not straight to accept, so that an unreadable code cannot close the
    // dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &SystemCodeDialog::tryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Typing hides the message but keeps its text, so errorText() still tells of the last try
    // until the next one.
    connect(m_edit, &QLineEdit::textEdited, m_error, &QLabel::hide);

    auto* layout = new QGridLayout(this);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(m_edit, 0, 1);
    layout->addWidget(m_error, 1, 0, 1, 2);
    layout->addWidget(buttons, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Setting the text from here does not emit textEdited, so an old error has to be cleared by hand.
void SystemCodeDialog::setCode(const QString& code) {
    m_edit->setText(code);
    m_edit->selectAll();
    m_edit->setFocus();
    m_error->clear();
    m_error->hide();
}

QString SystemCodeDialog::errorText() const {
    return m_error->text();
}

void SystemCodeDialog::tryAccept() {
    const auto code = readSystemCode(m_edit->text().toStdString());
    if (!code.ok()) {
        m_error->setText(QString::fromStdString(code.why()));
        m_error->show();
        m_edit->setFocus();
        return;
    }
    // Stored before accept(), whose signals may lead a receiver to read code(). After a failed try
    // the former value stays.
    m_code = *code;
    m_error->clear();
    m_error->hide();
    accept();
}

} // namespace zelvorn
