#include "PrintJobs.h"

#include "DescriptionPages.h"
#include "MapPage.h"
#include "PrintFonts.h"
#include "PrinterStatus.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace zelvorn {

namespace {
QString CouldNotStart(const QString& title, const QPrinter& printer) {
    return QStringLiteral("The printer \"%1\" could not start the job \"%2\".")
        .arg(printer.printerName(), title);
}

QString Failed(const QString& title, const QPrinter& printer) {
    return QStringLiteral("The job \"%1\" failed on the printer \"%2\" and was cancelled.")
        .arg(title, printer.printerName());
}

// Ends a job; false if the printer reported an error on the way.
bool EndJob(QPainter& painter, QPrinter& printer) {
    return painter.end() && printer.printerState() != QPrinter::Error;
}
} // namespace

void SetUpMapPrinter(QPrinter& printer, const TMapExtent& extent) {
    printer.setPageOrientation(extent.WantsPortrait() ? QPageLayout::Portrait
                                                      : QPageLayout::Landscape);
    if (printer.resolution() > MapResolution)
        printer.setResolution(MapResolution);
}

bool DefaultPrinterInstalled() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString NoPrinterMessage() {
    return QStringLiteral(
        "No printer is installed. Install a printer and make it the default one to print.");
}

QString DefaultPrinterProblem() {
    if (!DefaultPrinterInstalled())
        return NoPrinterMessage();
    if (const auto status = DefaultPrinterStatus())
        return status->Refusal();
    return QString();
}

QString PrintMatrixMap(const TMatrix& matrix, bool nodeNumbers, bool iceInformation) {
    if (const QString problem = DefaultPrinterProblem(); !problem.isEmpty())
        return problem;
    const TMapPage page(matrix, nodeNumbers, iceInformation);
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    SetUpMapPrinter(printer, page.Extent());
    printer.setDocName(MapJobTitle);

    QPainter painter;
    if (!painter.begin(&printer))
        return CouldNotStart(MapJobTitle, printer);
    page.Draw(painter, QSize(printer.width(), printer.height()));
    if (!EndJob(painter, printer))
        return Failed(MapJobTitle, printer);
    return QString();
}

QString PrintDescription(const QStringList& lines) {
    if (const QString problem = DefaultPrinterProblem(); !problem.isEmpty())
        return problem;
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    const QFont font = PrintFont(DescriptionPointSize);
    const TDescriptionPages pages(printer.height(), QFontMetrics(font, &printer).height());
    if (!pages.Fits())
        return QStringLiteral("The page of the printer \"%1\" is too short for one line of the "
                              "description.")
            .arg(printer.printerName());
    printer.setDocName(DescriptionJobTitle);

    QPainter painter;
    if (!painter.begin(&printer))
        return CouldNotStart(DescriptionJobTitle, printer);
    painter.setFont(font);
    if (!pages.Draw(painter, printer, lines)) {
        printer.abort();
        painter.end();
        return Failed(DescriptionJobTitle, printer);
    }
    if (!EndJob(painter, printer))
        return Failed(DescriptionJobTitle, printer);
    return QString();
}

} // namespace zelvorn
