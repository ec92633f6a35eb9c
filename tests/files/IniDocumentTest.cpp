#include "files/IniDocument.h"

#include <gtest/gtest.h>

namespace zelvorn {
namespace {

TEST(IniDocument, EmptyDocumentHasNoBytes) {
    EXPECT_EQ(TIniDocument().ToBytes(), "");
}

TEST(IniDocument, KeepsFirstWrittenOrderAndReplacesInPlace) {
    TIniDocument ini;
    ini.WriteString("B", "k2", "one");
    ini.WriteString("A", "k1", "x");
    ini.WriteString("B", "k1", "two");
    ini.WriteString("B", "k2", "three"); // replaced where it stands, not moved to the end
    ini.WriteString("A", "k2", "y");
    ini.WriteString("B", "k3", "four");
    EXPECT_EQ(ini.ToBytes(), "[B]\r\n"
                             "k2=three\r\n"
                             "k1=two\r\n"
                             "k3=four\r\n"
                             "[A]\r\n"
                             "k1=x\r\n"
                             "k2=y\r\n");
}

TEST(IniDocument, ValuesPassThroughByteForByte) {
    TIniDocument ini;
    ini.WriteString("S", "trailing", "a b ");
    ini.WriteString("S", "high", "N\xF3mina \x80");
    ini.WriteString("S", "empty", "");
    EXPECT_EQ(ini.ToBytes(), "[S]\r\ntrailing=a b \r\nhigh=N\xF3mina \x80\r\nempty=\r\n");
}

TEST(IniDocument, NamesMatchExactly) {
    TIniDocument ini;
    ini.WriteString("Node1", "Type", "a");
    ini.WriteString("Node10", "Type", "b");
    ini.WriteString("Node1", "TypeX", "c");
    EXPECT_EQ(ini.ToBytes(), "[Node1]\r\nType=a\r\nTypeX=c\r\n[Node10]\r\nType=b\r\n");
}

} // namespace
} // namespace zelvorn
