/*
 * Fills the command table with map and handout, which need Qt Gui.
 */
#include "DrawingCommands.h"

#include "Commands.h"

namespace zelvorn::cli {

TDrawingCommands drawingCommands() {
    TDrawingCommands commands;
    commands.Map = &runMap;
    commands.Handout = &runHandout;
    return commands;
}

} // namespace zelvorn::cli
