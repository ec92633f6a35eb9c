#pragma once

#include <QObject>

class QAction;
class QLabel;
class QSettings;

namespace zelvorn {

class DocumentPictureSource;
class MainWindow;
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
    // The port last chosen is kept in `memory`.
    SharingCommands(MatrixDocument& document, MainWindow& window, PlayerWindow& playerWindow,
                    QSettings& memory);

    PlayerViewServer& server() const { return *m_server; }
    DocumentPictureSource& picture() const { return *m_picture; }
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

    MainWindow& m_window;
    QSettings& m_memory;
    DocumentPictureSource* m_picture;
    PlayerViewServer* m_server;
    QAction* m_shareItem;
    QLabel* m_panel;
    SharePlayerViewDialog* m_dialog = nullptr;
};

} // namespace zelvorn
