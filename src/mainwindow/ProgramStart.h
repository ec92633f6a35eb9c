#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QSettings;

namespace zelvorn {

class MainWindow;
class MatrixDocument;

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

// The running program: the memory of its choices, the open system and the
// main window over them. The window, and every view and dialog in it, goes
// before what it shows and remembers.
struct RunningProgram {
    std::unique_ptr<QSettings> Memory;
    std::unique_ptr<MatrixDocument> Document;
    std::unique_ptr<MainWindow> Window;

    RunningProgram(std::unique_ptr<QSettings> memory, std::unique_ptr<MatrixDocument> document,
                   std::unique_ptr<MainWindow> window);
    ~RunningProgram();
};

// The main window over `dataFolder`, shown, with the first of `files` opened;
// its texts in the language Options > Language chose, or the locale's. `seed`
// feeds the one random source of the run.
RunningProgram startProgram(uint32_t seed, const QString& dataFolder, const QStringList& files);

} // namespace zelvorn
