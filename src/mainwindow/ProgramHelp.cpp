#include "ProgramHelp.h"

#include <QCoreApplication>

namespace zelvorn {

QString MiniHelpText() {
    return QStringLiteral(
        "Zelvorn builds random matrix systems for your game.\n"
        "\n"
        "Matrix > Create Matrix (Ctrl+M): build a new system with the current preferences.\n"
        "Options > Preferences... (Ctrl+J): grid size, minimal steps from the SAN to the CPU,\n"
        "    security code and rating, and whether nodes keep them. Empties the map.\n"
        "Scale > 1 to 5 (Ctrl+1 to Ctrl+5): size of the map cells.\n"
        "Double-click a node or connector (or press the right button on it) to read or\n"
        "    change it.\n"
        "File > Save... (Ctrl+S) and Open... (Ctrl+O): .mat matrix files.\n"
        "File > Save as Datavane (.LTG) format... (Ctrl+L): export for the Datavane program.\n"
        "Matrix > Create description / View description: the system in words (Spanish).\n"
        "File > Print... (Ctrl+P): the map and the description on the default printer.\n"
        "File > Exit (Alt+F4): quit. Nothing is saved unless you saved it.");
}

QString AboutText() {
    return QStringLiteral("Zelvorn %1\n\nMatrix systems for the game master.")
        .arg(QCoreApplication::applicationVersion());
}

} // namespace zelvorn
