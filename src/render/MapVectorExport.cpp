/*
 * Paints a map into an SVG or a PDF and writes it to the caller's device. Both writers clear the
 * error text, take the picture's size from overlaidArea, set up their paint device and hand it to
 * paint, which clears the canvas, draws the map and lays the overlay on top. SVG text is gathered
 * in memory first, because its size attributes are rewritten before it goes out, while the PDF
 * writer works straight on the device. When a writer returns false, the reason is in m_error.
 */
#include "MapExport.h"

#include "MapRenderer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; a program that
// installs no translation, as the tool, keeps them English.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::MapExport)
};

const QString Creator = QStringLiteral("Zelvorn");
const QString Title = QStringLiteral("Matrix map");
} // namespace

bool MapImageWriter::paint(QPaintDevice& device, const TMatrix& matrix, const MapStyle& style,
                           const QRect& area, const RunOverlay* run) {
    QPainter painter;
    if (!painter.begin(&device)) {
        m_error = Words::tr("cannot start drawing");
        return false;
    }
    const QRect canvas = overlaidArea(area, run);
    // The canvas need not start at the map's origin: one with its corner at (-9, -9) is shifted so
    // that this corner lands on (0, 0) of the picture.
    painter.translate(-canvas.topLeft());
    MapRenderer renderer(style);
    renderer.ClearMap(painter, canvas);
    renderer.DrawMatrix(painter, matrix, canvas);
    drawRunOverlay(painter, matrix, style, area, run, canvas);
    // Drawing can still fail in the closing step, so the picture counts as drawn only once end
    // succeeds.
    if (!painter.end()) {
        m_error = Words::tr("cannot finish drawing");
        return false;
    }
    return true;
}

bool MapImageWriter::writeSvg(const TMatrix& matrix, const MapStyle& style, const QRect& area,
                              QIODevice& device, const RunOverlay* run) {
    m_error.clear();
    const QSize size = overlaidArea(area, run).size();
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&text);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(Title);
    svg.setDescription(Creator);
    if (!paint(svg, matrix, style, area, run))
        return false;
    // The generator gives the size in millimetres, which viewers round up to a
    // pixel more than the map has; a map pixel is one SVG pixel.
    QByteArray& bytes = text.buffer();
    static const QRegularExpression sizeAttributes(
        QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
    // Latin-1 decoding gives one character per byte, so the match's start and length can index the
    // byte array directly.
    const QRegularExpressionMatch found =
        sizeAttributes.match(QString::fromLatin1(bytes.left(200)));
    if (found.hasMatch())
        bytes.replace(found.capturedStart(), found.capturedLength(),
                      QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                          .arg(size.width())
                          .arg(size.height())
                          .toLatin1());
    if (device.write(bytes) != bytes.size()) {
        m_error = device.errorString();
        return false;
    }
    return true;
}

bool MapImageWriter::writePdf(const TMatrix& matrix, const MapStyle& style, const QRect& area,
                              QIODevice& device, const RunOverlay* run) {
    m_error.clear();
    const QSize size = overlaidArea(area, run).size();
    QPdfWriter pdf(&device);
    pdf.setCreator(Creator);
    pdf.setTitle(Title);
    // One point per map pixel keeps every page edge and coordinate whole.
    pdf.setResolution(72);
    // An exact match keeps the map's own size; a fuzzy one could turn a size within a few points
    // of a standard sheet into that sheet.
    const QPageSize page(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch);
    if (!pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()))) {
        m_error = Words::tr("a page of %1 x %2 points is out of range")
                      .arg(size.width())
                      .arg(size.height());
        return false;
    }
    return paint(pdf, matrix, style, area, run);
}

} // namespace zelvorn
