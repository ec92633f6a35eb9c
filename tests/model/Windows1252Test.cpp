/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions: chosen
 * characters, then all 256 byte values, then characters the code page lacks. What cannot be
 * converted becomes a replacement character on decoding and a question mark on encoding.
 */
#include "model/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvorn {
namespace {

// Bytes 0x80 to 0x9F tell the code page from Latin-1, which has control characters there. The
// literal after \x93 is split because a hex escape would otherwise swallow the letters "Acc" as
// further digits.
TEST(Windows1252, ConvertsTheCodePageNotLatin1) {
    struct {
        std::string bytes;
        QString text;
    } const cases[] = {
        {"\x80", QStringLiteral("\u20AC")}, // euro sign
        {"\xF3", QStringLiteral("\u00F3")}, // ó
        {"\x9F", QStringLiteral("\u0178")}, // Ÿ
        {"\x93"
         "Acci\xF3n\x94",
         QStringLiteral("\u201CAcci\u00F3n\u201D")},
        {"", QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromWindows1252(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(toWindows1252(c.text), c.bytes) << c.bytes;
    }
}

TEST(Windows1252, EveryByteDecodesAndDefinedOnesComeBack) {
    // The five bytes Windows-1252 leaves unassigned; they decode to U+FFFD and so cannot come back
    // as themselves.
    const std::string undefined = "\x81\x8D\x8F\x90\x9D";
    for (int value = 0; value < 256; ++value) {
        // Built with a length, so that the zero byte counts as a character too.
        const std::string byte(1, char(value));
        const QString text = fromWindows1252(byte);
        ASSERT_EQ(text.size(), 1) << value;
        if (undefined.find(char(value)) != std::string::npos) {
            EXPECT_EQ(text, QString(QChar::ReplacementCharacter)) << value;
            EXPECT_EQ(toWindows1252(text), "?") << value;
        } else {
            EXPECT_EQ(toWindows1252(text), byte) << value;
        }
    }
    // A bad byte in the middle does not cost its neighbours.
    EXPECT_EQ(fromWindows1252("a\x81\xF3"), QStringLiteral("a\uFFFD\u00F3"));
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(toWindows1252(QStringLiteral("\u0100")), "?");
    EXPECT_EQ(toWindows1252(QStringLiteral("a\u20ACb\u65E5\u672Cc")), "a\x80"
                                                                      "b??c");
    // The emoji takes two UTF-16 units in a QString yet must yield a single question mark.
    EXPECT_EQ(toWindows1252(QString::fromUcs4(U"x\U0001F600y")), "x?y"); // one per character
}

} // namespace
} // namespace zelvorn
