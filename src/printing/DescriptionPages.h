#pragma once

#include <QStringList>

class QPagedPaintDevice;
class QPainter;

namespace zelvorn {

// The description's lines laid down page after page, LinesPerPage to a page,
// each line one text line high, at the left edge of the printable area.
class DescriptionPages {
public:
    // `lineHeight` is the height of "W" in the description font.
    DescriptionPages(int pageHeight, int lineHeight);

    int lineHeight() const { return m_lineHeight; }
    int LinesPerPage() const { return m_linesPerPage; }
    // False when not even one line fits on a page.
    bool fits() const { return m_linesPerPage >= 1; }
    // Pages for `lineCount` lines: a full last page is followed by no other.
    // None when not even one line fits.
    int pageCount(int lineCount) const;

    // Writes the lines with a painter active on `device`, opening a page after
    // every LinesPerPage lines while lines remain. Returns false, having stopped,
    // when the device would not open a page. Needs fits().
    bool draw(QPainter& painter, QPagedPaintDevice& device, const QStringList& lines) const;

private:
    int m_lineHeight;
    int m_linesPerPage;
};

} // namespace zelvorn
