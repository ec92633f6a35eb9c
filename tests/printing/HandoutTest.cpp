/*
 * HandoutWriter writes real PDF files into temporary folders, and the pdf helpers read back their
 * page count, title, page sizes and text. The parameterised test expects an optional map page
 * first and the description pages after it, with page breaks worked out separately by
 * LinesPerPage. Two further tests cover refusals, where write returns false and errorString gives
 * the message.
 */
#include "PrintedPdf.h"

#include "printing/Handout.h"
#include "printing/MapPage.h"
#include "printing/PrintFonts.h"

#include <QFontMetrics>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace zelvorn {
namespace {

using namespace test;

// A4, the margins and resolution Qt gives a printer of its own.
HandoutPaper a4Paper() {
    return {QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                        QPageLayout::Point),
            1200};
}

// Lines on a description page of `paper`, as the description job counts them.
int LinesPerPage(const HandoutPaper& paper) {
    // The writer serves only for measuring, so its output goes to the null device. Layout and
    // resolution must be set before height() is read, because both change the number of device
    // pixels on the page.
    QPdfWriter writer(QStringLiteral("/dev/null"));
    writer.setPageLayout(paper.Layout);
    writer.setResolution(paper.Resolution);
    // Measuring the font against the writer gives its height in the same device pixels as the
    // page. The integer division drops a last line that would only partly fit.
    return writer.height() / QFontMetrics(printFont(DescriptionPointSize), &writer).height();
}

// Nodes spread over more columns than rows: a landscape map.
TMatrix wideSystem() {
    TMatrix matrix;
    // Eleven nodes stand in row 2 at columns 0, 2, up to 20, numbered 1 to 11. Column 4 holds node
    // 3 and is the only one with ICE, which is why the tests look for "(3) PAI" and "(11)".
    for (int col = 0; col <= 20; col += 2) {
        matrix.cell(2, col).NodeType = ntSPU;
        matrix.cell(2, col).NodeNumber = col / 2 + 1;
        matrix.cell(2, col).IceType = col == 4 ? 3 : 0;
    }
    matrix.Settings.SystemRating = 9;
    return matrix;
}

// The non-empty lines of a text, without the spaces pdftotext lays around them.
QStringList textLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

// One choice of contents with the number of map pages and the PDF title it must give. The
// description's page count is not stored, as it follows from Contents.Description.
struct ContentsCase {
    const char* Name;
    HandoutContents Contents;
    int MapPages;
    QString Title;
};

void PrintTo(const ContentsCase& c, std::ostream* os) {
    *os << c.Name;
}

class HandoutPages : public ::testing::TestWithParam<ContentsCase> {};

TEST_P(HandoutPages, TheMapPageThenTheDescriptionPages) {
    const ContentsCase& c = GetParam();
    const HandoutPaper paper = a4Paper();
    const int perPage = LinesPerPage(paper);
    // A very small count would mean the font or page was measured wrongly, and the page
    // comparisons below would prove little.
    ASSERT_GT(perPage, 10);
    QStringList description;
    // Two full pages and three lines more, so a description always takes three pages and the last
    // one is partly filled.
    for (int n = 1; n <= 2 * perPage + 3; ++n)
        description << QStringLiteral("Línea %1 del texto").arg(n);
    const int descriptionPages = c.Contents.Description ? 3 : 0;

    QTemporaryDir folder;
    const QString path = folder.filePath("handout.pdf");
    const TMatrix matrix = wideSystem();
    HandoutWriter writer;
    ASSERT_TRUE(writer.write(matrix, description, c.Contents, paper, path))
        << writer.errorString().toStdString();

    ASSERT_EQ(pdf::pages(path), c.MapPages + descriptionPages);
    EXPECT_EQ(pdf::title(path), c.Title);
    if (c.MapPages) {
        // A4 in points is 595 by 842; the wide system turns its page although the paper given is
        // portrait.
        EXPECT_EQ(pdf::pageSize(path, 1), QSize(842, 595)) << "the map page turned to fit";
        // simplified() joins the words with single spaces, so the comparison does not depend on
        // how the text was laid out on the page.
        const QString map = pdf::text(path, 1).simplified();
        const QString header = MapPage::headerText(matrix.Settings).simplified() +
                               QStringLiteral(" Azul Verde Naranja Rojo");
        EXPECT_TRUE(map.startsWith(header)) << map.toStdString();
        // The ICE mark is expected only together with the node numbers; either choice alone leaves
        // it out.
        EXPECT_EQ(map.contains(QStringLiteral("(3) PAI")),
                  c.Contents.NodeNumber && c.Contents.IceInformation)
            << map.toStdString();
        EXPECT_EQ(map.contains(QStringLiteral("(11)")), c.Contents.NodeNumber);
    }
    for (int page = 0; page < descriptionPages; ++page) {
        const int pdfPage = c.MapPages + page + 1;
        EXPECT_EQ(pdf::pageSize(path, pdfPage), QSize(595, 842));
        // mid() stops at the end of the list, so the third page is compared with just the three
        // lines left.
        EXPECT_EQ(textLines(pdf::text(path, pdfPage)), description.mid(page * perPage, perPage))
            << "page " << pdfPage;
    }
}

// The four flags are map, node numbers, ICE information and description, in that order. English
// changes the expected title, while the map's header and legend are still checked in Spanish. The
// Name of each row becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Choices, HandoutPages,
    ::testing::Values(
        ContentsCase{"Everything", {true, true, true, true}, 1, "Sistema de Matriz"},
        ContentsCase{"MapWithNumbersOnly", {true, true, false, false}, 1, "Sistema de Matriz"},
        ContentsCase{"MapWithoutLabels", {true, false, false, true}, 1, "Sistema de Matriz"},
        ContentsCase{"DescriptionOnly", {false, true, true, true}, 0, "Descripción del Sistema"},
        ContentsCase{"EverythingInEnglish",
                     {true, true, true, true, TDescriptionLanguage::English},
                     1,
                     "Matrix System"},
        ContentsCase{"DescriptionOnlyInEnglish",
                     {false, true, true, true, TDescriptionLanguage::English},
                     0,
                     "System Description"}),
    [](const ::testing::TestParamInfo<ContentsCase>& info) { return info.param.Name; });

TEST(Handout, WithNeitherTheMapNorTheDescriptionNothingIsWritten) {
    QTemporaryDir folder;
    const QString path = folder.filePath("handout.pdf");
    HandoutWriter writer;
    // A description line is passed although it was not chosen, which shows that the choice decides
    // and not an empty text.
    EXPECT_FALSE(writer.write(wideSystem(), {"x"}, {false, true, true, false}, a4Paper(), path));
    EXPECT_EQ(
        writer.errorString(),
        QStringLiteral("Cannot write %1: a handout needs the map or the description").arg(path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Handout, NamesTheFileItCannotWrite) {
    QTemporaryDir folder;
    // The temporary folder exists but its "missing" subfolder does not, so the file cannot be
    // opened.
    const QString path = folder.filePath("missing/handout.pdf");
    HandoutWriter writer;
    EXPECT_FALSE(writer.write(wideSystem(), {"x"}, {}, a4Paper(), path));
    EXPECT_EQ(writer.errorString(),
              QStringLiteral("Cannot write %1: No such file or directory").arg(path));
}

} // namespace
} // namespace zelvorn
