#pragma once

// The module zelvorn-cli opens for the commands that draw: one C function that
// runs the whole command line, as main() would.
namespace zelvorn::cli {

inline constexpr char DrawingEntryName[] = "zelvornCliDraw";
using TDrawingEntry = int (*)(int* argc, char** argv);

} // namespace zelvorn::cli
