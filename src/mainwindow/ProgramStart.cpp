/*
 * Takes the program from its command line to a shown main window. answerInformationOptions can end
 * the program early for help or version, setUpApplication prepares the application object's
 * settings, filesFromCommandLine yields the files, and startProgram builds settings, document and
 * window in that order. The window refers to the other two, so they have to outlive it, and
 * RunningProgram keeps all three together.
 */
#include "ProgramStart.h"

#include "InterfaceLanguage.h"
#include "MainWindow.h"
#include "ProgramIcon.h"
#include "ScreenRoom.h"
#include "TerminationWatch.h"
#include "UnsavedWork.h"
#include "document/MatrixDocument.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <csignal>
#include <utility>

namespace zelvorn {

namespace {
void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Zelvorn"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVORN_VERSION));
}

// Shared by both parses, so the early help text and the later reading of files know the same
// options.
void setUpParser(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Builds, shows, edits and prints matrix systems."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE.mat"),
                                 QStringLiteral("A matrix file to open at start."),
                                 QStringLiteral("[FILE.mat]"));
}
} // namespace

void setUpApplication() {
    nameApplication();
    QApplication::setWindowIcon(programIcon());
    // Ties the windows to the installed menu entry, named after the application ID.
    QApplication::setDesktopFileName(QStringLiteral(ZELVORN_APP_ID));
    keepWindowsInsideScreens();
}

QString programDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString programMemoryFile(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("zelvorn.ini"));
}

// A QCoreApplication needs no display, so help and version can be printed without one. It has to
// run before the QApplication exists, as there can be one application object at a time. The scan
// stops at "--", after which an argument such as -v is a file name.
void answerInformationOptions(int argc, char* argv[]) {
    const QStringList asking{"-h", "--help", "-?", "--help-all", "-v", "--version"};
    for (int i = 1; i < argc && qstrcmp(argv[i], "--") != 0; ++i) {
        if (asking.contains(QString::fromLocal8Bit(argv[i]))) {
            QCoreApplication app(argc, argv);
            nameApplication();
            QCommandLineParser parser;
            setUpParser(parser);
            parser.process(app); // prints and ends the program
        }
    }
}

QStringList filesFromCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    setUpParser(parser);
    // The list starts with the program's name, which the parser skips. An unknown option prints an
    // error and ends the program here.
    parser.process(arguments);
    return parser.positionalArguments();
}

RunningProgram::RunningProgram(std::unique_ptr<QSettings> memory,
                               std::unique_ptr<MatrixDocument> document,
                               std::unique_ptr<MainWindow> window)
    : Memory(std::move(memory)), Document(std::move(document)), Window(std::move(window)) {}

RunningProgram::~RunningProgram() = default;

// Just the first of `files` is opened, and none when greetAfterStart returns true.
RunningProgram startProgram(uint32_t seed, const QString& dataFolder, const QStringList& files) {
    // The folder has to exist before settings are written into it; mkpath also succeeds when it is
    // already there.
    QDir().mkpath(dataFolder);
    auto memory = std::make_unique<QSettings>(programMemoryFile(dataFolder), QSettings::IniFormat);
    // Comes before the window is built, because tr looks a text up at the moment it is called.
    translateInterface(interfaceIsSpanish(rememberedInterfaceLanguage(*memory),
                                          QProcessEnvironment::systemEnvironment()));
    auto document = std::make_unique<MatrixDocument>(seed);
    auto window = std::make_unique<MainWindow>(*document, *memory, dataFolder);
    // Told to end (the session closes, a kill): what is unsaved goes to the
    // journal first, and the next start offers it. Then the signal ends the
    // program as it would have, whatever loop or dialog is running.
    auto* watch = new TerminationWatch(window.get());
    QObject::connect(watch, &TerminationWatch::terminationRequested, window.get(),
                     [window = window.get()](int signalNumber) {
                         window->unsavedWork().flush();
                         // The default action has to be back before the raise for the signal to
                         // end the program, and the flush has to come before both, as nothing runs
                         // after them.
                         std::signal(signalNumber, SIG_DFL);
                         std::raise(signalNumber);
                     });
    window->show();
    // A recovered system is what the user chose to go on with.
    if (!window->greetAfterStart() && !files.isEmpty())
        window->openMatrixFile(files.first());
    // Moving the pointers leaves the objects where they are on the heap, so the references the
    // window was given stay valid.
    return RunningProgram(std::move(memory), std::move(document), std::move(window));
}

} // namespace zelvorn
