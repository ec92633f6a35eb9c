/*
 * Turns a failed generation into a translatable sentence that names the limits it ran into,
 * followed by advice on which preferences to change.
 */
#include "GenerationMessages.h"

#include "model/GenerationLimits.h"
#include "model/GenerationResult.h"

#include <QCoreApplication>

namespace zelvorn {

namespace {
// Gives the free function below a tr() with its own translation context; renaming the context
// would detach existing translations.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::GenerationMessages)
};
} // namespace

QString generationFailureText(const TGenerationFailure& failed, const TSettings& settings) {
    const QString advice =
        Words::tr(" Lower \"Minimal steps to CPU:\" or enlarge the grid in the Preferences.");
    switch (failed.Why) {
    case TGenerationFailure::Reason::Impossible:
        // Each arg() fills the lowest-numbered marker left, so the calls must keep the order %1 to
        // %4.
        return Words::tr("A %1 x %2 grid has room for chains of at most %3 steps, so no CPU can "
                         "stand %4 steps from the SAN.")
                   .arg(settings.GridWidth)
                   .arg(settings.GridHeight)
                   .arg(longestPossibleChain(settings))
                   .arg(settings.MinStepsToCPU) +
               advice;
    case TGenerationFailure::Reason::GaveUp:
        return Words::tr("No system with its CPU at least %1 steps from the SAN was found in %2 "
                         "attempts on a %3 x %4 grid.")
                   .arg(settings.MinStepsToCPU)
                   .arg(failed.Attempts)
                   .arg(settings.GridWidth)
                   .arg(settings.GridHeight) +
               advice;
    }
    // Reached for a reason that no case handles; the caller then gets a null string.
    return QString();
}

} // namespace zelvorn
