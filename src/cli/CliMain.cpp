#include "Cli.h"
#include "ToolApplication.h"

#include <QTextStream>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// Output that never arrived (a full disk, a failing device) fails the command,
// whatever the command itself made of it.
int checkedOutput(int status) {
    if (std::fflush(stdout) != 0) {
        std::fprintf(stderr, "zelvorn-cli: cannot write to standard output: %s\n",
                     std::strerror(errno));
    } else if (std::ferror(stdout)) {
        std::fputs("zelvorn-cli: cannot write to standard output\n", stderr);
    } else {
        return status;
    }
    return status == zelvorn::cli::ExitOk ? zelvorn::cli::ExitFileError : status;
}

} // namespace

int main(int argc, char* argv[]) {
    // A file-size limit (ulimit -f) is then an ordinary write error: the save says
    // why it failed and the previous file stays, instead of the shell's "File size
    // limit exceeded".
    std::signal(SIGXFSZ, SIG_IGN);
    const auto app = zelvorn::cli::makeToolApplication(argc, argv);
    int status = 0;
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        status = zelvorn::cli::runCli(QCoreApplication::arguments(), out, err);
    }
    return checkedOutput(status);
}
