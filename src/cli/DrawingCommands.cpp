#include "DrawingCommands.h"

#include "Commands.h"

namespace zelvorn::cli {

TDrawingCommands drawingCommands() {
    TDrawingCommands commands;
    commands.Map = &RunMap;
    commands.Handout = &RunHandout;
    return commands;
}

} // namespace zelvorn::cli
