#pragma once

// zelvorn-cli itself runs `generate` when it saves nothing and loads no Qt; every
// other command line goes to one of two modules it opens on demand, each one C
// function that runs the whole command line, as main() would. The commands that
// draw need Qt Gui, which the others must not pay for loading.
namespace zelvorn::cli {

using TModuleEntry = int (*)(int* argc, char** argv);

inline constexpr char CommandsEntryName[] = "zelvornCliRun";
inline constexpr char DrawingEntryName[] = "zelvornCliDraw";

} // namespace zelvorn::cli
