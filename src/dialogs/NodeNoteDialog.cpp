/*
 * Edits a single note line for one node. The caller fills the dialog through setNote() before
 * showing it, OK accepts without any check, and note() then gives the trimmed text for the caller
 * to store.
 */
#include "NodeNoteDialog.h"

#include "RunDialogParts.h"
#include "model/Run.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zelvorn {

NodeNoteDialog::NodeNoteDialog(QWidget* parent)
    : QDialog(parent), m_caption(new QLabel(this)), m_note(new QLineEdit(this)) {
    setObjectName(QStringLiteral("nodeNoteDialog"));
    setWindowTitle(tr("Node Note"));
    m_note->setObjectName(QStringLiteral("noteBox"));
    m_note->setMaxLength(RunMaxTextLength);
    m_note->setMinimumWidth(m_note->fontMetrics().averageCharWidth() * 50);
    // The buddy makes the "&" shortcut in the caption move focus to the note box.
    m_caption->setBuddy(m_note);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_note);
    layout->addWidget(addOkCancel(*this, [this] { accept(); }));
}

void NodeNoteDialog::setNote(const QString& node, const QString& note) {
    m_caption->setText(tr("&Note on %1:").arg(node));
    m_note->setAccessibleName(tr("Note on %1").arg(node));
    m_note->setText(note);
    m_note->selectAll();
    m_note->setFocus();
}

// Trimming means a line of blanks comes back as the empty text.
QString NodeNoteDialog::note() const {
    return m_note->text().trimmed();
}

} // namespace zelvorn
