#pragma once

#include "model/Run.h"
#include "model/RunActions.h"
#include "reports/RunPhrases.h"

#include <QString>

namespace zelvorn {

// The game master's wording of the run in the interface's language: the log
// and panel 0 speak as the menus do, whatever the description is written in.
TRunWording interfaceRunWording();

// What the event says, as panel 0 tells it.
QString interfaceEventText(const TRunEvent& event);
// "Round 3 · 21:14 · Kira broke into SPU 12 (Orange 6)", as the Run panel logs it.
QString interfaceLogLine(const TRunEvent& event);

// Why a run action was refused, for panel 0 and the dialogs.
QString runRefusalText(TRunRefusal refusal);

} // namespace zelvorn
