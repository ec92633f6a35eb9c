#include "Commands.h"

#include "GenerateBatch.h"
#include "GenerateOptions.h"

namespace zelvorn::cli {

int runGenerate(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const TGenerateRequest request = parseGenerateArguments(arguments, out, err);
    if (!request.Options)
        return request.Status;
    return runGenerateBatch(*request.Options, out, err);
}

} // namespace zelvorn::cli
