#pragma once

#include "share/PictureSource.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>

namespace zelvorn::test {

// A picture that a test sets.
class FixedPictureSource : public PlayerPictureSource {
    Q_OBJECT
public:
    explicit FixedPictureSource(QByteArray picture = "<svg width=\"30\" height=\"30\"/>")
        : m_picture(std::move(picture)) {}
    QByteArray picture() const override { return m_picture; }
    void setPicture(const QByteArray& picture) {
        m_picture = picture;
        emit pictureChanged();
    }

private:
    QByteArray m_picture;
};

// One finished HTTP exchange, as the client saw it.
struct THttpAnswer {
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
THttpAnswer request(QNetworkAccessManager& network, const QByteArray& method, const QString& url);

} // namespace zelvorn::test
