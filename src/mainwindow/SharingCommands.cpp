/*
 * Lets players follow the player view in their browsers and shows in the status bar how many do. A
 * DocumentPictureSource made from the document feeds the PlayerViewServer, whose signals drive the
 * viewers panel, while the dialog works on the same server. The dialog is made on first use and
 * then kept, and the port chosen in it goes to the settings.
 */
#include "SharingCommands.h"

#include "CommandItems.h"
#include "PlayerWindow.h"
#include "dialogs/SharePlayerViewDialog.h"
#include "document/MatrixDocument.h"
#include "share/DocumentPictureSource.h"
#include "share/PlayerViewServer.h"

#include <QAction>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>

namespace zelvorn {

namespace {
const QString SharePortKey = QStringLiteral("share/port");
} // namespace

SharingCommands::SharingCommands(const MatrixDocument& document, const PlayerWindow& players,
                                 QSettings& memory, QStatusBar& statusBar, QWidget& window)
    : QObject(&window), m_window(window), m_memory(memory),
      m_picture(std::make_unique<DocumentPictureSource>(document)),
      m_server(std::make_unique<PlayerViewServer>(m_picture.get())) {
    QAction* showCodes = players.showCodesItem();
    // toggled() only tells of later changes, so the present state is handed over first; without
    // this the browsers could differ from the players' window until the next toggle.
    m_picture->setShowCodes(showCodes->isChecked());
    connect(showCodes, &QAction::toggled, m_picture.get(), &DocumentPictureSource::setShowCodes);

    m_shareItem = commandItem(this, &window, "sharePlayerViewAction", tr("&Share Player View..."),
                              tr("Let the players follow the player view in their own browsers"),
                              QKeySequence(), [this] { sharePlayerView(); });

    m_panel = new QLabel(&statusBar);
    m_panel->setObjectName(QStringLiteral("sharingPanel"));
    m_panel->setToolTip(tr("Browsers following the shared player view"));
    m_panel->hide();
    // The panel goes with the status bar, which may go before these commands.
    connect(m_server.get(), &PlayerViewServer::viewerCountChanged, m_panel,
            [this] { showViewers(); });
    connect(m_server.get(), &PlayerViewServer::runningChanged, m_panel, [this] { showViewers(); });
}

SharingCommands::~SharingCommands() {
    // Nothing is shared once the window is gone; the dialog hears it while it is whole.
    stopSharing();
}

// Serves both server signals, so the text and the visibility are set together whichever of them
// comes first.
void SharingCommands::showViewers() {
    const int viewers = m_server->viewerCount();
    m_panel->setText(viewers == 1 ? tr("Sharing: 1 viewer")
                                  : tr("Sharing: %1 viewers").arg(viewers));
    m_panel->setVisible(m_server->isRunning());
}

void SharingCommands::sharePlayerView() {
    if (!m_dialog) {
        m_dialog = new SharePlayerViewDialog(*m_server, &m_window);
        // Set before portChosen is connected, so that filling in the remembered port cannot write
        // it back to the settings. The default port stands in while none is stored.
        m_dialog->setPort(m_memory.value(SharePortKey, int(PlayerViewServer::DefaultPort)).toInt());
        connect(m_dialog, &SharePlayerViewDialog::portChosen, this,
                [this](int port) { m_memory.setValue(SharePortKey, port); });
    }
    // The map stays at hand while the dialog is open: reveals go on as players join.
    m_dialog->show();
    // show() does nothing for a dialog that is already open, perhaps behind another window, so it
    // is also raised and given the focus.
    m_dialog->raise();
    m_dialog->activateWindow();
}

void SharingCommands::stopSharing() {
    m_server->stop();
}

} // namespace zelvorn
