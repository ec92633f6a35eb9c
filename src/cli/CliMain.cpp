#include "ExitCodes.h"
#include "QuickGenerate.h"
#include "ToolModules.h"

#include <dlfcn.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// Opens the module that runs the rest of the command line: beside the tool in
// a build, in the library folder once installed.
int runModule(const char* fileName, const char* entryName, int argc, char* argv[]) {
    std::error_code error;
    std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        tool = argv[0];
    const std::filesystem::path folder = tool.parent_path();
    for (const std::filesystem::path& module :
         {folder / fileName, folder / ZELVORN_CLI_MODULE_DIR / fileName}) {
        if (!std::filesystem::exists(module, error))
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
                 folder.c_str(), (folder / ZELVORN_CLI_MODULE_DIR).lexically_normal().c_str());
    return zelvorn::cli::ExitFileError;
}

} // namespace

int main(int argc, char* argv[]) {
    // A file-size limit (ulimit -f) is then an ordinary write error: the save says
    // why it failed and the previous file stays, instead of the shell's "File size
    // limit exceeded".
    std::signal(SIGXFSZ, SIG_IGN);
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
