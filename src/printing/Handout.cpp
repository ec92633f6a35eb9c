/*
 * Writes the map page and the description pages into one PDF through a single painter. The path
 * form wraps the device form in a SaveFile, so both share the same page code. Resolution and
 * orientation are set before the page they are meant for begins, and everything measured in device
 * units is measured after that. Each failure leaves its reason in m_error and ends the writing.
 */
#include "Handout.h"

#include "DescriptionPages.h"
#include "JobTitles.h"
#include "MapPage.h"
#include "PrintFonts.h"
#include "PrintJobs.h"
#include "files/SaveFile.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; a program that
// installs no translation, as the tool, keeps them English.
struct Words {
    // Gives the struct a static tr() with this context, so that the free-standing code here can
    // translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(zelvorn::Handout)
};
} // namespace

HandoutPaper HandoutPaper::fallbackPaper() {
    const QPageSize size(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                             ? QPageSize::Letter
                             : QPageSize::A4);
    return {QPageLayout(size, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point),
            1200};
}

bool HandoutWriter::write(const TMatrix& matrix, const QStringList& descriptionLines,
                          const HandoutContents& contents, const HandoutPaper& paper,
                          const QString& path) {
    SaveFile file(path);
    // The device form puts its reason in m_error; the callback hands it to SaveFile as the
    // failure.
    const bool saved = file.save([&](QIODevice& device) -> TResult<void, QString> {
        if (!write(matrix, descriptionLines, contents, paper, device))
            return failure(m_error);
        return {};
    });
    // Replaces the bare reason with the file's own message, and holds for failures of the file
    // itself, which the callback never sees.
    m_error = file.errorString();
    return saved;
}

bool HandoutWriter::write(const TMatrix& matrix, const QStringList& descriptionLines,
                          const HandoutContents& contents, const HandoutPaper& paper,
                          QIODevice& device) {
    m_error.clear();
    // Refused before a PDF writer exists, so nothing has been written to the device.
    if (!contents.MatrixMap && !contents.Description) {
        m_error = Words::tr("a handout needs the map or the description");
        return false;
    }
    const MapPage mapPage(matrix, contents.NodeNumber, contents.IceInformation);
    QPdfWriter pdf(&device);
    pdf.setCreator(QStringLiteral("Zelvorn"));
    pdf.setTitle(contents.MatrixMap ? mapJobTitle(contents.Language)
                                    : descriptionJobTitle(contents.Language));
    QPageLayout layout = paper.Layout;
    // Each job sets its page up as it does on the printer: the map turned to fit
    // and at no more than the map's resolution, the description upright.
    if (contents.MatrixMap) {
        // Follows the used part of the grid, not the whole grid, and overrides the orientation the
        // paper came with.
        layout.setOrientation(mapPage.extent().wantsPortrait() ? QPageLayout::Portrait
                                                               : QPageLayout::Landscape);
        // The map may be coarser than MapResolution but not finer: a paper at half that resolution
        // keeps its own.
        pdf.setResolution(std::min(paper.Resolution, MapResolution));
    } else {
        layout.setOrientation(QPageLayout::Portrait);
        pdf.setResolution(paper.Resolution);
    }
    // Has to come before the painter begins, since that starts the first page.
    pdf.setPageLayout(layout);

    QPainter painter;
    if (!painter.begin(&pdf)) {
        m_error = Words::tr("cannot start the PDF");
        return false;
    }
    if (contents.MatrixMap)
        mapPage.draw(painter, QSize(pdf.width(), pdf.height()));
    if (contents.Description) {
        if (contents.MatrixMap) {
            // A page's resolution and orientation hold from the page begun after them.
            pdf.setResolution(paper.Resolution);
            pdf.setPageOrientation(QPageLayout::Portrait);
            pdf.newPage();
        }
        // The font and page height are measured only now, because the map page may have had
        // another resolution and orientation; earlier figures would give the wrong number of lines
        // to a page.
        const QFont font = printFont(DescriptionPointSize);
        const DescriptionPages pages(pdf.height(), QFontMetrics(font, &pdf).height());
        if (!pages.fits()) {
            painter.end();
            m_error = Words::tr("the page is too short for one line of the description");
            return false;
        }
        // DescriptionPages takes the ascent from the painter's font, so this must be the font
        // whose height was measured above.
        painter.setFont(font);
        if (!pages.draw(painter, pdf, descriptionLines)) {
            painter.end();
            m_error = Words::tr("cannot begin a new page");
            return false;
        }
    }
    // Ending the painter completes the PDF, so success is reported only after it.
    if (!painter.end()) {
        m_error = Words::tr("cannot finish the PDF");
        return false;
    }
    return true;
}

} // namespace zelvorn
