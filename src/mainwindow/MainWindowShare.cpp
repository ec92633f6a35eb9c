// Sharing the player view with the players' own browsers: the View menu's
// command, its dialog and the status bar's count of viewers.
#include "MainWindow.h"

#include "PlayerWindow.h"
#include "dialogs/SharePlayerViewDialog.h"
#include "document/MatrixDocument.h"
#include "share/DocumentPictureSource.h"
#include "share/PlayerViewServer.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>

namespace zelvorn {

namespace {
const QString SharePortKey = QStringLiteral("share/port");
} // namespace

void MainWindow::buildSharing() {
    m_pictureSource = new DocumentPictureSource(*m_document, this);
    m_sharing = new PlayerViewServer(m_pictureSource, this);
    // The players' browsers show the codes when the player window does.
    QAction* showCodes = m_playerWindow->showCodesItem();
    m_pictureSource->setShowCodes(showCodes->isChecked());
    connect(showCodes, &QAction::toggled, m_pictureSource, &DocumentPictureSource::setShowCodes);

    m_sharingPanel = new QLabel(statusBar());
    m_sharingPanel->setObjectName(QStringLiteral("sharingPanel"));
    m_sharingPanel->setToolTip(QStringLiteral("Browsers following the shared player view"));
    statusBar()->addPermanentWidget(m_sharingPanel);
    m_sharingPanel->hide();
    const auto showViewers = [this] {
        const int viewers = m_sharing->viewerCount();
        m_sharingPanel->setText(viewers == 1 ? QStringLiteral("Sharing: 1 viewer")
                                             : QStringLiteral("Sharing: %1 viewers").arg(viewers));
        m_sharingPanel->setVisible(m_sharing->isRunning());
    };
    connect(m_sharing, &PlayerViewServer::viewerCountChanged, this, showViewers);
    connect(m_sharing, &PlayerViewServer::runningChanged, this, showViewers);

    QMenu* view = findChild<QMenu*>(QStringLiteral("viewMenu"));
    view->addSeparator();
    addItem(view, "sharePlayerViewItem", QStringLiteral("&Share Player View..."),
            QStringLiteral("Let the players follow the player view in their own browsers"),
            QKeySequence(), &MainWindow::sharePlayerView);
}

void MainWindow::sharePlayerView() {
    if (!m_shareDialog) {
        m_shareDialog = new SharePlayerViewDialog(*m_sharing, this);
        m_shareDialog->setPort(
            m_memory->value(SharePortKey, int(PlayerViewServer::DefaultPort)).toInt());
        connect(m_shareDialog, &SharePlayerViewDialog::portChosen, this,
                [this](int port) { m_memory->setValue(SharePortKey, port); });
    }
    // The map stays at hand while the dialog is open: reveals go on as players join.
    m_shareDialog->show();
    m_shareDialog->raise();
    m_shareDialog->activateWindow();
}

void MainWindow::stopSharing() {
    m_sharing->stop();
}

} // namespace zelvorn
