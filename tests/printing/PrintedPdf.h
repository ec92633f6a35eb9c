#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zelvorn::test {

// The jobs the test print server turned into PDF files, one file per job, in
// the folder named by ZELVORN_PRINT_OUTPUT_DIR.
class PrintOutput {
public:
    // Empty when no print server was set up for the tests.
    static QString directory();
    // The files there, in the order the jobs were sent.
    static QStringList jobs();
    // Waits until the queue is idle and returns the files of the jobs sent
    // since `before` was taken; empty if the server took too long.
    static QStringList newJobs(const QStringList& before);
};

// What poppler's tools read from a printed PDF.
namespace pdf {
// The document title. cups-pdf stores the job name's UTF-8 bytes as if they
// were Latin-1 ("DescripciÃ³n"); that is undone here.
QString title(const QString& file);
int pages(const QString& file);
// The sheet of a page, in points. The server, like a printer, turns a landscape
// page onto the portrait sheet in its tray: the text then runs up the sheet.
QSize pageSize(const QString& file, int page = 1);
// Whether the first word on the first page runs up the sheet, as it does on a
// landscape page turned onto it.
bool turnedOnSheet(const QString& file);
// The text of one page (0: all pages) as pdftotext lays it out.
QString text(const QString& file, int page = 0);
// One page rasterised at `dpi` without anti-aliasing, so every hatch line and
// outline keeps its own colour; a page turned on its sheet is turned back.
QImage raster(const QString& file, int page, int dpi);
} // namespace pdf

} // namespace zelvorn::test
