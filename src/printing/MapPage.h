#pragma once

#include "MapExtent.h"
#include "MapPageLayout.h"
#include "model/Matrix.h"

#include <QFont>
#include <QSize>
#include <QString>

class QPainter;
class QPaintDevice;

namespace zelvorn {

// The map job's one page: the header, the hatch legend and the cells from row
// 0 to the lowest row in use, on any paint device. Coordinates are the device's
// units with the origin at the printable area's top-left corner.
class MapPage {
public:
    MapPage(const TMatrix& matrix, bool nodeNumbers, bool iceInformation);

    const MapExtent& extent() const { return m_extent; }

    // The layout on a page of `pageSize` units of `device`, whose resolution sizes the text.
    MapPageLayout layout(const QPaintDevice& device, QSize pageSize) const;

    // Draws the page with a painter active on the device.
    void draw(QPainter& painter, QSize pageSize) const;

    // The label font at cell side `cellSide` on `device`: 8 points, or smaller
    // when the widest label of this map, " PAI" included, would not fit between
    // neighbouring nodes, but never below MinLabelPointSize.
    QFont labelFont(const QPaintDevice& device, int cellSide) const;
    static constexpr qreal MinLabelPointSize = 4;

    static QString headerText(const TSettings& settings);
    static const QString LegendLabels[4];
    // h: the height of "W" in the header font on `device`; the legend is built on it.
    static int headerLineHeight(const QPaintDevice& device);
    // Left edge of each legend square, in h; its label starts one h further right of it.
    static constexpr int LegendSquareLeft[4] = {0, 6, 12, 19};

private:
    void drawLegend(QPainter& painter, int h) const;

    const TMatrix& m_matrix;
    MapExtent m_extent;
    bool m_nodeNumbers;
    bool m_iceInformation;
};

} // namespace zelvorn
