/*
 * Places lines by whole line heights, with one lines-per-page number behind both the count and the
 * drawing. Drawing no lines leaves the page already open, which pageCount counts as one.
 */
#include "DescriptionPages.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace zelvorn {

DescriptionPages::DescriptionPages(int pageHeight, int lineHeight)
    : m_lineHeight(lineHeight), m_linesPerPage(lineHeight > 0 ? pageHeight / lineHeight : 0) {}

int DescriptionPages::pageCount(int lineCount) const {
    if (!fits())
        return 0;
    if (lineCount <= 0)
        return 1;
    // Rounds up: at 50 lines a page, 100 lines give 149 / 50 = 2 pages and 101 give 3.
    return (lineCount + m_linesPerPage - 1) / m_linesPerPage;
}

bool DescriptionPages::draw(QPainter& painter, QPagedPaintDevice& device,
                            const QStringList& lines) const {
    const int ascent = painter.fontMetrics().ascent();
    int onPage = 0;
    for (const QString& line : lines) {
        if (onPage == m_linesPerPage) {
            if (!device.newPage())
                return false;
            onPage = 0;
        }
        // drawText takes the baseline, hence the ascent.
        painter.drawText(QPoint(0, onPage * m_lineHeight + ascent), line);
        ++onPage;
    }
    return true;
}

} // namespace zelvorn
