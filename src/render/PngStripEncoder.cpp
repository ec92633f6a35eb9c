/*
 * Turns image strips into a PNG through libpng, which hands the encoded bytes to a device by
 * callback. The first writeStrip or finish call sends the header through start; each row is then
 * copied as RGB or looked up in the palette into m_row, and writeRow passes it on. finish closes
 * the image only when the row count matches the height. m_failed is sticky: after one failure both
 * calls return false, and the first reason stays in m_error.
 */
#include "PngStripEncoder.h"

#include <QIODevice>

#include <png.h>

#include <csetjmp>

namespace zelvorn {

// libpng reports through callbacks and leaves a failed call by longjmp, so every
// call into it happens in a frame that set the jump point and holds nothing that
// needs destroying.
struct PngCallbacks {
    static PngStripEncoder& encoderOf(png_structp png) {
        return *static_cast<PngStripEncoder*>(png_get_error_ptr(png));
    }
    // Fills in the reason only when none is there, since write stores the device's own message
    // before it calls png_error. The jump lands in the setjmp of start, writeRow or finish, which
    // sets m_failed.
    static void error(png_structp png, png_const_charp message) {
        PngStripEncoder& encoder = encoderOf(png);
        if (encoder.m_error.isEmpty())
            encoder.m_error = QString::fromUtf8(message);
        png_longjmp(png, 1);
    }
    static void warning(png_structp, png_const_charp) {}
    static void write(png_structp png, png_bytep data, size_t length) {
        auto& encoder = *static_cast<PngStripEncoder*>(png_get_io_ptr(png));
        const auto size = static_cast<qint64>(length);
        if (encoder.m_device.write(reinterpret_cast<const char*>(data), size) != size) {
            encoder.m_error = encoder.m_device.errorString();
            if (encoder.m_error.isEmpty())
                encoder.m_error = QStringLiteral("the device took only part of the image");
            // png_error ends in the error callback and does not return, so libpng cannot carry on
            // after a short write.
            png_error(png, "write failed");
        }
    }
    static void flush(png_structp) {}
};

namespace {
// PNG indices take 1, 2, 4 or 8 bits, so the need is rounded up: 3 colours take 2 bits and 5 take
// 4.
int bitDepthFor(qsizetype colours) {
    if (colours <= 2)
        return 1;
    if (colours <= 4)
        return 2;
    if (colours <= 16)
        return 4;
    return 8;
}
} // namespace

PngStripEncoder::PngStripEncoder(QIODevice& device, QSize size, QList<QRgb> palette)
    : m_device(device), m_size(size), m_palette(std::move(palette)) {
    // Returning here leaves m_png null, which start must not meet; m_failed makes writeStrip and
    // finish stop before they reach it.
    if (m_palette.size() > 256) {
        fail(QStringLiteral("a PNG palette holds at most 256 colours"));
        return;
    }
    m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, PngCallbacks::error,
                                    PngCallbacks::warning);
    if (m_png)
        m_info = png_create_info_struct(m_png);
    if (!m_png || !m_info)
        fail(QStringLiteral("out of memory"));
    // One byte per pixel with a palette, three without: a row 100 pixels wide takes 100 or 300
    // bytes.
    m_row.resize(static_cast<size_t>(m_size.width()) * (m_palette.isEmpty() ? 3 : 1));
}

PngStripEncoder::~PngStripEncoder() {
    if (m_png)
        png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr);
}

void PngStripEncoder::fail(const QString& reason) {
    m_failed = true;
    if (m_error.isEmpty())
        m_error = reason;
}

bool PngStripEncoder::start() {
    // Each method that calls libpng sets the jump point anew, because jumping into a frame that
    // has already returned is undefined.
    if (setjmp(png_jmpbuf(m_png))) {
        m_failed = true;
        return false;
    }
    png_set_write_fn(m_png, this, PngCallbacks::write, PngCallbacks::flush);
    png_set_compression_level(m_png, CompressionLevel);
    // Filters buy little on flat colours and cost time on every row.
    png_set_filter(m_png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    if (m_palette.isEmpty()) {
        png_set_IHDR(m_png, m_info, png_uint_32(m_size.width()), png_uint_32(m_size.height()), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                     PNG_FILTER_TYPE_BASE);
    } else {
        png_set_IHDR(m_png, m_info, png_uint_32(m_size.width()), png_uint_32(m_size.height()),
                     bitDepthFor(m_palette.size()), PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_color colours[256];
        for (qsizetype i = 0; i < m_palette.size(); ++i)
            colours[i] = {png_byte(qRed(m_palette[i])), png_byte(qGreen(m_palette[i])),
                          png_byte(qBlue(m_palette[i]))};
        png_set_PLTE(m_png, m_info, colours, int(m_palette.size()));
    }
    png_write_info(m_png, m_info);
    // Rows are handed over one index per byte; libpng packs them to the bit depth.
    if (!m_palette.isEmpty())
        png_set_packing(m_png);
    m_started = true;
    return true;
}

bool PngStripEncoder::indexRow(const QRgb* pixels) {
    // Maps are long runs of one colour: remember the last one looked up.
    QRgb last = ~pixels[0];
    // This 0 is not stored before a lookup: last starts as the complement of the first pixel, so
    // the two differ and the first pixel is looked up.
    uint8_t lastIndex = 0;
    for (int x = 0; x < m_size.width(); ++x) {
        // The top byte of an RGB32 pixel carries no meaning, so it is set to opaque; palette
        // entries must be opaque too, or they are not found.
        const QRgb pixel = pixels[x] | 0xff000000u;
        if (pixel != last) {
            const qsizetype index = m_palette.indexOf(pixel);
            if (index < 0) {
                fail(QStringLiteral("the colour #%1 is not in the image's palette")
                         .arg(pixel & 0xffffffu, 6, 16, QLatin1Char('0')));
                return false;
            }
            last = pixel;
            lastIndex = uint8_t(index);
        }
        m_row[size_t(x)] = lastIndex;
    }
    return true;
}

bool PngStripEncoder::writeStrip(const QImage& strip, int rows) {
    if (m_failed || (!m_started && !start()))
        return false;
    // Checked before a row of this strip goes out. With 96 of 100 rows written, a strip 8 rows
    // high passes with `rows` at 4 and fails at 5.
    if (strip.width() != m_size.width() || rows > strip.height() ||
        m_rowsWritten + rows > m_size.height()) {
        fail(QStringLiteral("a strip does not fit the image"));
        return false;
    }
    for (int y = 0; y < rows; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
        if (m_palette.isEmpty()) {
            uint8_t* out = m_row.data();
            for (int x = 0; x < m_size.width(); ++x) {
                *out++ = uint8_t(qRed(pixels[x]));
                *out++ = uint8_t(qGreen(pixels[x]));
                *out++ = uint8_t(qBlue(pixels[x]));
            }
        } else if (!indexRow(pixels)) {
            return false;
        }
        if (!writeRow())
            return false;
    }
    return true;
}

bool PngStripEncoder::writeRow() {
    if (setjmp(png_jmpbuf(m_png))) {
        m_failed = true;
        return false;
    }
    png_write_row(m_png, m_row.data());
    // Reached only when libpng took the row without a jump, so a failed row is not counted.
    ++m_rowsWritten;
    return true;
}

bool PngStripEncoder::finish() {
    if (m_failed || (!m_started && !start()))
        return false;
    if (m_rowsWritten != m_size.height()) {
        fail(QStringLiteral("the image ended after %1 of its %2 rows")
                 .arg(m_rowsWritten)
                 .arg(m_size.height()));
        return false;
    }
    if (setjmp(png_jmpbuf(m_png))) {
        m_failed = true;
        return false;
    }
    png_write_end(m_png, nullptr);
    return true;
}

} // namespace zelvorn
