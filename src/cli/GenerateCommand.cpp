/*
 * Runs generate in two steps, handing the parsed options to the batch; help or a refused line ends
 * before it.
 */
#include "Commands.h"

#include "GenerateBatch.h"
#include "GenerateOptions.h"

namespace zelvorn::cli {

CommandResult runGenerate(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const Outcome<GenerateOptions> options = parseGenerateArguments(arguments, out);
    if (!options.ok())
        return options.why();
    return runGenerateBatch(*options, out, err);
}

} // namespace zelvorn::cli
