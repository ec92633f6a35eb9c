/*
 * Supplies the texts of the help and about boxes, translated at each call, so they follow the
 * translators installed at that moment.
 */
#include "ProgramHelp.h"

#include <QCoreApplication>

namespace zelvorn {

// The whole text is one translation key, so any edit to it needs the translations updated too, or
// the English shows. The menu names and shortcuts are plain words here, not read from the actions,
// and have to be changed by hand along with them.
QString miniHelpText() {
    // Short lines: the message box wraps long ones, and a wrapped entry runs
    // into the next.
    return QCoreApplication::translate(
        "zelvorn::ProgramHelp", "Zelvorn builds random matrix systems for your game.\n"
                                "\n"
                                "Matrix > Create Matrix (Ctrl+M): a new system.\n"
                                "Options > Preferences... (Ctrl+J): settings; empties the map.\n"
                                "Scale > 1 to 5 (Ctrl+1 to Ctrl+5): size of the map cells.\n"
                                "Double-click a node or connector, or right-click it, to edit it.\n"
                                "Edit > Undo (Ctrl+Z), Redo (Ctrl+Shift+Z, Ctrl+Y): take back.\n"
                                "File > Save... (Ctrl+S), Open... (Ctrl+O): .mat files.\n"
                                "File > Open Recent: the last files, an unsaved system first.\n"
                                "File > Save as Datavane (.LTG) format... (Ctrl+L): export.\n"
                                "Matrix > Create description, View description: in Spanish.\n"
                                "File > Print... (Ctrl+P): the map and the description.\n"
                                "File > Exit (Alt+F4): quit; an unsaved system is kept.");
}

// The version goes in after the translation, so a translator can place %1 freely.
QString aboutText() {
    return QCoreApplication::translate("zelvorn::ProgramHelp",
                                       "Zelvorn %1\n\nMatrix systems for the game master.")
        .arg(QCoreApplication::applicationVersion());
}

} // namespace zelvorn
