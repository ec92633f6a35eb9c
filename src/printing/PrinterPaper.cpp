/*
 * Reads layout and resolution from the default printer, or takes the fallback paper without one,
 * and turns the printer's layout upright as printDescription does.
 */
#include "PrinterPaper.h"

#include "PrintJobs.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace zelvorn {

THandoutPaper defaultPrinterPaper() {
    if (!defaultPrinterInstalled())
        return THandoutPaper::fallbackPaper();
    const QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    THandoutPaper paper{printer.pageLayout(), printer.resolution()};
    paper.Layout.setOrientation(QPageLayout::Portrait);
    return paper;
}

} // namespace zelvorn
