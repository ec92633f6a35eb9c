/*
 * Starts and stops the player view server and shows the address and QR code under which players
 * reach it. The server's own state is the source of truth: showState() rereads it after each start
 * or stop and whenever the server reports a change, then sets the controls and calls
 * showAddress(). A failed start leads to a message and, where another port is free, a button that
 * offers it. The dialog keeps only the port on offer; the port and address in use are read from
 * the server.
 */
#include "SharePlayerViewDialog.h"

#include "share/LanAddresses.h"
#include "share/PlayerViewServer.h"
#include "share/QrCode.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace zelvorn {

namespace {
constexpr int QrModulePixels = 5;
// Below this, ports are the system's own.
constexpr int LowestPort = 1024;
} // namespace

SharePlayerViewDialog::SharePlayerViewDialog(PlayerViewServer& server, QWidget* parent)
    : QDialog(parent), m_server(server) {
    setObjectName(QStringLiteral("sharePlayerViewDialog"));
    setWindowTitle(tr("Share Player View"));

    auto* intro = new QLabel(tr("Players on this network open the address below in their browsers "
                                "and see what the player view shows, as you reveal it."),
                             this);
    intro->setWordWrap(true);

    auto* portCaption = new QLabel(tr("&Port:"), this);
    m_portBox = new QSpinBox(this);
    m_portBox->setObjectName(QStringLiteral("portBox"));
    m_portBox->setRange(LowestPort, 65535);
    m_portBox->setValue(PlayerViewServer::DefaultPort);
    portCaption->setBuddy(m_portBox);
    m_startButton = new QPushButton(tr("&Start"), this);
    m_startButton->setObjectName(QStringLiteral("startButton"));
    m_startButton->setDefault(true);

    auto* hostCaption = new QLabel(tr("&Network:"), this);
    m_hostBox = new QComboBox(this);
    m_hostBox->setObjectName(QStringLiteral("hostBox"));
    // The addresses are gathered once, when the dialog is built. The box isn't connected yet, so
    // filling it doesn't call showAddress() before the address field and the QR label exist.
    m_hostBox->addItems(lanAddresses());
    m_hostBox->setToolTip(tr("This computer's address on the players' network"));
    hostCaption->setBuddy(m_hostBox);

    auto* addressCaption = new QLabel(tr("&Address:"), this);
    m_addressEdit = new QLineEdit(this);
    m_addressEdit->setObjectName(QStringLiteral("addressEdit"));
    m_addressEdit->setReadOnly(true);
    // The longest address shows whole: the largest IPv4 address and port, the whole token.
    m_addressEdit->setMinimumWidth(
        m_addressEdit->fontMetrics().horizontalAdvance(
            QStringLiteral("http://192.168.100.100:65535/?t=") + QString(32, QLatin1Char('0'))) +
        24);
    addressCaption->setBuddy(m_addressEdit);

    m_qrCode = new QLabel(this);
    m_qrCode->setObjectName(QStringLiteral("qrCode"));
    m_qrCode->setAlignment(Qt::AlignCenter);
    // 37 * 5 = 185 pixels each way, a space kept even while the label shows only text.
    m_qrCode->setMinimumSize(37 * QrModulePixels, 37 * QrModulePixels);

    m_copyButton = new QPushButton(tr("&Copy Address"), this);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("shareMessage"));
    m_message->setWordWrap(true);
    m_offerButton = new QPushButton(this);
    m_offerButton->setObjectName(QStringLiteral("offerButton"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    // Closing only rejects the dialog; it doesn't call stopSharing().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(intro, 0, 0, 1, 3);
    layout->addWidget(portCaption, 1, 0);
    layout->addWidget(m_portBox, 1, 1, Qt::AlignLeft);
    layout->addWidget(m_startButton, 1, 2);
    layout->addWidget(m_message, 2, 0, 1, 2);
    layout->addWidget(m_offerButton, 2, 2);
    layout->addWidget(hostCaption, 3, 0);
    layout->addWidget(m_hostBox, 3, 1, 1, 2);
    layout->addWidget(addressCaption, 4, 0);
    layout->addWidget(m_addressEdit, 4, 1);
    layout->addWidget(m_copyButton, 4, 2);
    layout->addWidget(m_qrCode, 5, 0, 1, 3);
    layout->addWidget(buttons, 6, 0, 1, 3);
    // The dialog takes its size from the layout, so it grows and shrinks as the message and the
    // offer button come and go, and the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_startButton, &QPushButton::clicked, this, [this] {
        // Asks the server rather than the button's text, so the click does the right thing even if
        // sharing was started or stopped elsewhere.
        if (m_server.isRunning())
            stopSharing();
        else
            startSharing();
    });
    connect(m_offerButton, &QPushButton::clicked, this, [this] {
        setPort(m_offeredPort);
        // setPort() is silent, so the accepted offer has to be announced here. The start may fail
        // again, which produces a fresh message and perhaps another offer.
        emit portChosen(m_offeredPort);
        startSharing();
    });
    connect(m_portBox, &QSpinBox::valueChanged, this, [this](int port) { emit portChosen(port); });
    connect(m_hostBox, &QComboBox::currentIndexChanged, this, &SharePlayerViewDialog::showAddress);
    connect(m_copyButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(address()); });
    // startSharing() and stopSharing() call showState() themselves as well. It only copies the
    // server's state into the controls, so running it twice gives the same result.
    connect(&m_server, &PlayerViewServer::runningChanged, this, &SharePlayerViewDialog::showState);
    m_message->hide();
    m_offerButton->hide();
    showState();
}

// Sets the port without emitting portChosen, which is kept for choices the user makes. The box
// pulls values outside its range to the nearest end: 80 becomes 1024.
void SharePlayerViewDialog::setPort(int port) {
    const QSignalBlocker quiet(m_portBox);
    m_portBox->setValue(port);
}

int SharePlayerViewDialog::port() const {
    return m_portBox->value();
}

// Empty while the server isn't running, because showAddress() clears the field then.
QString SharePlayerViewDialog::address() const {
    return m_addressEdit->text();
}

QString SharePlayerViewDialog::messageText() const {
    // isHidden() looks at the message's own flag, so the text can be read even when the dialog
    // isn't on screen.
    return m_message->isHidden() ? QString() : m_message->text();
}

// Clears the result of the last try, then starts the server on the port in the box. The cast to
// quint16 loses nothing, as the box ends at 65535.
void SharePlayerViewDialog::startSharing() {
    m_message->hide();
    m_offerButton->hide();
    const int port = m_portBox->value();
    if (!m_server.start(quint16(port))) {
        // A port that another program holds is the likely reason: the first
        // free one from it is then another.
        const quint16 firstFree = PlayerViewServer::nextFreePort(quint16(port));
        // Three cases follow from the first free port. The same port means that it wasn't taken,
        // so the server's own error is shown. Another port is offered: with 5000 held and 5001
        // free, the button reads "Use Port 5001". Zero means that none was found, and there is
        // nothing to offer.
        if (firstFree == port) {
            m_message->setText(tr("Sharing could not start on port %1: %2")
                                   .arg(port)
                                   .arg(m_server.errorString()));
        } else if (firstFree != 0) {
            // Stored before the button appears, since its click handler reads this member.
            m_offeredPort = firstFree;
            m_message->setText(tr("Port %1 is in use by another program; port %2 is free.")
                                   .arg(port)
                                   .arg(m_offeredPort));
            m_offerButton->setText(tr("&Use Port %1").arg(m_offeredPort));
            m_offerButton->show();
        } else {
            m_message->setText(tr("Port %1 is in use by another program.").arg(port));
        }
        m_message->show();
    }
    showState();
}

void SharePlayerViewDialog::stopSharing() {
    m_server.stop();
    showState();
}

void SharePlayerViewDialog::showState() {
    const bool running = m_server.isRunning();
    m_startButton->setText(running ? tr("S&top") : tr("&Start"));
    // The port can be changed only while stopped, the network only while sharing, when there is an
    // address to build from it.
    m_portBox->setEnabled(!running);
    m_copyButton->setEnabled(running);
    m_hostBox->setEnabled(running);
    // Shows the port the server really runs on, which matters when it was started from outside
    // this dialog.
    if (running)
        setPort(m_server.port());
    showAddress();
}

void SharePlayerViewDialog::showAddress() {
    if (!m_server.isRunning()) {
        m_addressEdit->clear();
        m_qrCode->clear();
        // A QLabel holds either text or a picture: this text takes the place of the QR code, and
        // the next setPixmap() replaces the text.
        m_qrCode->setText(tr("Not sharing"));
        return;
    }
    // Rebuilt from the chosen network address each time, so the field and the QR code carry the
    // same text.
    const QString address = m_server.pageAddress(m_hostBox->currentText());
    m_addressEdit->setText(address);
    // Puts the cursor at the front, so that a field too narrow for the address shows its
    // beginning.
    m_addressEdit->setCursorPosition(0);
    m_qrCode->setPixmap(QPixmap::fromImage(qrCodeImage(address, QrModulePixels)));
}

} // namespace zelvorn
