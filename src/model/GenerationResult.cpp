/*
 * Turns the outcome of a generation run into text: one line of counts for a success, and for a
 * failure a sentence built from the run's settings, ending in advice both reasons share.
 */
#include "GenerationResult.h"

#include "GenerationLimits.h"

namespace zelvorn {

std::string completionMessage(const TGenerationResult& result) {
    return "Hecho en: " + std::to_string(result.Attempts) +
           " cantidad de nodos: " + std::to_string(result.Nodes);
}

std::string failureMessage(const TGenerationFailure& failed, const TSettings& settings) {
    const std::string grid =
        std::to_string(settings.GridWidth) + " x " + std::to_string(settings.GridHeight);
    const std::string advice =
        " Lower \"Minimal steps to CPU:\" or enlarge the grid in the Preferences.";
    switch (failed.Why) {
    case TGenerationFailure::Reason::Impossible:
        // A 10 x 10 grid has 5 x 5 node positions, so the text gives 24 steps as the longest
        // chain.
        return "A " + grid + " grid has room for chains of at most " +
               std::to_string(longestPossibleChain(settings)) +
               " steps, so no CPU can stand " + std::to_string(settings.MinStepsToCPU) +
               " steps from the SAN." + advice;
    case TGenerationFailure::Reason::GaveUp:
        return "No system with its CPU at least " + std::to_string(settings.MinStepsToCPU) +
               " steps from the SAN was found in " + std::to_string(failed.Attempts) +
               " attempts on a " + grid + " grid." + advice;
    }
    // Both reasons return above; the empty text covers only a value outside the enum.
    return {};
}

} // namespace zelvorn
