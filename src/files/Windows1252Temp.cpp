// Temporary stand-in for the Windows-1252 codec, built on glibc's iconv. The
// real implementation replaces this file.
#include "Windows1252.h"

#include <iconv.h>

#include <QList>
#include <array>

namespace zelvorn {

namespace {
// The character of every byte. Bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the control character of the same number,
// so every byte survives a round trip.
const std::array<char32_t, 256>& ByteTable() {
    static const std::array<char32_t, 256> table = [] {
        std::array<char32_t, 256> chars{};
        iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1252");
        for (int b = 0; b < 256; ++b) {
            chars[b] = char32_t(b);
            if (cd == iconv_t(-1) || b < 0x80)
                continue;
            char in = char(b);
            unsigned char out[4] = {};
            char* inPtr = &in;
            char* outPtr = reinterpret_cast<char*>(out);
            size_t inLeft = 1, outLeft = 4;
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == 0)
                chars[b] = char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 |
                           char32_t(out[3]) << 24;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        if (cd != iconv_t(-1))
            iconv_close(cd);
        return chars;
    }();
    return table;
}
} // namespace

QString FromWindows1252(std::string_view bytes) {
    const auto& table = ByteTable();
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (char c : bytes) {
        const char32_t ch = table[static_cast<unsigned char>(c)];
        text.append(QString::fromUcs4(&ch, 1));
    }
    return text;
}

std::string ToWindows1252(const QString& text) {
    const auto& table = ByteTable();
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (char32_t ch : text.toUcs4()) {
        char byte = '?';
        for (int b = 0; b < 256; ++b) {
            if (table[b] == ch) {
                byte = char(b);
                break;
            }
        }
        bytes.push_back(byte);
    }
    return bytes;
}

} // namespace zelvorn
