#pragma once

#include "Result.h"
#include "Settings.h"

#include <cstdint>
#include <string>

namespace zelvorn {

// How a run that placed the CPU went.
struct TGenerationResult {
    int64_t Attempts = 0;
    int32_t Nodes = 0; // nodes made in the last attempt; connectors are not nodes
};

// Why a run ended without a system.
struct TGenerationFailure {
    enum class Reason {
        Impossible, // MinStepsToCPU is longer than any chain the grid can hold
        GaveUp,     // no attempt placed the CPU within the attempt bound
    };
    Reason Why = Reason::Impossible;
    int64_t Attempts = 0;
};

// What a generation run gives: a system made, or why none was.
using TGeneration = TResult<TGenerationResult, TGenerationFailure>;

// "Hecho en: <attempts> cantidad de nodos: <nodes>", shown after a successful run.
std::string completionMessage(const TGenerationResult& result);

// Why a run ended without a system and what to change, for a message box or stderr.
std::string failureMessage(const TGenerationFailure& failed, const TSettings& settings);

// The attempts a run made, whichever way it ended.
inline int64_t attemptsOf(const TGeneration& run) {
    return run.ok() ? run->Attempts : run.why().Attempts;
}
inline int64_t attemptsOf(const TGenerationResult& made) {
    return made.Attempts;
}

} // namespace zelvorn
