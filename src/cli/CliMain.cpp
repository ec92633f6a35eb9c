#include "ExitCodes.h"
#include "QuickGenerate.h"
#include "ToolModules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The folder of the running tool, from /proc/self/exe (argv[0] where that is
// missing); "." when it names no folder.
std::string toolFolder(const char* argv0) {
    std::string tool(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", tool.data(), tool.size());
    tool = length > 0 && size_t(length) < tool.size() ? tool.substr(0, size_t(length)) : argv0;
    const size_t slash = tool.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : tool.substr(0, slash);
}

// Opens the module that runs the rest of the command line: beside the tool in
// a build, in the library folder once installed. (Plain POSIX calls: the C++
// file-system library alone would add a tenth of `generate`'s start-up.)
int runModule(const char* fileName, const char* entryName, int argc, char* argv[]) {
    const std::string folder = toolFolder(argv[0]);
    const std::string installed = folder + "/" + ZELVORN_CLI_MODULE_DIR;
    for (const std::string& module : {folder + "/" + fileName, installed + "/" + fileName}) {
        if (access(module.c_str(), F_OK) != 0)
            continue;
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        const auto entry =
            handle ? reinterpret_cast<zelvorn::cli::TModuleEntry>(dlsym(handle, entryName))
                   : nullptr;
        if (!entry) {
            std::fprintf(stderr, "zelvorn-cli: cannot load %s: %s\n", module.c_str(), dlerror());
            return zelvorn::cli::ExitFileError;
        }
        return entry(&argc, argv);
    }
    std::fprintf(stderr, "zelvorn-cli: cannot find %s beside %s or in %s\n", fileName,
                 folder.c_str(), installed.c_str());
    return zelvorn::cli::ExitFileError;
}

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

int runCommand(int argc, char* argv[]) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "generate") {
        const std::vector<std::string_view> arguments(argv + 2, argv + argc);
        if (const auto quick = zelvorn::cli::readQuickGenerate(arguments))
            return zelvorn::cli::runQuickGenerate(*quick, stdout, stderr);
    }
#ifdef ZELVORN_CLI_DRAWING_MODULE
    if (command == "map" || command == "handout")
        return runModule(ZELVORN_CLI_DRAWING_MODULE, zelvorn::cli::DrawingEntryName, argc, argv);
#endif
    return runModule(ZELVORN_CLI_COMMANDS_MODULE, zelvorn::cli::CommandsEntryName, argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    // A file-size limit (ulimit -f) is then an ordinary write error: the save says
    // why it failed and the previous file stays, instead of the shell's "File size
    // limit exceeded".
    std::signal(SIGXFSZ, SIG_IGN);
    return checkedOutput(runCommand(argc, argv));
}
