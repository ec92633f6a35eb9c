#include "Windows1252.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace zelvorn {
namespace {

// One conversion descriptor per direction and thread, opened on first use:
// iconv_open is far dearer than a conversion, and a descriptor is not thread-safe.
class Iconv {
public:
    Iconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " +
                                     to);
    }
    ~Iconv() { iconv_close(m_cd); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts all of `in`; `onBadInput` gets the unconvertible rest and returns how
    // many bytes of it to skip after appending its replacement to `out`.
    template <typename OnBadInput>
    void convert(std::string_view in, std::string& out, OnBadInput onBadInput) {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr); // back to the initial state
        char* inPtr = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        char buffer[256];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, size_t(outPtr - buffer));
            if (result != size_t(-1) || errno == E2BIG)
                continue;
            const size_t skip = onBadInput(std::string_view(inPtr, inLeft), out);
            inPtr += skip;
            inLeft -= skip;
        }
    }

private:
    iconv_t m_cd;
};

// Length of the UTF-8 sequence led by `lead`; QString::toUtf8 gives only valid ones.
size_t utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

QString fromWindows1252(std::string_view bytes) {
    thread_local Iconv decoder("UTF-8", "WINDOWS-1252");
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are undefined in the code page.
    decoder.convert(bytes, utf8, [](std::string_view, std::string& out) {
        out += "\xEF\xBF\xBD"; // U+FFFD REPLACEMENT CHARACTER
        return size_t(1);
    });
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string toWindows1252(const QString& text) {
    thread_local Iconv encoder("WINDOWS-1252", "UTF-8");
    const QByteArray utf8 = text.toUtf8();
    std::string bytes;
    bytes.reserve(size_t(utf8.size()));
    encoder.convert(std::string_view(utf8.constData(), size_t(utf8.size())), bytes,
                    [](std::string_view rest, std::string& out) {
                        out += '?';
                        const size_t length =
                            utf8SequenceLength(static_cast<unsigned char>(rest[0]));
                        return length < rest.size() ? length : rest.size();
                    });
    return bytes;
}

} // namespace zelvorn
