#include "Cli.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef ZELVORN_CLI_HAS_MAP
#include "DrawingModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>
#endif

namespace {
// The tool speaks through its own messages. Qt's notes on the platform it runs
// on (no XDG_RUNTIME_DIR, the offscreen platform's habits) tell its user nothing;
// only what stops Qt itself is let through.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

#ifdef ZELVORN_CLI_HAS_MAP
// Commands that draw, and so need Qt Gui.
bool draws(const char* command) {
    return std::strcmp(command, "map") == 0 || std::strcmp(command, "handout") == 0;
}

// Generating a batch of systems should not start by loading Qt Gui and the
// thirty libraries behind it, so the commands that draw are a module of their
// own: beside the tool in a build, in the library folder once installed.
int runDrawingCommand(int argc, char* argv[]) {
    std::error_code error;
    std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        tool = argv[0];
    const std::filesystem::path folder = tool.parent_path();
    for (const std::filesystem::path& module :
         {folder / ZELVORN_CLI_DRAWING_MODULE,
          folder / ZELVORN_CLI_DRAWING_DIR / ZELVORN_CLI_DRAWING_MODULE}) {
        if (!std::filesystem::exists(module, error))
            continue;
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        const auto entry = handle ? reinterpret_cast<zelvorn::cli::TDrawingEntry>(
                                        dlsym(handle, zelvorn::cli::DrawingEntryName))
                                  : nullptr;
        if (!entry) {
            std::fprintf(stderr, "zelvorn-cli: cannot load the drawing commands: %s\n", dlerror());
            return zelvorn::cli::ExitFileError;
        }
        return entry(&argc, argv);
    }
    std::fprintf(stderr, "zelvorn-cli: cannot find %s beside %s or in %s\n",
                 ZELVORN_CLI_DRAWING_MODULE, folder.c_str(),
                 (folder / ZELVORN_CLI_DRAWING_DIR).lexically_normal().c_str());
    return zelvorn::cli::ExitFileError;
}
#endif
} // namespace

int main(int argc, char* argv[]) {
    // A file-size limit (ulimit -f) is then an ordinary write error: the save says
    // why it failed and the previous file stays, instead of the shell's "File size
    // limit exceeded".
    std::signal(SIGXFSZ, SIG_IGN);
    qInstallMessageHandler(keepQtQuiet);
#ifdef ZELVORN_CLI_HAS_MAP
    if (argc > 1 && draws(argv[1]))
        return runDrawingCommand(argc, argv);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("zelvorn-cli");
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = zelvorn::cli::runCli(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return status;
}
