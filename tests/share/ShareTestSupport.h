#pragma once

#include "share/PictureSource.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>
#include <QTcpSocket>

namespace zelvorn::test {

// A picture that a test sets.
class FixedPictureSource : public PlayerPictureSource {
    Q_OBJECT
public:
    explicit FixedPictureSource(QByteArray picture = "<svg width=\"30\" height=\"30\"/>")
        : m_picture(std::move(picture)) {}
    QByteArray picture() const override {
        ++m_asked;
        return m_picture;
    }
    void setPicture(const QByteArray& picture) {
        m_picture = picture;
        emit pictureChanged();
    }
    // How often the picture was asked for.
    int asked() const { return m_asked; }

private:
    QByteArray m_picture;
    mutable int m_asked = 0;
};

// One finished HTTP exchange, as the client saw it.
struct HttpAnswer {
    int Status = 0;
    QByteArray Body;
    QList<QNetworkReply::RawHeaderPair> Headers;
    QByteArray header(const QByteArray& name) const {
        for (const auto& [key, value] : Headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
};

// Sends `method` to `url` and waits for the answer (status 0: none came).
HttpAnswer request(QNetworkAccessManager& network, const QByteArray& method, const QString& url);

// Connects `socket` to `port` on 127.0.0.1 from `source` (and `sourcePort`
// unless 0), with a receive window of `receiveBuffer` bytes unless 0, which
// only a socket made before it connects can have. False when that fails.
bool connectFrom(QTcpSocket& socket, quint16 port, const QHostAddress& source,
                 quint16 sourcePort = 0, int receiveBuffer = 0);

// What a server answers to a browser's WebSocket request for `target`: the
// status, and anything after the answer's head.
struct Handshake {
    int Status = 0;
    QByteArray Rest;
};
// On a socket already connected.
Handshake webSocketHandshake(QTcpSocket& socket, const QString& target);
Handshake webSocketHandshake(QTcpSocket& socket, quint16 port, const QString& target);
Handshake webSocketHandshake(quint16 port, const QString& target);

// One frame from the server, as a client reads it.
struct ServerFrame {
    quint8 Opcode = 0;
    QByteArray Payload;
};
// The whole frames at the start of `received`, taken off it.
QList<ServerFrame> takeServerFrames(QByteArray& received);

// A frame as a client sends it: masked, unless `masked` is false.
QByteArray clientFrame(quint8 opcode, const QByteArray& payload, bool masked = true,
                       bool final = true);

} // namespace zelvorn::test
