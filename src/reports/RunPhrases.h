#pragma once

#include "DescriptionLanguage.h"
#include "model/Run.h"

#include <QTimeZone>

#include <initializer_list>
#include <string>
#include <string_view>

namespace zelvorn {

// Who an event is worded for. The players' wording leaves out what their view
// strips (ratings, ICE kinds, codes unless shown), whatever the event holds.
struct TRunWording {
    TDescriptionLanguage Language = TDescriptionLanguage::English;
    bool ForPlayers = false;
    bool ShowCodes = false; // for the players: the nodes' security codes
};

// The run's fixed words, each in every language.
enum class TRunWord {
    RecapTitle,        // {1} the system's name
    RecapTitleUnnamed,
    GameMastersRecap,
    PlayersRecap,
    SystemHeading,
    GridLine,          // {1} x {2}
    SecurityLine,      // {1} code, {2} rating
    NodesLine,         // {1} nodes
    RevealedNodesLine, // {1} revealed nodes
    RunnersLine,       // {1} list
    RunnerEntry,       // {1} name, {2} letter
    TotalsHeading,
    VisitedTotal,
    BrokenInTotal,
    CrashedTotal,
    IceDefeatedTotal,
    IceActiveTotal,
    PathHeading,
    PathEntry, // {1} node, {2} runner
    PathEntryInRound, // {1} node, {2} runner, {3} round
    IceHeading,
    IceBeatenEntry,  // {1} ICE, {2} rating, {3} node
    IceBeatenOnNode, // {1} node
    FilesHeading,
    FileEntry,       // {1} name, {2} file number, {3} worth
    ErasedEntry,     // {1} names
    FilesTotal,      // {1} count, {2} worth
    AlertHeading,
    AlertPeak,       // {1} peak, {2} segments
    ThresholdEntry,  // {1} name, {2} segment, {3} when
    NoThresholds,
    NotesHeading,
    NoteEntry,       // {1} node, {2} note
    TimelineHeading,
    RoundHeading,    // {1} round
    NothingYet,
    None,
    Round,           // {1}, as a log line starts
};

// A fixed word of the run in `language`, {1}, {2} … filled from `values`.
std::string runWord(TRunWord word, TDescriptionLanguage language,
                    std::initializer_list<std::string_view> values = {});

// The colour a security code is known by: "Orange", "Naranja"; its number
// for a code only a damaged file holds.
std::string runCodeWord(int32_t code, TDescriptionLanguage language);

// "SPU 12", as the run's texts name a node.
std::string runNodeLabel(const TEventNode& node);

// What the event says, in UTF-8: "Kira broke into SPU 12 (Orange 6)".
std::string runEventText(const TRunEvent& event, const TRunWording& wording);

// The event as the log shows it: "Round 3 · 21:14 · Kira broke into SPU 12
// (Orange 6)", the time in `zone`; without the round when the event has none
// (a players' event while the round is not shown).
std::string runLogLine(const TRunEvent& event, const TRunWording& wording,
                       const QTimeZone& zone = QTimeZone::systemTimeZone());

// "21:14", as the log gives an event's wall-clock time in `zone`.
std::string runClockTime(TWallTime time, const QTimeZone& zone);

} // namespace zelvorn
