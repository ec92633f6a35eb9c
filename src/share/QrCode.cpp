/*
 * Encodes text with libqrencode and paints its module matrix into a one-bit image, leaving a light
 * border around it.
 */
#include "QrCode.h"

#include <qrencode.h>

#include <memory>

namespace zelvorn {

QImage qrCodeImage(const QString& text, int moduleSize) {
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library pick the smallest code that holds the text.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return {};
    constexpr int QuietZone = 4;
    // A code 21 modules wide at 4 pixels each gives (21 + 8) * 4 = 116 pixels a side.
    const int modules = code->width + 2 * QuietZone;
    QImage image(modules * moduleSize, modules * moduleSize, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit alone means black.
            if (!(code->data[y * code->width + x] & 1))
                continue;
            for (int dy = 0; dy < moduleSize; ++dy)
                for (int dx = 0; dx < moduleSize; ++dx)
                    image.setPixel((x + QuietZone) * moduleSize + dx,
                                   (y + QuietZone) * moduleSize + dy, 1);
        }
    return image;
}

} // namespace zelvorn
