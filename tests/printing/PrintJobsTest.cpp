/*
 * Prints small matrices and memos on the default printer and checks the PDF files that come out:
 * titles, page counts, sheet size, orientation, text and single pixels. Each printing test follows
 * the same order: note the files already there, print, then let newJobs wait for the queue and
 * return just the fresh files. Most tests print through the dialog, where a false result from
 * printThroughDialog means the dialog closed; englishJobs calls the two print functions directly.
 * Expected values come from the program's own header text, description lines and page layout, so a
 * test compares the paper with what the program computed.
 */
#include "PrintProgram.h"
#include "PrintedPdf.h"

#include "mainwindow/MapView.h"
#include "model/Windows1252.h"
#include "printing/Handout.h"
#include "printing/MapPage.h"
#include "printing/PrintFonts.h"
#include "printing/PrintJobs.h"
#include "printing/PrinterPaper.h"
#include "reports/Description.h"

#include <QFontMetrics>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using namespace zelvorn;
using namespace zelvorn::test;

namespace {

// Fills one grid cell and leaves its other fields as they were. The defaults suit connectors:
// number -1, which the labels test expects to print no number, and ice type 0.
void Place(TMatrix& matrix, int row, int col, int32_t type, int32_t number = -1,
           int32_t code = scBlue, int32_t ice = 0) {
    TMatrixCell& cell = matrix.cell(row, col);
    cell.NodeType = type;
    cell.NodeNumber = number;
    cell.SecurityCode = code;
    cell.IceType = ice;
}

// The text expected at the start of a map page's extracted text. White space is collapsed here
// because the tests collapse the PDF's text the same way before comparing.
QString headerAndLegend(const TSettings& settings) {
    return MapPage::headerText(settings).simplified() + QStringLiteral(" Azul Verde Naranja Rojo");
}

// The non-empty lines of a text, without the spaces pdftotext lays around them.
QStringList textLines(const QString& text) {
    QStringList lines;
    // Dropping blank lines and outer spaces makes comparisons ignore margins and line spacing,
    // while the order of lines and the spaces inside them still count.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

// The low blue limit separates yellow from white, which is just as strong in red and green. The
// three colour tests cannot overlap, and a mid-grey pixel meets none of them.
bool isYellow(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 100;
}
bool isWhite(QRgb pixel) {
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}
bool isDark(QRgb pixel) {
    return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

// QRect's bottom() and right() are the last row and column inside the rectangle, so the loops
// include them and visit exactly width times height pixels. The area has to lie within the image.
int countPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& is) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += is(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

// The two jobs printed through the program's Print dialog onto a real print
// server whose default printer writes PDF files, and read back from them.
class PrintJobsTest : public QObject {
    Q_OBJECT

private slots:
    // A skip or failure here makes Qt Test leave out the other test functions, so nothing is
    // printed unless the output folder is set and the default printer is the expected one.
    void initTestCase() {
        if (PrintOutput::directory().isEmpty())
            QSKIP("no print server: ZELVORN_PRINT_OUTPUT_DIR is not set (scripts/test.sh "
                  "starts one)");
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), QStringLiteral("ZelvornPDF"));
    }

    void mapThenDescription() {
        PrintProgram program;
        TMatrix matrix;
        matrix.Settings.SystemRating = 7;
        matrix.Settings.SystemCode = 2;
        Place(matrix, 0, 4, ntSAN, 1, scGreen, 1);
        Place(matrix, 1, 4, ntVertConnector);
        Place(matrix, 2, 4, ntCPU, 2, scRed);
        program.document().reset(matrix);
        program.item("scale3Action")->trigger();
        const QSize surface = program.window.mapView()->size();
        // Precondition for the later check on the viewer's lines: they must come from this print,
        // not from an earlier build.
        QVERIFY(program.viewer().holdsNoLine());

        const QStringList before = PrintOutput::jobs();
        // The choice reads map, node numbers, ICE information, description; here all but the ICE
        // information.
        QVERIFY(!program.printThroughDialog({true, true, false, true}));
        QVERIFY(MessageBoxes::recorded().isEmpty());
        const QStringList jobs = PrintOutput::newJobs(before);
        // QCOMPARE leaves the test function when it fails, so this also guards the indexing below.
        // The files are sorted by job number, which puts the map at 0 and the description at 1.
        QCOMPARE(jobs.size(), 2);

        QCOMPARE(pdf::title(jobs[0]), QStringLiteral("Sistema de Matriz"));
        QCOMPARE(pdf::pages(jobs[0]), 1);
        const QString map = pdf::text(jobs[0]).simplified();
        QVERIFY2(map.startsWith(QStringLiteral("Sistema de Matriz. Nivel del Sistema:7. Código "
                                               "del Sistema:2. Azul Verde Naranja Rojo")),
                 qPrintable(map));

        // The memo was empty, so the description was built first, and printed.
        QStringList built;
        // The description lines are Windows-1252 bytes and must be converted before they can be
        // compared with the viewer's Unicode text.
        for (const std::string& line : descriptionLines(matrix))
            built << fromWindows1252(line);
        QCOMPARE(program.viewer().lines(), built);
        QCOMPARE(pdf::title(jobs[1]), QStringLiteral("Descripción del Sistema"));
        QCOMPARE(pdf::pages(jobs[1]), 1);
        QCOMPARE(textLines(pdf::text(jobs[1])), textLines(built.join(QLatin1Char('\n'))));

        // The window's own scale is not the paper's.
        QCOMPARE(program.window.mapView()->cellSize(), 30);
        QVERIFY(program.item("scale3Action")->isChecked());
        QCOMPARE(program.window.mapView()->size(), surface);
    }

    // With the description in English both jobs are titled in English; the
    // lines are printed as they are given.
    void englishJobs() {
        TMatrix matrix;
        Place(matrix, 0, 4, ntSAN, 1, scGreen, 1);
        Place(matrix, 1, 4, ntVertConnector);
        Place(matrix, 2, 4, ntCPU, 2, scRed);
        QStringList lines;
        for (const std::string& line : descriptionLines(matrix, TDescriptionLanguage::English))
            lines << fromWindows1252(line);

        const QStringList before = PrintOutput::jobs();
        // No dialog takes part here: the language goes straight to the two print functions, and
        // ok() reports whether each job was accepted.
        QVERIFY(printMatrixMap(matrix, true, false, TDescriptionLanguage::English).ok());
        QVERIFY(printDescription(lines, TDescriptionLanguage::English).ok());
        const QStringList jobs = PrintOutput::newJobs(before);
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(pdf::title(jobs[0]), QStringLiteral("Matrix System"));
        QCOMPARE(pdf::title(jobs[1]), QStringLiteral("System Description"));
        QCOMPARE(textLines(pdf::text(jobs[1])), textLines(lines.join(QLatin1Char('\n'))));
    }

    void orientation_data() {
        QTest::addColumn<QList<QPoint>>("cells"); // (column, row) of data stores
        QTest::addColumn<bool>("portrait");
        // Both corners count, so {5, 0} and {14, 20} span 10 columns by 21 rows, taller than wide,
        // hence portrait. The next row spans 10 by 10, and a square is expected in landscape.
        QTest::newRow("rows 0-20, columns 5-14") << QList<QPoint>{{5, 0}, {14, 20}} << true;
        QTest::newRow("rows 0-9, columns 0-9") << QList<QPoint>{{0, 0}, {9, 9}} << false;
        QTest::newRow("empty grid") << QList<QPoint>{} << true;
    }

    void orientation() {
        QFETCH(QList<QPoint>, cells);
        QFETCH(bool, portrait);
        PrintProgram program;
        TMatrix matrix;
        // The points hold (column, row) while Place takes the row first, hence y() before x().
        // Numbering starts at 1.
        for (int n = 0; n < cells.size(); ++n)
            Place(matrix, cells[n].y(), cells[n].x(), ntDS, n + 1);
        program.document().reset(matrix);

        const QStringList before = PrintOutput::jobs();
        QVERIFY(!program.printThroughDialog({true, true, false, false}));
        const QStringList jobs = PrintOutput::newJobs(before);
        QCOMPARE(jobs.size(), 1);
        // The sheet measures the same for both orientations, so the size says nothing about how
        // the page was laid out; the direction of the text, checked next, does.
        QCOMPARE(pdf::pageSize(jobs[0]), QSize(595, 842));
        QCOMPARE(pdf::turnedOnSheet(jobs[0]), !portrait);
        // With no nodes the page must hold the header and legend and no further text.
        if (cells.isEmpty())
            QCOMPARE(pdf::text(jobs[0]).simplified(), headerAndLegend(matrix.Settings));
    }

    void labels_data() {
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<bool>("ice");
        QTest::addColumn<QString>("labels"); // in reading order
        // Traced through the grid below: the SAN in row 0 gives "(1) PAI", row 2 gives "(2)" for
        // the data store and "(0)" for the pending node, and the CPU in row 4 gives "(3) PAI".
        // Number 0 is printed, the connectors' -1 is not, and ice type 0 yields no PAI.
        QTest::newRow("number and ICE") << true << true << "(1) PAI (2) (0) (3) PAI";
        QTest::newRow("number only") << true << false << "(1) (2) (0) (3)";
        QTest::newRow("ICE only") << false << true << "PAI PAI";
        QTest::newRow("neither") << false << false << "";
    }

    void labels() {
        QFETCH(bool, numbers);
        QFETCH(bool, ice);
        QFETCH(QString, labels);
        PrintProgram program;
        TMatrix matrix;
        Place(matrix, 0, 2, ntSAN, 1, scBlue, 3);
        Place(matrix, 1, 2, ntVertConnector);
        Place(matrix, 2, 2, ntDS, 2, scOrange);
        Place(matrix, 2, 3, ntHorzConnector);
        Place(matrix, 2, 4, ntPending, 0);
        Place(matrix, 3, 2, ntVertConnector);
        Place(matrix, 4, 2, ntCPU, 3, scRed, 7);
        program.document().reset(matrix);

        const QStringList before = PrintOutput::jobs();
        QVERIFY(!program.printThroughDialog({true, numbers, ice, false}));
        const QStringList jobs = PrintOutput::newJobs(before);
        QCOMPARE(jobs.size(), 1);
        const QString text = pdf::text(jobs[0]).simplified();
        const QString header = headerAndLegend(matrix.Settings);
        QVERIFY2(text.startsWith(header), qPrintable(text));
        // The prefix was checked just before, so cutting off its length leaves exactly the node
        // labels, or nothing when both options are off.
        QCOMPARE(text.mid(header.size()).trimmed(), labels);
    }

    // The page rasterised: every glyph where the layout puts its cell, hatched in
    // yellow, and nothing where the grid is empty.
    void glyphsWhereTheLayoutPutsThem() {
        PrintProgram program;
        TMatrix matrix;
        Place(matrix, 0, 2, ntDS, 1, scOrange);
        Place(matrix, 0, 3, ntHorzConnector);
        Place(matrix, 0, 4, ntSM, 2, scBlue);
        Place(matrix, 1, 5, ntCPU, 3, scGreen);
        program.document().reset(matrix);

        // A second printer object, set up like the job's, lets the test compute the layout itself.
        // Orientation must be set before width() and height() are read, since both depend on it.
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        const MapPage page(matrix, false, false);
        setUpMapPrinter(printer, page.extent());
        const MapPageLayout layout = page.layout(printer, QSize(printer.width(), printer.height()));
        // The layout starts at the first occupied column, not at column 0.
        QCOMPARE(layout.FirstCol, 2);
        // The map's own resolution: one pixel for each hatch line and outline.
        const int dpi = MapResolution;
        // Layout coordinates start at the printable area, but the raster shows the whole sheet, so
        // the margin has to be added to each position.
        const QPointF origin = printer.pageRect(QPrinter::Point).topLeft();
        const double scale = double(dpi) / printer.resolution();
        // Turns a cell into its pixel rectangle on the raster. The margin goes from points to
        // pixels, so 36 points at 300 dpi would be 150 pixels, and the layout's printer dots are
        // multiplied by the ratio of the two resolutions.
        const auto box = [&](int row, int col) {
            const QPoint topLeft = layout.cellTopLeft(row, col);
            return QRectF(origin * dpi / 72 + QPointF(topLeft) * scale,
                          QSizeF(layout.CellSide, layout.CellSide) * scale)
                .toRect();
        };

        const QStringList before = PrintOutput::jobs();
        QVERIFY(!program.printThroughDialog({true, false, false, false}));
        const QStringList jobs = PrintOutput::newJobs(before);
        QCOMPARE(jobs.size(), 1);
        // The occupied cells span 4 columns by 2 rows, so the page is landscape and raster() turns
        // it back upright.
        QVERIFY(pdf::turnedOnSheet(jobs[0]));
        const QImage image = pdf::raster(jobs[0], 1, dpi);
        QVERIFY(image.width() > image.height());

        // The data store: an outlined square full of yellow cross-hatch.
        const QRect ds = box(0, 2);
        QVERIFY(ds.width() > 100);
        // Three pixels off each side keep the dark outline out of the count. A 120-pixel box would
        // leave 114 by 114 and need more than 1624 yellow pixels; the white check then shows a
        // hatch with gaps, not a solid fill.
        const QRect inside = ds.adjusted(3, 3, -3, -3);
        QVERIFY(countPixels(image, inside, isYellow) > inside.width() * inside.height() / 8);
        QVERIFY(countPixels(image, inside, isWhite) > 0);
        // Samples the left and top edges at quarter steps, for a 120-pixel side at 30, 60 and 90.
        // Each sample is three pixels across the edge, which absorbs a rounding error of one pixel
        // either way.
        for (int offset = ds.width() / 4; offset < ds.width(); offset += ds.width() / 4) {
            QVERIFY(countPixels(image, QRect(ds.left() - 1, ds.top() + offset, 3, 1), isDark));
            QVERIFY(countPixels(image, QRect(ds.left() + offset, ds.top() - 1, 1, 3), isDark));
        }
        // The connector: a line across the middle of its box and nothing else.
        const QRect connector = box(0, 3);
        const int middle = connector.top() + connector.height() / 2;
        QVERIFY(countPixels(image, QRect(connector.center().x(), middle - 1, 1, 3), isDark));
        // This area stops two pixel rows short of the strip's centre row, so the connector's line
        // stays out of it and each pixel in it must be white.
        const QRect above(connector.left() + 2, connector.top() + 2, connector.width() - 4,
                          connector.height() / 2 - 4);
        QCOMPARE(countPixels(image, above, isWhite), above.width() * above.height());
        // The slave module: a hatched circle, whose box's corners stay white.
        const QRect sm = box(0, 4);
        // A block is searched because a single pixel could fall into a gap between hatch lines.
        QVERIFY(countPixels(image, QRect(sm.center() - QPoint(3, 3), QSize(7, 7)), isYellow));
        QVERIFY(!countPixels(image, QRect(sm.topLeft() + QPoint(2, 2), QSize(4, 4)), isYellow));
        // The CPU: the outer ring blank, the inner hexagon hatched.
        const QRect cpu = box(1, 5);
        // A strip five pixels high at mid-height, starting two pixels inside the left edge. For a
        // box 144 pixels wide it is 144 * 10 / 72 - 4 = 16 pixels long.
        const QRect ring(cpu.left() + 2, cpu.top() + cpu.height() / 2 - 2,
                         cpu.width() * 10 / 72 - 4, 5);
        QVERIFY(!countPixels(image, ring, isYellow));
        QVERIFY(countPixels(image, QRect(cpu.center() - QPoint(5, 5), QSize(11, 11)), isYellow));
        // Empty cells within the map, and the band above it, stay white.
        for (const QRect& empty : {box(1, 2), box(1, 3), box(0, 5)}) {
            const QRect area = empty.adjusted(2, 2, -2, -2);
            QCOMPARE(countPixels(image, area, isWhite), area.width() * area.height());
        }
        // Header text and legend lie in this band, so the check rules out yellow rather than
        // asking for white.
        QVERIFY(!countPixels(image, QRect(0, 0, image.width(), box(0, 2).top() - 1), isYellow));
        // The legend's first square: black hatch, no yellow.
        const int h = MapPage::headerLineHeight(printer);
        // The legend starts one header line down, at y = h, and its square is h on each side. It
        // gets the same margin and scale as a cell, then loses one pixel all round.
        const QRect legend = QRectF(origin * dpi / 72 + QPointF(0, h) * scale, QSizeF(h, h) * scale)
                                 .toRect()
                                 .adjusted(1, 1, -1, -1);
        QVERIFY(countPixels(image, legend, isDark) > 0);
        QVERIFY(!countPixels(image, legend, isYellow));
    }

    // The handout holds the pages the two jobs printed, made on the default
    // printer's paper: as many, each with the same text.
    void handoutHoldsWhatThePrinterPrinted_data() {
        QTest::addColumn<QList<QPoint>>("cells"); // (column, row) of data stores
        QTest::addColumn<bool>("iceInformation");
        // 10 columns by 21 rows prints in portrait; the next row, 19 columns by 5 rows, in
        // landscape.
        QTest::newRow("portrait map") << QList<QPoint>{{5, 0}, {14, 20}} << true;
        QTest::newRow("landscape map") << QList<QPoint>{{0, 0}, {18, 4}} << false;
    }

    void handoutHoldsWhatThePrinterPrinted() {
        QFETCH(QList<QPoint>, cells);
        QFETCH(bool, iceInformation);
        PrintProgram program;
        TMatrix matrix;
        for (int n = 0; n < cells.size(); ++n)
            Place(matrix, cells[n].y(), cells[n].x(), ntDS, n + 1, scOrange, n + 2);
        program.document().reset(matrix);
        QStringList memo;
        // Enough lines to fill more than one page, which is verified below; otherwise the
        // page-by-page comparison would cover a single page. A filled memo is printed as it
        // stands, whereas an empty one is built from the matrix first.
        for (int n = 1; n <= 150; ++n)
            memo << QStringLiteral("Línea %1 del texto").arg(n);
        program.viewer().setLines(memo);

        const QStringList before = PrintOutput::jobs();
        QVERIFY(!program.printThroughDialog({true, true, iceInformation, true}));
        const QStringList jobs = PrintOutput::newJobs(before);
        QCOMPARE(jobs.size(), 2);

        QTemporaryDir folder;
        const QString handout = folder.filePath(QStringLiteral("handout.pdf"));
        HandoutWriter writer;
        // The handout gets the same matrix, lines and choice as the dialog, and the printer's own
        // paper, since another page size could break the lines differently.
        QVERIFY2(writer.write(matrix, memo, {true, true, iceInformation, true},
                              defaultPrinterPaper(), handout),
                 qPrintable(writer.errorString()));

        const int descriptionPages = pdf::pages(jobs[1]);
        QVERIFY(descriptionPages > 1);
        // The map takes the handout's first page, so page p of the description job is compared
        // with page p + 1 of the handout.
        QCOMPARE(pdf::pages(handout), 1 + descriptionPages);
        QCOMPARE(pdf::text(handout, 1).simplified(), pdf::text(jobs[0]).simplified());
        for (int page = 1; page <= descriptionPages; ++page)
            QCOMPARE(textLines(pdf::text(handout, 1 + page)), textLines(pdf::text(jobs[1], page)));
    }

    void descriptionPages_data() {
        QTest::addColumn<int>("extraLines"); // beyond two full pages
        QTest::addColumn<int>("pages");
        // If 60 lines fit on a page, 120 lines must give 2 pages without a blank third, and 121
        // lines must give 3.
        QTest::newRow("two full pages") << 0 << 2;
        QTest::newRow("one line more") << 1 << 3;
    }

    void descriptionPages() {
        QFETCH(int, extraLines);
        QFETCH(int, pages);
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Portrait);
        // The font is measured on the printer itself, so its height is in the same dots as the
        // page height. Integer division drops a line that would fit only in part.
        const int linesPerPage =
            printer.height() / QFontMetrics(printFont(DescriptionPointSize), &printer).height();
        QVERIFY(linesPerPage > 10);

        PrintProgram program;
        QStringList memo;
        for (int n = 1; n <= 2 * linesPerPage + extraLines; ++n)
            memo << QStringLiteral("Linea %1 del texto").arg(n);
        program.viewer().setLines(memo);

        const QStringList before = PrintOutput::jobs();
        // Node numbers and ICE information are ticked without the map, and still just one job, the
        // description, may come out.
        QVERIFY(!program.printThroughDialog({false, true, true, true}));
        const QStringList jobs = PrintOutput::newJobs(before);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(pdf::title(jobs[0]), QStringLiteral("Descripción del Sistema"));
        QCOMPARE(pdf::pageSize(jobs[0]), QSize(595, 842));
        QVERIFY(!pdf::turnedOnSheet(jobs[0]));
        QCOMPARE(pdf::pages(jobs[0]), pages);
        // Page p must hold the p-th block of linesPerPage lines. On a short last page mid()
        // returns what is left, a single line in the "one line more" case.
        for (int p = 1; p <= pages; ++p)
            QCOMPARE(textLines(pdf::text(jobs[0], p)),
                     memo.mid((p - 1) * linesPerPage, linesPerPage));
        QCOMPARE(program.viewer().lines(), memo);
    }
};

// The .moc file below has to be included because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PrintJobsTest)
#include "PrintJobsTest.moc"
