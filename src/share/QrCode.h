#pragma once

#include <QImage>
#include <QString>

namespace zelvorn {

// `text` as a QR code, black modules on white with the standard quiet zone of
// four modules, each module `moduleSize` pixels square; a null image when the
// text does not fit a QR code.
QImage qrCodeImage(const QString& text, int moduleSize);

} // namespace zelvorn
