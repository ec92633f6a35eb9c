#pragma once

#include "model/Matrix.h"
#include "reports/DescriptionLanguage.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

class QIODevice;

namespace zelvorn {

// What a handout holds: the Print dialog's choices.
struct HandoutContents {
    bool MatrixMap = true;
    bool NodeNumber = true;
    bool IceInformation = true;
    bool Description = true;
    // The language of the description lines given, which the PDF's title follows.
    TDescriptionLanguage Language = TDescriptionLanguage::Spanish;
};

// The paper the pages are laid out on, as a printer gives it: size and margins
// in portrait, and the resolution of its device units.
struct HandoutPaper {
    QPageLayout Layout;
    int Resolution = 1200;

    // A4 (Letter where the locale measures in inches) with the margins and
    // resolution Qt gives a printer of its own: the paper without a printer.
    // defaultPrinterPaper(PrinterPaper.h) asks the printer.
    static HandoutPaper fallbackPaper();
};

// For a game master without a printer: the pages the two print jobs would print,
// the map page and then the description pages, made by the same page code, in
// one PDF.
class HandoutWriter {
public:
    // `descriptionLines` are printed as they stand, as the description job does.
    bool write(const TMatrix& matrix, const QStringList& descriptionLines,
               const HandoutContents& contents, const HandoutPaper& paper, const QString& path);
    bool write(const TMatrix& matrix, const QStringList& descriptionLines,
               const HandoutContents& contents, const HandoutPaper& paper, QIODevice& device);

    // After a failed write: for a file, the file and the reason; for a device, the reason.
    const QString& errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace zelvorn
