#pragma once

#include "model/Matrix.h"

#include <QString>
#include <QStringList>

namespace zelvorn {

// The two print jobs on the system's default printer with its current settings.
// Each returns an empty string when the job went to the printer, or else what
// the user should read about why it did not.

inline const QString MapJobTitle = QStringLiteral("Sistema de Matriz");
inline const QString DescriptionJobTitle = QStringLiteral("Descripción del Sistema");

bool DefaultPrinterInstalled();
QString NoPrinterMessage();

// The whole map on one page: header, legend, and labels as the two options ask.
QString PrintMatrixMap(const TMatrix& matrix, bool nodeNumbers, bool iceInformation);
// The lines as they stand, over as many pages as they need.
QString PrintDescription(const QStringList& lines);

} // namespace zelvorn
