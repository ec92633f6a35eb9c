#pragma once

#include "Run.h"

#include <optional>
#include <vector>

namespace zelvorn {

// What one action did to a run, both ways: apply() does it, revert() takes it
// back. Changes are reverted in the reverse order they were applied, as an undo
// stack does; each holds only what its action touched.
struct TRunChange {
    struct TStateChange {
        int Cell;
        TNodeState Before; // an empty state: none
        TNodeState After;
        bool operator==(const TStateChange&) const = default;
    };
    struct TRevealChange {
        int Cell;
        bool After; // and !After before
        bool operator==(const TRevealChange&) const = default;
    };
    struct TMove {
        int Runner;
        int Before;
        int After;
        bool operator==(const TMove&) const = default;
    };
    struct TNumber {
        int32_t Before;
        int32_t After;
        bool operator==(const TNumber&) const = default;
    };
    // The runners, the current one and the clock, for the dialogs that set them.
    struct TSetup {
        std::vector<TRunner> Runners;
        int CurrentRunner = 0;
        TAlertClock Clock;
        bool operator==(const TSetup&) const = default;
    };

    std::vector<TStateChange> States;
    std::vector<TRevealChange> Reveals;
    std::vector<TMove> Moves;
    std::optional<TNumber> Alert;
    std::optional<TNumber> Round;
    std::optional<TSetup> SetupBefore, SetupAfter;
    std::vector<TRunEvent> Logged;  // appended by apply(), removed by revert()
    std::vector<TRunEvent> Cleared; // the whole log, emptied by apply() (New Run)

    bool operator==(const TRunChange&) const = default;
    bool isEmpty() const { return *this == TRunChange{}; }

    void apply(TRun& run) const;
    void revert(TRun& run) const;
};

} // namespace zelvorn
