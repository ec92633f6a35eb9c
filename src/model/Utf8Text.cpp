/*
 * Decodes UTF-8 strictly, one code point at a time, and answers both questions about a text
 * through that one decoder. decode moves the position only when it succeeds, so a caller has to
 * stop at the first refusal or it would stay at the same byte for ever. Characters are counted as
 * code points: a letter followed by a combining accent counts as two.
 */
#include "Utf8Text.h"

#include <cstdint>

namespace zelvorn {

namespace {

// The code point starting at `at`, moving `at` past it; nothing for a byte
// sequence that is not sound UTF-8.
std::optional<char32_t> decode(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return uint8_t(text[i]); };
    const uint8_t lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int follow = 0;
    // `least` is the smallest code point that needs this many bytes; anything below it is an
    // overlong form.
    char32_t point = 0, least = 0;
    if ((lead & 0xE0) == 0xC0) {
        follow = 1, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        follow = 2, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        follow = 3, point = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // With two bytes left, a three-byte lead gives 2 <= 2 and is refused before anything past the
    // end is read.
    if (text.size() - at <= size_t(follow))
        return std::nullopt;
    for (int i = 1; i <= follow; ++i) {
        const uint8_t next = byte(at + size_t(i));
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    at += size_t(follow) + 1;
    return point;
}

} // namespace

std::optional<size_t> utf8Characters(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count)
        if (!decode(text, at))
            return std::nullopt;
    return count;
}

bool holdsControlCharacter(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const std::optional<char32_t> point = decode(text, at);
        // A control character before the unsound bytes has already given true; one after them is
        // not looked for.
        if (!point)
            return false;
        if (*point < 0x20 || (*point >= 0x7F && *point <= 0x9F))
            return true;
    }
    return false;
}

} // namespace zelvorn
