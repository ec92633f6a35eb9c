/*
 * Reads the default printer's page layout and high-mode resolution into a HandoutPaper, always
 * turned to portrait, or returns the fallback paper when no printer is installed.
 */
#include "PrinterPaper.h"

#include "PrintJobs.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace zelvorn {

HandoutPaper defaultPrinterPaper() {
    if (!defaultPrinterInstalled())
        return HandoutPaper::fallbackPaper();
    const QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    HandoutPaper paper{printer.pageLayout(), printer.resolution()};
    paper.Layout.setOrientation(QPageLayout::Portrait);
    return paper;
}

} // namespace zelvorn
