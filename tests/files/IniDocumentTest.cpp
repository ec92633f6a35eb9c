/*
 * Checks the bytes TIniDocument produces after a series of writeString calls: the order of
 * sections and keys, the replacing of values, and the exact matching of names. Each test fills a
 * new document and compares its whole text, including the CR LF after each line.
 */
#include "files/IniDocument.h"

#include <gtest/gtest.h>

namespace zelvorn {
namespace {

TEST(IniDocument, EmptyDocumentHasNoBytes) {
    EXPECT_EQ(TIniDocument().toBytes(), "");
}

TEST(IniDocument, KeepsFirstWrittenOrderAndReplacesInPlace) {
    TIniDocument ini;
    ini.writeString("B", "k2", "one");
    ini.writeString("A", "k1", "x");
    ini.writeString("B", "k1", "two");
    ini.writeString("B", "k2", "three"); // replaced where it stands, not moved to the end
    ini.writeString("A", "k2", "y");
    ini.writeString("B", "k3", "four");
    EXPECT_EQ(ini.toBytes(), "[B]\r\n"
                             "k2=three\r\n"
                             "k1=two\r\n"
                             "k3=four\r\n"
                             "[A]\r\n"
                             "k1=x\r\n"
                             "k2=y\r\n");
}

TEST(IniDocument, ValuesPassThroughByteForByte) {
    TIniDocument ini;
    ini.writeString("S", "trailing", "a b ");
    // Both high characters must come out as the single bytes they went in as, without conversion
    // to another encoding.
    ini.writeString("S", "high", "N\xF3mina \x80");
    ini.writeString("S", "empty", "");
    EXPECT_EQ(ini.toBytes(), "[S]\r\ntrailing=a b \r\nhigh=N\xF3mina \x80\r\nempty=\r\n");
}

TEST(IniDocument, NamesMatchExactly) {
    TIniDocument ini;
    // "Node1" is the beginning of "Node10", and "Type" of "TypeX", so a search by prefix would
    // write into the wrong section or key.
    ini.writeString("Node1", "Type", "a");
    ini.writeString("Node10", "Type", "b");
    ini.writeString("Node1", "TypeX", "c");
    EXPECT_EQ(ini.toBytes(), "[Node1]\r\nType=a\r\nTypeX=c\r\n[Node10]\r\nType=b\r\n");
}

} // namespace
} // namespace zelvorn
