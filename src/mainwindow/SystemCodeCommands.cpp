/*
 * Shows the code of the system on the map, copies it, and makes a system from a code. The panel
 * and the copy item follow the document's changed signal through showSystemCode(). Creating goes
 * from the clipboard or the present code through the dialog to the GenerationRunner, which is
 * handed the call that has the document build the system.
 */
#include "SystemCodeCommands.h"

#include "GenerationRunner.h"
#include "dialogs/SystemCodeDialog.h"
#include "document/MatrixDocument.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>

#include <utility>

namespace zelvorn {

SystemCodeCommands::SystemCodeCommands(MatrixDocument& document, GenerationRunner& generation,
                                       HintSink showHint, QStatusBar& statusBar, QWidget& window)
    : QObject(&window), m_document(document), m_generation(generation),
      m_showHint(std::move(showHint)) {
    m_createItem =
        commandItem(this, &window, "createFromCodeAction", tr("Create from &Code..."),
                    tr("Create the matrix a system code stands for"),
                    QKeySequence(QStringLiteral("Ctrl+Shift+M")), [this] { createFromCode(); });
    m_copyItem =
        commandItem(this, &window, "copySystemCodeAction", tr("Cop&y System Code"),
                    tr("Copy the code that makes this matrix again"),
                    QKeySequence(QStringLiteral("Ctrl+Shift+C")), [this] { copySystemCode(); });

    // In the status bar's font, which its width is measured in.
    m_panel = new QLabel(&statusBar);
    m_panel->setObjectName(QStringLiteral("systemCodePanel"));
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Sunken);
    m_panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long sample in its edited wording sets the minimum width, so that codes up to that length
    // fit without the panel growing. It goes through editedCode() to be measured in the translated
    // wording.
    const QString longest = editedCode(QStringLiteral("99x99-49-R12cr-4294967295"));
    // The text needs the frame's width on both sides, and 8 pixels more are left as room.
    m_panel->setMinimumWidth(m_panel->fontMetrics().horizontalAdvance(longest) +
                             2 * m_panel->frameWidth() + 8);

    m_dialog = new SystemCodeDialog(&window);
    connect(&document, &MatrixDocument::changed, this, [this](DocumentChange what) {
        // What the players were shown is no edit of the system.
        if (what != DocumentChange::Reveal)
            showSystemCode();
    });
    // Fills the panel and sets the copy item before any change is signalled.
    showSystemCode();
}

QString SystemCodeCommands::editedCode(const QString& code) {
    return tr("%1, edited").arg(code);
}

// The code may be empty; the panel is then blank or shows only the edited wording, and there is
// nothing to copy.
void SystemCodeCommands::showSystemCode() {
    const QString code = m_document.systemCode();
    const bool edited = m_document.editedSinceMade();
    m_panel->setText(edited ? editedCode(code) : code);
    m_panel->setToolTip(
        edited ? tr("Edited since it was made from this code, which makes it as it was made")
               : tr("System code: Matrix > Create from Code... makes this system again"));
    m_copyItem->setEnabled(!code.isEmpty());
}

void SystemCodeCommands::createFromCode() {
    // A code copied from elsewhere is the likely one to make; else this system's.
    const QString copied = QGuiApplication::clipboard()->text().trimmed();
    // The clipboard's text is taken only if it reads as a system code, so other copied text never
    // lands in the dialog.
    m_dialog->setCode(readSystemCode(copied.toStdString()).ok() ? copied : m_document.systemCode());
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    const TSystemCode code = m_dialog->code();
    // The lambda holds `code` by reference, so it may only be called before this function returns.
    m_generation.run([this, &code](const std::function<void()>& progress) {
        return m_document.createFromCode(code, progress);
    });
}

void SystemCodeCommands::copySystemCode() {
    // Checked here as well as through the disabled item, since this can be called directly; an
    // empty code leaves the clipboard as it was.
    const QString code = m_document.systemCode();
    if (code.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(code);
    // The code makes the system as it was made, not as it stands.
    m_showHint(m_document.editedSinceMade() ? tr("Copied %1 (edited since)").arg(code)
                                            : tr("Copied %1").arg(code));
}

} // namespace zelvorn
