#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class QIODevice;
struct png_struct_def;
struct png_info_def;

namespace zelvorn {

// Encodes a PNG image row by row onto a device, so that a large picture never has
// to be held whole: the caller hands over horizontal strips, top to bottom. With a
// palette the image is indexed, as few bits per pixel as the palette needs; every
// pixel must then be one of its colours. Without one it is 8-bit RGB.
class PngStripEncoder {
public:
    PngStripEncoder(QIODevice& device, QSize size, QList<QRgb> palette);
    ~PngStripEncoder();
    PngStripEncoder(const PngStripEncoder&) = delete;
    PngStripEncoder& operator=(const PngStripEncoder&) = delete;

    // Writes the first `rows` rows of `strip` (RGB32, as wide as the image).
    bool writeStrip(const QImage& strip, int rows);
    // Ends the image once every row was written.
    bool finish();

    // Why the last call failed.
    const QString& errorString() const { return m_error; }
    int rowsWritten() const { return m_rowsWritten; }

    // How fast zlib packs the rows: maps are large flat areas, which even the
    // fastest level packs to within a few per cent of the best.
    static constexpr int CompressionLevel = 1;

private:
    bool start();
    bool indexRow(const QRgb* pixels);
    bool writeRow();
    void fail(const QString& reason);

    friend struct PngCallbacks;

    QIODevice& m_device;
    QSize m_size;
    QList<QRgb> m_palette;
    png_struct_def* m_png = nullptr;
    png_info_def* m_info = nullptr;
    std::vector<uint8_t> m_row; // one row as the encoder takes it
    int m_rowsWritten = 0;
    bool m_started = false;
    bool m_failed = false;
    QString m_error;
};

} // namespace zelvorn
