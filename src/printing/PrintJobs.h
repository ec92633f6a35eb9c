#pragma once

#include "JobTitles.h"
#include "MapExtent.h"
#include "model/Matrix.h"
#include "model/Result.h"
#include "reports/DescriptionLanguage.h"

#include <QString>
#include <QStringList>

class QPrinter;

namespace zelvorn {

// The two print jobs on the system's default printer with its current settings.
// Each returns an empty string when the job went to the printer, or else what
// the user should read about why it did not.

bool defaultPrinterInstalled();
QString noPrinterMessage();
// Whether the default printer is installed and takes jobs now; else what the
// user should read (no printer, or which printer refuses and why).
TResult<void, QString> defaultPrinterReady();

// Qt's hatches are 8 by 8 device dots: on a 1200 dpi printer a tint in which
// no pattern shows. The map is printed at no more than 300 dpi.
constexpr int MapResolution = 300;
// Orientation and resolution of the map job for a map of `extent`.
void setUpMapPrinter(QPrinter& printer, const MapExtent& extent);

// The whole map on one page: header, legend, and labels as the two options ask.
TResult<void, QString>
printMatrixMap(const TMatrix& matrix, bool nodeNumbers, bool iceInformation,
               TDescriptionLanguage language = TDescriptionLanguage::Spanish);
// The lines as they stand, over as many pages as they need.
TResult<void, QString>
printDescription(const QStringList& lines,
                 TDescriptionLanguage language = TDescriptionLanguage::Spanish);

} // namespace zelvorn
