/*
 * Runs the map job and the description job on the default printer. Both first pass through
 * defaultPrinterReady(), then set up a QPrinter, open a painter on it, draw and close with
 * endJob(). Page settings, resolution and document name are in place before the painter begins,
 * because the page size and font metrics are read from the configured printer. Failures come back
 * as translated messages, while the job title follows the `language` argument.
 */
#include "PrintJobs.h"

#include "DescriptionPages.h"
#include "MapPage.h"
#include "PrintFonts.h"
#include "PrinterStatus.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; a program that
// installs no translation, as the tool, keeps them English.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::PrintJobs)
};

QString couldNotStart(const QString& title, const QPrinter& printer) {
    return Words::tr("The printer \"%1\" could not start the job \"%2\".")
        .arg(printer.printerName(), title);
}

QString failed(const QString& title, const QPrinter& printer) {
    // The two-argument arg() fills both places in one pass, so a "%2" inside a title stays as it
    // is.
    return Words::tr("The job \"%1\" failed on the printer \"%2\" and was cancelled.")
        .arg(title, printer.printerName());
}

// Ends a job; false if the printer reported an error on the way.
bool endJob(QPainter& painter, QPrinter& printer) {
    // end() comes first because it flushes the last page, and an error raised by that would be
    // missed if the state were read earlier.
    return painter.end() && printer.printerState() != QPrinter::Error;
}
} // namespace

void setUpMapPrinter(QPrinter& printer, const MapExtent& extent) {
    printer.setPageOrientation(extent.wantsPortrait() ? QPageLayout::Portrait
                                                      : QPageLayout::Landscape);
    // Only lowers the resolution: 1200 dpi becomes 300, while a 203 dpi printer keeps its own.
    if (printer.resolution() > MapResolution)
        printer.setResolution(MapResolution);
}

bool defaultPrinterInstalled() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString noPrinterMessage() {
    return Words::tr(
        "No printer is installed. Install a printer and make it the default one to print.");
}

TResult<void, QString> defaultPrinterReady() {
    if (!defaultPrinterInstalled())
        return failure(noPrinterMessage());
    // When the print system gives no status, the job is let through; only a known refusal stops
    // it.
    if (const auto status = defaultPrinterStatus(); status && !status->refusal().isEmpty())
        return failure(status->refusal());
    return {};
}

TResult<void, QString> printMatrixMap(const TMatrix& matrix, bool nodeNumbers, bool iceInformation,
                                      TDescriptionLanguage language) {
    if (auto ready = defaultPrinterReady(); !ready.ok())
        return ready;
    const MapPage page(matrix, nodeNumbers, iceInformation);
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    // Must precede draw(): orientation and resolution both change the width() and height() passed
    // as the page size.
    setUpMapPrinter(printer, page.extent());
    const QString title = mapJobTitle(language);
    printer.setDocName(title);

    QPainter painter;
    if (!painter.begin(&printer))
        return failure(couldNotStart(title, printer));
    page.draw(painter, QSize(printer.width(), printer.height()));
    if (!endJob(painter, printer))
        return failure(failed(title, printer));
    return {};
}

TResult<void, QString> printDescription(const QStringList& lines, TDescriptionLanguage language) {
    if (auto ready = defaultPrinterReady(); !ready.ok())
        return ready;
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    const QFont font = printFont(DescriptionPointSize);
    // The metrics are taken for the printer, so the line height is in the same device units as the
    // page height.
    const DescriptionPages pages(printer.height(), QFontMetrics(font, &printer).height());
    // Checked before begin(), so a page too short for one line never starts a job.
    if (!pages.fits())
        return failure(Words::tr("The page of the printer \"%1\" is too short for one line of "
                                 "the description.")
                           .arg(printer.printerName()));
    const QString title = descriptionJobTitle(language);
    printer.setDocName(title);

    QPainter painter;
    if (!painter.begin(&printer))
        return failure(couldNotStart(title, printer));
    painter.setFont(font);
    if (!pages.draw(painter, printer, lines)) {
        // Aborts while the painter is still active, since end() would otherwise complete the job
        // with the pages drawn so far.
        printer.abort();
        painter.end();
        return failure(failed(title, printer));
    }
    if (!endJob(painter, printer))
        return failure(failed(title, printer));
    return {};
}

} // namespace zelvorn
