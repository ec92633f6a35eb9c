#pragma once

namespace zelvorn::cli {

// Exit statuses of zelvorn-cli.
enum ExitCode : int {
    ExitOk = 0,
    ExitFileError = 1,      // a file could not be read or written, or standard output written
    ExitUsage = 2,          // unknown command or option, a setting out of range
    ExitCannotGenerate = 3, // the settings cannot give a system
    ExitProblems = 4        // check found an error in the system
};

} // namespace zelvorn::cli
