#pragma once

#include "Settings.h"

#include <cstdint>
#include <string>

namespace zelvorn {

enum class TGenerationStatus {
    Done,       // the CPU stands; the grid holds the system
    Impossible, // MinStepsToCPU is longer than any chain the grid can hold
    GaveUp,     // no attempt placed the CPU within the attempt bound
};

struct TGenerationResult {
    TGenerationStatus Status = TGenerationStatus::Done;
    int64_t Attempts = 0;
    int32_t Nodes = 0; // nodes made in the last attempt; connectors are not nodes
};

// "Hecho en: <attempts> cantidad de nodos: <nodes>", shown after a successful run.
std::string completionMessage(const TGenerationResult& result);

// Why a run ended without a system and what to change, for a message box or stderr.
std::string failureMessage(const TGenerationResult& result, const TSettings& settings);

} // namespace zelvorn
