#pragma once

#include "Cli.h"

namespace zelvorn::cli {

// map and handout, for RunCli where the renderer is linked in.
TDrawingCommands drawingCommands();

} // namespace zelvorn::cli
