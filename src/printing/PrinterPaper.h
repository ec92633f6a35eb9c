#pragma once

#include "Handout.h"

namespace zelvorn {

// The default printer's paper, so that a handout holds the very pages its two
// jobs would print; without a printer, HandoutPaper::fallbackPaper().
HandoutPaper defaultPrinterPaper();

} // namespace zelvorn
