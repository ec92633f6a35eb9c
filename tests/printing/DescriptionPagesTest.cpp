/*
 * The tests check how a page height and a line height turn into lines per page and a page count,
 * then draw real PDF pages to see that the count holds. CountingWriter stands between the drawing
 * and Qt and records each request for a new page.
 */
#include "printing/DescriptionPages.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace zelvorn {
namespace {

// A PDF writer that counts the pages it is asked for and can refuse one.
class CountingWriter : public QPdfWriter {
public:
    // Requests count from 1, so a refuse value of -1 matches none of them.
    CountingWriter(QIODevice* device, int refuse) : QPdfWriter(device), m_refuse(refuse) {}
    bool newPage() override {
        ++Asked;
        // A refused request is still counted, but the base class is not called and adds no page.
        return Asked != m_refuse && QPdfWriter::newPage();
    }
    int Asked = 0;

private:
    int m_refuse;
};

QStringList lines(int count) {
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("Linea %1").arg(n);
    return lines;
}

TEST(DescriptionPages, LinesPerPageAndPages) {
    const DescriptionPages pages(1050, 100);
    EXPECT_EQ(pages.LinesPerPage(), 10);
    EXPECT_TRUE(pages.fits());
    // No lines still take one page, and a full page opens no second one.
    const struct {
        int lines, pages;
    } cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(pages.pageCount(c.lines), c.pages) << c.lines << " lines";

    EXPECT_FALSE(DescriptionPages(99, 100).fits());
    EXPECT_TRUE(DescriptionPages(100, 100).fits());
    EXPECT_FALSE(DescriptionPages(1000, 0).fits());
}

TEST(DescriptionPages, OpensAPageOnlyForLinesLeft) {
    const DescriptionPages pages(1000, 100);
    for (const int count : {0, 10, 11, 20, 21}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CountingWriter writer(&buffer, -1);
        QPainter painter(&writer);
        EXPECT_TRUE(pages.draw(painter, writer, lines(count)));
        painter.end();
        // The painter starts on the first page without calling newPage, hence the one added.
        EXPECT_EQ(writer.Asked + 1, pages.pageCount(count)) << count << " lines";
    }
}

TEST(DescriptionPages, StopsWhenThePrinterRefusesAPage) {
    const DescriptionPages pages(1000, 100);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CountingWriter writer(&buffer, 2);
    QPainter painter(&writer);
    // 45 lines at 10 a page need four new pages; drawing must give up at the second request.
    EXPECT_FALSE(pages.draw(painter, writer, lines(45)));
    painter.end();
    EXPECT_EQ(writer.Asked, 2);
}

} // namespace
} // namespace zelvorn
