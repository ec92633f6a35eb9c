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
        commandItem(this, &window, "createFromCodeItem", tr("Create from &Code..."),
                    tr("Create the matrix a system code stands for"),
                    QKeySequence(QStringLiteral("Ctrl+Shift+M")), [this] { createFromCode(); });
    m_copyItem =
        commandItem(this, &window, "copySystemCodeItem", tr("Cop&y System Code"),
                    tr("Copy the code that makes this matrix again"),
                    QKeySequence(QStringLiteral("Ctrl+Shift+C")), [this] { copySystemCode(); });

    // In the status bar's font, which its width is measured in.
    m_panel = new QLabel(&statusBar);
    m_panel->setObjectName(QStringLiteral("systemCodePanel"));
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Sunken);
    m_panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_panel->setToolTip(tr("System code: Matrix > Create from Code... makes this system again"));
    const QString longest = QStringLiteral("99x99-49-R12cr-4294967295");
    m_panel->setMinimumWidth(m_panel->fontMetrics().horizontalAdvance(longest) +
                             2 * m_panel->frameWidth() + 8);

    m_dialog = new SystemCodeDialog(&window);
    connect(&document, &MatrixDocument::changed, this, [this] { showSystemCode(); });
    showSystemCode();
}

void SystemCodeCommands::showSystemCode() {
    const QString code = m_document.systemCode();
    m_panel->setText(code);
    m_copyItem->setEnabled(!code.isEmpty());
}

void SystemCodeCommands::createFromCode() {
    // A code copied from elsewhere is the likely one to make; else this system's.
    const QString copied = QGuiApplication::clipboard()->text().trimmed();
    m_dialog->setCode(readSystemCode(copied.toStdString()).ok() ? copied : m_document.systemCode());
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    const TSystemCode code = m_dialog->code();
    m_generation.run([this, &code](const std::function<void()>& progress) {
        return m_document.createFromCode(code, progress);
    });
}

void SystemCodeCommands::copySystemCode() {
    const QString code = m_document.systemCode();
    if (code.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(code);
    m_showHint(tr("Copied %1").arg(code));
}

} // namespace zelvorn
