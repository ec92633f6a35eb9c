/*
 * Runs generate in two steps: arguments become checked options, then the batch runs; help or a
 * refusal ends it between them.
 */
#include "Commands.h"

#include "GenerateBatch.h"
#include "GenerateOptions.h"

namespace zelvorn::cli {

TCommandResult runGenerate(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const TOutcome<TGenerateOptions> options = parseGenerateArguments(arguments, out);
    if (!options.ok())
        return options.why();
    return runGenerateBatch(*options, out, err);
}

} // namespace zelvorn::cli
