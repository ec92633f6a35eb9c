#pragma once

#include "RunPhrases.h"
#include "model/Matrix.h"
#include "model/Run.h"

#include <QTimeZone>

#include <string>

namespace zelvorn {

struct TRecapOptions {
    TDescriptionLanguage Language = TDescriptionLanguage::English;
    // Only what the players may see, through their view of the run; otherwise
    // everything, the game master's notes and lines included.
    bool ForPlayers = false;
    bool ShowCodes = false; // the players' view shows the security codes
    std::string SystemName; // UTF-8, for the title; empty for none
    QTimeZone TimeZone = QTimeZone::systemTimeZone();
};

// The run as Markdown, in UTF-8: the system, the path taken, ICE beaten, files
// taken and their worth, the alert's peak and the thresholds crossed, and the
// timeline by round.
std::string recapMarkdown(const TMatrix& matrix, const TRun& run, const TRecapOptions& options);

} // namespace zelvorn
