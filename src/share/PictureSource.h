#pragma once

#include <QByteArray>
#include <QObject>

namespace zelvorn {

// The picture the players are shown, as SVG text, and word when it changes.
class PlayerPictureSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QByteArray picture() const = 0;

signals:
    void pictureChanged();
};

} // namespace zelvorn
