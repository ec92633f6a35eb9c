#include "Commands.h"

#include "GenerateBatch.h"
#include "GenerateOptions.h"

namespace zelvorn::cli {

int RunGenerate(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const TGenerateRequest request = ParseGenerateArguments(arguments, out, err);
    if (!request.Options)
        return request.Status;
    return RunGenerateBatch(*request.Options, out, err);
}

} // namespace zelvorn::cli
