#pragma once

#include "Limits.h"
#include "MatrixCell.h"
#include "RevealSet.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zelvorn {

// Everything that happens while the players break into a system, kept beside
// the prepared system and never inside it. Texts are UTF-8.

inline constexpr int RunMaxEvents = 100000;
// Notes, log lines and names, in characters.
inline constexpr int RunMaxTextLength = 200;
// One letter each, A to Z, is as many as a map can tell apart.
inline constexpr TLimits RunnerCountLimits{1, 26};
inline constexpr TLimits AlertSegmentLimits{4, 20};
inline constexpr int AlertThresholdCount = 3;
// Far more rounds than any session plays; it bounds what a file may claim.
inline constexpr TLimits RoundLimits{1, 1000000};

// Seconds since 1970-01-01 UTC.
using TWallTime = int64_t;

struct TRunner {
    std::string Name;
    std::string Letter;  // one character, the runner's marker on the map
    uint32_t Colour = 0; // 0xRRGGBB
    int Cell = -1;       // the cell it stands on, -1 for none

    bool operator==(const TRunner&) const = default;
};

TRunner defaultRunner();

struct TAlertThreshold {
    std::string Name;
    int32_t Segment = 1; // reached when the alert comes to this segment

    bool operator==(const TAlertThreshold&) const = default;
};

struct TAlertClock {
    int32_t Segments = 10;
    std::array<TAlertThreshold, AlertThresholdCount> Thresholds{
        {{"Suspicious", 4}, {"Alert", 7}, {"Lockdown", 10}}};
    // Whether the players see the clock and the round.
    bool ShownToPlayers = false;

    bool operator==(const TAlertClock&) const = default;
};

// What the runners did to one node. Files are indexed 0..5 for files 1..6.
struct TNodeState {
    bool Visited = false;
    bool BrokenIn = false;
    bool IceDefeated = false;
    bool Crashed = false;
    std::array<bool, FilesPerCell> FilesCopied{};
    std::array<bool, FilesPerCell> FilesErased{};
    std::string Note;

    bool operator==(const TNodeState&) const = default;
    bool isEmpty() const { return *this == TNodeState{}; }
};

// The four marks that toggle with one key each.
enum class TNodeMark { Visited, BrokenIn, IceDefeated, Crashed };

bool hasMark(const TNodeState& state, TNodeMark mark);
void setMark(TNodeState& state, TNodeMark mark, bool on);

enum class TRunEventKind {
    Visited, // the four marks; On false for "no longer …"
    BrokenIn,
    IceDefeated,
    Crashed,
    FilesTaken,  // the DS's copied and erased files as they now stand
    Note,        // the node's note as it now stands (empty: removed)
    RunnerMoved, // the current runner now stands on the cell
    AlertRaised, // Alert is the level after
    AlertLowered,
    ThresholdCrossed, // Text names the threshold, Alert is its segment
    NextRound,        // Round is the round that begins
    LogLine,          // the game master's own line, Text
};

// The node an event was about, as it stood then: later edits of the system
// leave the event as it was.
struct TEventNode {
    int32_t NodeType = 0;
    int32_t NodeNumber = 0;
    int32_t SecurityCode = 0;
    int32_t SecurityRating = 0;
    int32_t IceType = 0;
    int32_t IceRating = 0;

    bool operator==(const TEventNode&) const = default;
};

struct TRunEvent {
    TRunEventKind Kind = TRunEventKind::LogLine;
    bool On = true;
    int32_t Round = 1;
    TWallTime Time = 0;
    std::string Runner; // the current runner's name
    int Cell = -1;      // -1 for an event about no node
    TEventNode Node;
    std::array<bool, FilesPerCell> FilesCopied{};
    std::array<bool, FilesPerCell> FilesErased{};
    int64_t CopiedWorth = 0; // NY, of the copied files, at the time
    int32_t Alert = 0;
    std::string Text;

    bool operator==(const TRunEvent&) const = default;
};

// True for the kinds that are about a node, whose Cell and Node are set.
bool isNodeEvent(TRunEventKind kind);

// The run of one system. A new run has every cell hidden, one runner standing
// nowhere, the alert at 0 and round 1.
struct TRun {
    TRevealSet Revealed;
    std::map<int, TNodeState> NodeStates; // by cell index; no empty state is kept
    std::vector<TRunner> Runners{defaultRunner()};
    int CurrentRunner = 0;
    TAlertClock Clock;
    int32_t Alert = 0;
    int32_t Round = 1;
    std::vector<TRunEvent> Events; // oldest first

    bool operator==(const TRun&) const = default;

    // The state of the node at `cell`, empty for a cell without one.
    const TNodeState& stateOf(int cell) const;
    // The name events are logged under.
    const std::string& currentRunnerName() const;
    // The highest alert the log reached, or the alert now if higher.
    int32_t alertPeak() const;
};

// A datastore's file `file` (0..5) exists: within its count, or named or valued.
bool datastoreHasFile(const TMatrixCell& cell, int file);
// What the copied files of `cell` are worth, in NY.
int64_t copiedWorth(const TMatrixCell& cell, const std::array<bool, FilesPerCell>& copied);

} // namespace zelvorn
