#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zelvorn {

class PlayerViewServer;

// "Share Player View": starts and stops sharing the players' picture with
// their browsers and shows the address to open, as text and as a QR code.
// Opening it starts nothing. A port in use is said so, with the next free one
// offered.
class SharePlayerViewDialog : public QDialog {
    Q_OBJECT
public:
    explicit SharePlayerViewDialog(PlayerViewServer& server, QWidget* parent = nullptr);

    void setPort(int port);
    int port() const;
    // The address the players open; empty while sharing is off.
    QString address() const;
    // What the dialog says about the last start; empty when it went well.
    QString messageText() const;

    void startSharing();
    void stopSharing();

    // The controls, for what drives the dialog from outside.
    QSpinBox* portBox() const { return m_portBox; }
    QPushButton* startButton() const { return m_startButton; }
    QLineEdit* addressEdit() const { return m_addressEdit; }
    QLabel* qrCode() const { return m_qrCode; }
    QPushButton* copyButton() const { return m_copyButton; }
    QPushButton* offerButton() const { return m_offerButton; }

signals:
    // The port the user chose, to be remembered.
    void portChosen(int port);

private:
    void showState();
    void showAddress();

    PlayerViewServer& m_server;
    QSpinBox* m_portBox;
    QPushButton* m_startButton;
    QComboBox* m_hostBox;
    QLineEdit* m_addressEdit;
    QLabel* m_qrCode;
    QPushButton* m_copyButton;
    QLabel* m_message;
    QPushButton* m_offerButton;
    int m_offeredPort = 0;
};

} // namespace zelvorn
