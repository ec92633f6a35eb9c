#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace zelvorn {

class MainWindow;

// The program's name, version and icon on the running QApplication; the dialogs
// show the icon too.
void setUpApplication();

// Where the program keeps what it remembers between runs: the recent files,
// the last folder, the system left unsaved at exit.
QString programDataFolder();
// The file in `dataFolder` that keeps the program's choices.
QString programMemoryFile(const QString& dataFolder);

// Answers --help and --version, ending the program, before a QApplication
// exists: they need no display. Returns when neither was asked for.
void answerInformationOptions(int argc, char* argv[]);

// The files named on the command line, once the QApplication has taken its own
// options; an unknown option ends the program with a message.
QStringList filesFromCommandLine(const QStringList& arguments);

// The main window over `dataFolder`, shown, with the first of `files` opened;
// its texts in the language Options > Language chose, or the locale's.
std::unique_ptr<MainWindow> startProgram(uint32_t seed, const QString& dataFolder,
                                         const QStringList& files);

} // namespace zelvorn
