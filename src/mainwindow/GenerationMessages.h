#pragma once

#include <QString>

namespace zelvorn {

struct TGenerationFailure;
struct TSettings;

// Why a run of Create Matrix ended without a system and what to change, for
// the window's message box: in English the very words the tool prints.
QString generationFailureText(const TGenerationFailure& failed, const TSettings& settings);

} // namespace zelvorn
