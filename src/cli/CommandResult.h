#pragma once

#include "ExitCodes.h"

#include <QString>

#include <optional>
#include <utility>

namespace zelvorn::cli {

// How a command ended: its exit status and, when it failed, why. The reason is
// one or more lines, each of which the tool writes to standard error after the
// command's name ("zelvorn-cli ltg: ..."). Warnings that do not end a command
// are written as they come, not carried here.
struct TCommandResult {
    int Status = ExitOk;
    QString Message;

    static TCommandResult done() { return {}; }
    static TCommandResult failed(int status, QString message) {
        return {status, std::move(message)};
    }

    bool ok() const { return Status == ExitOk; }
};

// What a step of a command gives: a value to go on with, or the result the
// command ends with there (a failure, or help that was asked for and shown).
template <typename T> class TOutcome {
public:
    TOutcome(T value) : m_value(std::move(value)) {}
    TOutcome(TCommandResult end) : m_end(std::move(end)) {}

    bool goesOn() const { return m_value.has_value(); }
    T& operator*() { return *m_value; }
    const T& operator*() const { return *m_value; }
    T* operator->() { return &*m_value; }
    const T* operator->() const { return &*m_value; }
    // The result the command ends with; only when !goesOn().
    const TCommandResult& end() const { return m_end; }

private:
    std::optional<T> m_value;
    TCommandResult m_end;
};

} // namespace zelvorn::cli
