// The main window's system codes: the panel that shows the code of the system
// on the map, and the commands that make a system from a code and copy it.
#include "MainWindow.h"

#include "dialogs/SystemCodeDialog.h"
#include "document/MatrixDocument.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace zelvorn {

// Fills slot 2 of m_panels, which showSystemCode writes to. From then on each change of the
// document refreshes the label, and the closing call fills it for the document as it stands now.
void MainWindow::addCodePanel() {
    auto* panel = new QLabel(statusBar());
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel->setToolTip(QStringLiteral("System code: Matrix > Create from Code... makes this "
                                     "system again"));
    // Only the width of this text matters: it stands for a long code, ending in 4294967295, the
    // largest unsigned 32-bit number. The minimum width comes from the panel's own font, the frame
    // on both sides and 8 pixels to spare.
    const QString longest = QStringLiteral("99x99-49-R12cr-4294967295");
    panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(longest) + 2 * panel->frameWidth() +
                           8);
    statusBar()->addPermanentWidget(panel);
    // The slot has to be set before showSystemCode runs, since that method writes through
    // m_panels[2] without a check.
    m_panels[2] = panel;
    connect(m_document, &MatrixDocument::changed, this, [this] { showSystemCode(); });
    showSystemCode();
}

void MainWindow::showSystemCode() {
    const QString code = m_document->systemCode();
    m_panels[2]->setText(code);
    // addCodePanel may show the code before buildCodeCommands has made this action.
    // buildCodeCommands therefore ends with another call, which sets the action's first enabled
    // state.
    if (m_copyCodeItem)
        m_copyCodeItem->setEnabled(!code.isEmpty());
}

void MainWindow::buildCodeCommands() {
    auto* matrix = findChild<QMenu*>(QStringLiteral("Sistema1"));
    QAction* after = findChild<QAction*>(QStringLiteral("N3"));
    QAction* create = addItem(matrix, "createFromCodeItem", QStringLiteral("Create from &Code..."),
                              QStringLiteral("Create the matrix a system code stands for"),
                              QKeySequence(QStringLiteral("Ctrl+Shift+M")),
                              &MainWindow::createFromCode);
    m_copyCodeItem = addItem(matrix, "copySystemCodeItem", QStringLiteral("Cop&y System Code"),
                             QStringLiteral("Copy the code that makes this matrix again"),
                             QKeySequence(QStringLiteral("Ctrl+Shift+C")),
                             &MainWindow::copySystemCode);
    // Beside "Create Matrix", above the description items.
    for (QAction* item : {create, m_copyCodeItem}) {
        // Each action is taken out of the place addItem gave it and put directly before "N3".
        // Working through the list in order leaves "Create from Code" above "Copy System Code".
        matrix->removeAction(item);
        matrix->insertAction(after, item);
    }
    m_codeDialog = new SystemCodeDialog(this);
    showSystemCode();
}

void MainWindow::createFromCode() {
    // A code copied from elsewhere is the likely one to make; else this system's.
    const QString copied = QGuiApplication::clipboard()->text().trimmed();
    // Clipboard text is offered only when readSystemCode finds a code in it, so unrelated text
    // never lands in the dialog.
    m_codeDialog->setCode(readSystemCode(copied.toStdString()).Code ? copied
                                                                    : m_document->systemCode());
    if (m_codeDialog->exec() != QDialog::Accepted)
        return;
    reportGeneration(m_document->createFromCode(m_codeDialog->code(), progressPoint()));
}

void MainWindow::copySystemCode() {
    const QString code = m_document->systemCode();
    // With no code to copy, the clipboard keeps what it held and no hint appears.
    if (code.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(code);
    showHint(tr("Copied %1").arg(code));
}

} // namespace zelvorn
