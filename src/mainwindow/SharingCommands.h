#pragma once

#include <QObject>

#include <memory>

class QAction;
class QLabel;
class QSettings;
class QStatusBar;
class QWidget;

namespace zelvorn {

class DocumentPictureSource;
class MatrixDocument;
class PlayerViewServer;
class PlayerWindow;
class SharePlayerViewDialog;

// Sharing the player view with the players' own browsers: the View menu's
// command, its dialog and the status bar's count of viewers. The browsers
// show the security codes when the players' window does.
class SharingCommands : public QObject {
    Q_OBJECT

public:
    // The browsers show the security codes while `players` does; the port
    // last chosen is kept in `memory`; the viewers panel is for `statusBar`,
    // the dialog shows over `window`.
    SharingCommands(const MatrixDocument& document, const PlayerWindow& players, QSettings& memory,
                    QStatusBar& statusBar, QWidget& window);
    ~SharingCommands() override;

    PlayerViewServer& server() const { return *m_server; }
    QAction* shareItem() const { return m_shareItem; }
    // The count of viewers, for the window's status bar; hidden while nothing is shared.
    QLabel* viewersPanel() const { return m_panel; }
    // Made when first asked for.
    SharePlayerViewDialog* shareDialog() const { return m_dialog; }

    // "&Share Player View...": the dialog that starts and stops sharing.
    void sharePlayerView();
    void stopSharing();

private:
    void showViewers();

    QWidget& m_window;
    QSettings& m_memory;
    // The server serves the picture, so it goes first.
    std::unique_ptr<DocumentPictureSource> m_picture;
    std::unique_ptr<PlayerViewServer> m_server;
    QAction* m_shareItem;
    QLabel* m_panel;
    SharePlayerViewDialog* m_dialog = nullptr;
};

} // namespace zelvorn
