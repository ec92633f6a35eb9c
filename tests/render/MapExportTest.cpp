/*
 * Exports node maps to PNG, SVG and PDF and reads the results back with independent means: Qt's
 * PNG decoder, an XML reader and the poppler tools. The PNG tests derive a style and a pixel area
 * from the export options, write the area in strips and compare the decoded picture with one
 * rendered in a single pass. The SVG and PDF tests look at structure instead, that is size,
 * shapes, colours and text, and insist that no picture is embedded. Others cover the choice of
 * exported cells, a failing device and the saving of files by name. One shared matrix holds every
 * kind of cell, and the expected counts and page sizes are derived from its contents, so a change
 * to it must be carried into them.
 */
#include "MapFixtures.h"

#include "render/MapExport.h"
#include "render/MapImage.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <ostream>

namespace zelvorn {
namespace {

using namespace testing_support;

// Every kind of cell the map draws, a code no glyph knows and an ICE mark among
// them, so that every colour a map can hold is on it.
TMatrix everyKindOfCell() {
    // The size is given as columns, then rows, while cell() takes the row first: this grid has
    // rows 0 to 9 and columns 0 to 11.
    TMatrix matrix = emptyMatrix(12, 10);
    const int32_t types[] = {ntSAN, ntSPU, ntCPU, ntDS, ntSM, ntIOP};
    for (int n = 0; n < 6; ++n) {
        // Odd n gets an ICE value, and since the number is n + 1, the labels with ICE are those of
        // 2, 4 and 6.
        matrix.cell(2, 2 * n) = node(types[n], n % 4, n + 1, n % 2 ? 4 : 0);
        matrix.cell(3, 2 * n) = node(ntVertConnector, 0);
        // The types run backwards here, so each appears a second time, mostly with another code.
        // At n = 3 the type is ntCPU and the code 9, which has no colour of its own; the other
        // codes are 3, 2, 1, 3 and 2.
        matrix.cell(4, 2 * n) = node(types[5 - n], n == 3 ? 9 : 3 - n % 4, 20 + n);
    }
    matrix.cell(2, 1) = node(ntHorzConnector, 0);
    matrix.cell(6, 4) = node(ntPending, 0);
    // A six-digit number makes a label much wider than its cell, so its box spills into the
    // neighbouring columns.
    matrix.cell(7, 9) = node(ntDS, 2, 123456, 7);
    return matrix;
}

// The reader opens the buffer itself. Bytes that do not decode give a null image, and a good one
// keeps the pixel format of the file, which lets callers check whether it was indexed.
QImage decodePng(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

// Where two images first differ, for a readable failure.
std::string firstDifference(const QImage& actual, const QImage& expected) {
    // Sizes come first because the loops below read both images at the same coordinates, which
    // must exist in each.
    if (actual.size() != expected.size())
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
               " instead of " + std::to_string(expected.width()) + "x" +
               std::to_string(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       rgb(actual.pixel(x, y)) + " instead of " + rgb(expected.pixel(x, y));
    return "none";
}

QByteArray pngOf(const TMatrix& matrix, const MapStyle& style, const QRect& area,
                 int stripHeight = 0) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MapImageWriter writer;
    // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function returning
    // void. After a failure the caller still receives whatever bytes were written.
    EXPECT_TRUE(writer.writePng(matrix, style, area, buffer, stripHeight))
        << writer.errorString().toStdString();
    return buffer.data();
}

struct StripCase {
    int CellSize;
    int StripHeight; // 0: the encoder's own choice
    ExportExtent Extent;
};

// GoogleTest finds this overload by argument lookup when it prints a parameter, and the suite
// below also builds test names from it. The text must therefore keep to letters, digits and
// underscores, as in cell10_strip7_system.
void PrintTo(const StripCase& c, std::ostream* os) {
    *os << "cell" << c.CellSize << "_strip" << c.StripHeight
        << (c.Extent == ExportExtent::Grid ? "_grid" : "_system");
}

class PngStrips : public ::testing::TestWithParam<StripCase> {};

TEST_P(PngStrips, DecodeToTheImageOfOneWholeRendering) {
    const StripCase& c = GetParam();
    // Static, so both matrices are built once and shared by all the parameter cases; being const,
    // no case can change them for the next.
    static const TMatrix generated = generatedMatrix(30, 77u);
    static const TMatrix everyKind = everyKindOfCell();
    for (const TMatrix* matrix : {&generated, &everyKind}) {
        const MapExportOptions options{c.CellSize, c.Extent, true};
        const MapStyle style = exportStyle(options, true);
        const QRect area = exportArea(*matrix, options);
        const QImage png = decodePng(pngOf(*matrix, style, area, c.StripHeight));
        // Fatal, because a null image would make the checks after it meaningless.
        ASSERT_FALSE(png.isNull());
        // Indexed: the map's few colours need no more.
        EXPECT_EQ(png.format(), QImage::Format_Indexed8);
        const QImage expected = renderMapArea(*matrix, style, area);
        // QImage equality also compares the pixel format, so an indexed image has to be converted
        // before it can equal an RGB one.
        const QImage decoded = png.convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(decoded == expected) << firstDifference(decoded, expected);
    }
}

// Strip heights such as 7 for cells of 10 put the seams inside glyphs and labels, where a strip
// that leaves out something reaching in from a neighbour would show. They also need not divide the
// height: ten rows of 13 make 130 pixels, which is eleven strips of 11 and one of 9. A height of 1
// is the extreme case.
INSTANTIATE_TEST_SUITE_P(
    ScalesAndOddSizes, PngStrips,
    ::testing::Values(StripCase{10, 0, ExportExtent::Grid}, StripCase{20, 0, ExportExtent::Grid},
                      StripCase{30, 0, ExportExtent::System},
                      StripCase{40, 0, ExportExtent::System}, StripCase{50, 0, ExportExtent::Grid},
                      StripCase{10, 7, ExportExtent::System}, StripCase{50, 53, ExportExtent::Grid},
                      StripCase{5, 1, ExportExtent::Grid}, StripCase{7, 0, ExportExtent::System},
                      StripCase{13, 11, ExportExtent::Grid},
                      StripCase{33, 100, ExportExtent::System},
                      StripCase{71, 0, ExportExtent::Grid}),
    [](const ::testing::TestParamInfo<StripCase>& info) {
        // Test names within a suite must be unique, so two cases may not agree in all three
        // fields.
        std::ostringstream name;
        PrintTo(info.param, &name);
        return name.str();
    });

// The grid at the five scales, against the renderer's own whole-grid image, which
// the window's map is tested against.
TEST(PngExport, WholeGridAtEachScaleIsTheWindowsMap) {
    const TMatrix matrix = generatedMatrix(20, 5u);
    for (const int scale : Scales) {
        const MapExportOptions options{scale, ExportExtent::Grid, true};
        const QImage png =
            decodePng(pngOf(matrix, exportStyle(options, true), exportArea(matrix, options)))
                .convertToFormat(QImage::Format_RGB32);
        const QImage window = renderMapImage(matrix, scale);
        EXPECT_TRUE(png == window) << "scale " << scale << ": " << firstDifference(png, window);
    }
}

TEST(PngExport, SmoothedStyleGoesOutAsRgbWithTheSamePixels) {
    const TMatrix matrix = everyKindOfCell();
    MapStyle style = MapStyle::screen(20);
    style.Antialiased = true;
    // The empty palette is the condition under test: smoothed edges blend colours, so no fixed
    // list can hold them. If it were not empty, the format check below would fail for a misleading
    // reason.
    ASSERT_TRUE(stylePalette(style).isEmpty());
    // Twelve columns and ten rows of 20 pixels: the whole grid. Strips of 9 rows cut through cells
    // and leave a last one of 2 rows.
    const QRect area(0, 0, 240, 200);
    const QImage png = decodePng(pngOf(matrix, style, area, 9));
    EXPECT_NE(png.format(), QImage::Format_Indexed8);
    const QImage expected = renderMapArea(matrix, style, area);
    const QImage decoded = png.convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(decoded == expected) << firstDifference(decoded, expected);
}

TEST(PngExport, LabelsCanBeLeftOut) {
    TMatrix matrix = emptyMatrix();
    matrix.cell(2, 2) = node(ntDS, scOrange, 7, 3);
    for (const bool labels : {true, false}) {
        const MapExportOptions options{30, ExportExtent::System, labels};
        const QImage png =
            decodePng(pngOf(matrix, exportStyle(options, true), exportArea(matrix, options)))
                .convertToFormat(QImage::Format_RGB32);
        // One node and a margin of one cell make three by three cells of 30. The node's cell
        // starts at (30, 30) and its outline lies on 30 and 59, so the loops visit 31 to 58 and
        // any black found there is lettering.
        ASSERT_EQ(png.size(), QSize(90, 90));
        // Inside the square's outline: the orange fill, and the label's letters.
        int black = 0;
        for (int y = 31; y < 59; ++y)
            for (int x = 31; x < 59; ++x)
                black += png.pixel(x, y) == qRgb(0, 0, 0);
        EXPECT_EQ(black > 0, labels) << black << " black pixels";
    }
}

TEST(PngExport, AFullDeviceFailsWithTheSystemsReason) {
    QFile full(QStringLiteral("/dev/full"));
    // Opening the device succeeds where it exists; it is writing that fails. Unbuffered, each
    // write reaches the device at once, whereas a buffer could hold the data back and hide the
    // failure until a later flush.
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full";
    const TMatrix matrix = generatedMatrix(20, 5u);
    MapImageWriter writer;
    EXPECT_FALSE(writer.writePng(matrix, MapStyle::screen(10), QRect(0, 0, 200, 200), full));
    // The writer has to pass on the device's own message, not a general one of its own.
    EXPECT_EQ(writer.errorString(), QStringLiteral("No space left on device"));
}

struct ExtentCase {
    const char* Name;
    QList<QPoint> Used; // (column, row) of the cells in use
    ExportExtent Extent;
    // Inclusive bounds in the order first row, last row, first column, last column. They may lie
    // outside the grid, from -1 up to one past the last index.
    TCellRange Expected;
};

void PrintTo(const ExtentCase& c, std::ostream* os) {
    *os << c.Name;
}

class ExportCells : public ::testing::TestWithParam<ExtentCase> {};

// Each case marks its cells with connectors, which shows that a cell counts as in use without
// holding a node. The cell range is checked first, then the pixel area derived from it.
TEST_P(ExportCells, CoversTheCellsInUseAndOneMore) {
    const ExtentCase& c = GetParam();
    TMatrix matrix = emptyMatrix(12, 10);
    for (const QPoint& at : c.Used)
        matrix.cell(at.y(), at.x()) = node(ntVertConnector, 0);
    const TCellRange cells = exportCells(matrix, c.Extent);
    EXPECT_EQ(cells.FirstRow, c.Expected.FirstRow);
    EXPECT_EQ(cells.LastRow, c.Expected.LastRow);
    EXPECT_EQ(cells.FirstCol, c.Expected.FirstCol);
    EXPECT_EQ(cells.LastCol, c.Expected.LastCol);
    // Both ends of the range count, hence the + 1. Rows 2 to 6 and columns 3 to 7 at cell size 20
    // give an area at (60, 40) of 100 by 100; a range starting at -1 gives an origin of -20.
    const QRect area = exportArea(matrix, {20, c.Extent, true});
    EXPECT_EQ(area, QRect(20 * c.Expected.FirstCol, 20 * c.Expected.FirstRow,
                          20 * (c.Expected.LastCol - c.Expected.FirstCol + 1),
                          20 * (c.Expected.LastRow - c.Expected.FirstRow + 1)));
}

// The corner cases show that the margin is not clipped at the grid's edge. With no cell in use the
// range is the grid itself, without a margin, and the Grid extent ignores which cells are in use.
INSTANTIATE_TEST_SUITE_P(
    Table, ExportCells,
    ::testing::Values(
        ExtentCase{"TopLeftCorner", {{0, 0}}, ExportExtent::System, {-1, 1, -1, 1}},
        ExtentCase{"BottomRightCorner", {{11, 9}}, ExportExtent::System, {8, 10, 10, 12}},
        ExtentCase{
            "TopRightAndBottomLeft", {{11, 0}, {0, 9}}, ExportExtent::System, {-1, 10, -1, 12}},
        ExtentCase{"Middle", {{4, 3}, {6, 5}}, ExportExtent::System, {2, 6, 3, 7}},
        ExtentCase{"EmptyGridIsTheGrid", {}, ExportExtent::System, {0, 9, 0, 11}},
        ExtentCase{"Grid", {{4, 3}}, ExportExtent::Grid, {0, 9, 0, 11}}),
    [](const ::testing::TestParamInfo<ExtentCase>& info) { return info.param.Name; });

// The margin beyond the grid's edge is white, and the corner node is where it
// is in the window's map.
TEST(PngExport, CornerNodeHasAWhiteMarginBeyondTheGrid) {
    TMatrix matrix = emptyMatrix(10, 10);
    matrix.cell(9, 9) = node(ntDS, scBlue, 1);
    const MapExportOptions options{20, ExportExtent::System, true};
    const QImage png =
        decodePng(pngOf(matrix, exportStyle(options, true), exportArea(matrix, options)))
            .convertToFormat(QImage::Format_RGB32);
    // Cells 8 to 10 in both directions, of which index 10 is outside the grid.
    ASSERT_EQ(png.size(), QSize(60, 60));
    const QImage window = renderMapImage(matrix, 20);
    // The export starts at cell 8, which is pixel 8 * 20 = 160 in the window's image. Only the
    // first 40 pixels have a counterpart there, since that image ends at 200.
    EXPECT_TRUE(png.copy(0, 0, 40, 40) == window.copy(160, 160, 40, 40));
    for (int n = 0; n < 60; ++n) {
        EXPECT_EQ(png.pixel(n, 59), qRgb(255, 255, 255)) << n;
        EXPECT_EQ(png.pixel(59, n), qRgb(255, 255, 255)) << n;
    }
}

QByteArray svgOf(const TMatrix& matrix, const MapExportOptions& options) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MapImageWriter writer;
    // The style is asked for with false here, where the PNG tests pass true; the area comes from
    // the same function for both formats.
    EXPECT_TRUE(
        writer.writeSvg(matrix, exportStyle(options, false), exportArea(matrix, options), buffer))
        << writer.errorString().toStdString();
    return buffer.data();
}

// The six nodes of every kind, with their numbers and an ICE mark.
TEST(SvgExport, ParsesWithTheMapsSizeAShapePerNodeAndTheLabelsAsText) {
    const TMatrix matrix = everyKindOfCell();
    const MapExportOptions options{30, ExportExtent::Grid, true};
    const QByteArray svg = svgOf(matrix, options);

    QXmlStreamReader xml(svg);
    std::map<QString, int> shapesByFill; // filled, outlined shapes
    QStringList texts;
    // Used as stacks: a group pushes its fill and stroke when it opens and pops them when it
    // closes, so the last entry is what the innermost open group sets for the shapes in it.
    QStringList groupFill;
    QStringList groupStroke;
    while (!xml.atEnd()) {
        xml.readNext();
        // Closing tags must be dealt with before the filter below skips everything that is not a
        // start tag, or the stacks would never shrink.
        if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            groupFill.removeLast();
            groupStroke.removeLast();
        }
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView name = xml.name();
        if (name == QLatin1String("svg")) {
            // Twelve columns and ten rows at cell size 30.
            EXPECT_EQ(attributes.value("width"), QLatin1String("360"));
            EXPECT_EQ(attributes.value("height"), QLatin1String("300"));
            EXPECT_EQ(attributes.value("viewBox"), QLatin1String("0 0 360 300"));
        } else if (name == QLatin1String("g")) {
            // A missing attribute is pushed as an empty string, which keeps pushes and pops in
            // step.
            groupFill << attributes.value("fill").toString();
            groupStroke << attributes.value("stroke").toString();
        } else if (name == QLatin1String("text")) {
            // This reads on through the closing text tag, so the loop does not meet that tag
            // again.
            texts << xml.readElementText().trimmed();
        } else if (name == QLatin1String("rect") || name == QLatin1String("path") ||
                   name == QLatin1String("circle") || name == QLatin1String("ellipse") ||
                   name == QLatin1String("polygon")) {
            // Only shapes in a group with a black stroke are counted, which leaves out rectangles
            // drawn without an outline, and the total stays that of the glyphs.
            if (!groupStroke.isEmpty() && groupStroke.last() == QLatin1String("#000000"))
                ++shapesByFill[groupFill.last()];
        }
        // Nothing drawn as a picture.
        EXPECT_NE(name, QLatin1String("image"));
    }
    // A parse error also ends the loop, so this is what shows that the document was read to its
    // end.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    // Thirteen nodes and the pending cell (red), each filled in its code's colour
    // (the unknown code grey); the CPUs' outer hexagons white.
    const std::map<QString, int> expectedShapes = {{"#0000ff", 2}, {"#008000", 3}, {"#ff8000", 4},
                                                   {"#ff0000", 4}, {"#808080", 1}, {"#ffffff", 2}};
    // Traced for green: row 2 has code 1 at n = 1 and n = 5, and row 4 at n = 2, which makes 3.
    // All counts add up to 16: fourteen cells and the second hexagon of two CPUs.
    EXPECT_EQ(shapesByFill, expectedShapes);
    QStringList expectedTexts;
    for (int n = 1; n <= 6; ++n)
        expectedTexts << QStringLiteral("(%1)").arg(n) + (n % 2 ? "" : " ICE");
    for (int n = 20; n <= 25; ++n)
        expectedTexts << QStringLiteral("(%1)").arg(n);
    expectedTexts << QStringLiteral("(123456) ICE");
    // Sorting makes the order of drawing irrelevant, while a missing or doubled label still fails.
    texts.sort();
    expectedTexts.sort();
    EXPECT_EQ(texts, expectedTexts);
}

TEST(SvgExport, WithoutLabelsHoldsNoText) {
    const QByteArray svg = svgOf(everyKindOfCell(), {20, ExportExtent::System, false});
    EXPECT_FALSE(svg.contains("<text"));
    // Shows that the text is absent from a drawn map and not from an empty document.
    EXPECT_TRUE(svg.contains("<path"));
}

// What poppler reads from a PDF.
QString poppler(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started, runs for over a minute or exits with an error gives an
    // empty string, so callers must treat empty output as a failure.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PdfExport, OnePageOfTheMapsSizeInVectorsAndText) {
    QTemporaryDir folder;
    const QString path = folder.filePath("map.pdf");
    const TMatrix matrix = everyKindOfCell();
    // With the margin the columns run from -1 to 11 and the rows from 1 to 8. That is 13 by 8
    // cells of 40, or 520 by 320, with one point on the page for each map pixel.
    const MapExportOptions options{40, ExportExtent::System, true};
    MapImageWriter writer;
    ASSERT_TRUE(writer.write(matrix, path, ImageFormat::Pdf, options))
        << writer.errorString().toStdString();

    const QString info = poppler("pdfinfo", {path});
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils) is needed";
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n")));
    // Columns 0 to 10 and rows 2 to 7 in use, and a margin of one cell.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+520 x 320 pts")))
        << info.toStdString();
    // No picture of the map: shapes and text.
    const QStringList images =
        poppler("pdfimages", {"-list", path}).split('\n', Qt::SkipEmptyParts);
    // The count also catches a failed call: that would return no text and therefore no lines, not
    // two.
    EXPECT_EQ(images.size(), 2) << "only the two header lines: " << images.join('\n').toStdString();
    // Runs of white space and line breaks become single spaces, so a label is found however the
    // tool lays out the page.
    const QString text = poppler("pdftotext", {path, "-"}).simplified();
    for (const char* label : {"(1)", "(2) ICE", "(25)", "(123456) ICE"})
        EXPECT_TRUE(text.contains(QLatin1String(label))) << label << " in " << text.toStdString();
}

// Every format through the one save path: the file is there, whole, in its format.
TEST(MapExport, EachFormatSavesItsFile) {
    QTemporaryDir folder;
    const TMatrix matrix = generatedMatrix(20, 9u);
    // The opening bytes of each format. The hex escape ends after 89 because P is not a hex digit.
    const std::pair<const char*, const char*> formats[] = {
        {"map.png", "\x89PNG"}, {"map.svg", "<?xml"}, {"map.pdf", "%PDF"}};
    for (const auto& [name, magic] : formats) {
        const QString path = folder.filePath(name);
        const std::optional<ImageFormat> format = imageFormatOf(path);
        // Fatal, since the optional is dereferenced in the call to write below.
        ASSERT_TRUE(format) << name;
        MapImageWriter writer;
        ASSERT_TRUE(writer.write(matrix, path, *format, {20, ExportExtent::System, true}))
            << writer.errorString().toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(magic)) << name;
    }
    // An extension with no matching format gives an empty optional, and the case of the letters
    // does not matter.
    EXPECT_FALSE(imageFormatOf("map.gif"));
    EXPECT_EQ(imageFormatOf("MAP.Png"), ImageFormat::Png);
}

} // namespace
} // namespace zelvorn
