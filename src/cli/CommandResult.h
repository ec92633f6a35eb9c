#pragma once

#include "ExitCodes.h"
#include "model/Result.h"

#include <QString>

#include <utility>

namespace zelvorn::cli {

// How a command ended: its exit status and, when it failed, why. The reason is
// one or more lines, each of which the tool writes to standard error after the
// command's name ("zelvorn-cli ltg: ..."). Warnings that do not end a command
// are written as they come, not carried here.
struct CommandResult {
    int Status = ExitOk;
    QString Message;

    static CommandResult done() { return {}; }
    static CommandResult failed(int status, QString message) {
        return {status, std::move(message)};
    }

    bool ok() const { return Status == ExitOk; }
};

// What a step of a command gives: a value to go on with, or the result the
// command ends with there (a failure, or help that was asked for and shown).
template <typename T> using Outcome = TResult<T, CommandResult>;

// Ends the command at a step that returns a Outcome.
inline TFailure<CommandResult> endWith(CommandResult result) {
    return {std::move(result)};
}

} // namespace zelvorn::cli
