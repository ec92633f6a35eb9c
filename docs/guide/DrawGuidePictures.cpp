// Draws the user guide's pictures with the program itself, offscreen, so that
// they show the program as it is built: for each language given, the main
// window and its panels, the Player View and the dialogs over SYSTEM.mat, into
// DIR/<language>/pictures.
//
//   zelvorn-guide-pictures DIR SYSTEM.mat LANGUAGE...

#include "dialogs/MessageBoxes.h"
#include "document/CellSelection.h"
#include "document/MatrixDocument.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/NodePanel.h"
#include "mainwindow/PlayerWindow.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/SystemCheckDock.h"
#include "mainwindow/ViewCommands.h"
#include "model/MatrixCell.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

#include <cstdio>
#include <functional>

using namespace zelvorn;

namespace {

void settle() {
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

class PictureFolder {
public:
    explicit PictureFolder(const QString& path) : m_path(path) { QDir().mkpath(path); }

    void save(QWidget& widget, const char* name) {
        settle();
        const QString file = QDir(m_path).filePath(QLatin1String(name) + QStringLiteral(".png"));
        if (!widget.grab().save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            m_failed = true;
        }
    }

    // The dialog `open` shows modally, drawn while it shows.
    void saveModal(const std::function<void()>& open, const char* name) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                save(*dialog, name);
                seen = true;
                dialog->hide();
            }
        });
        open();
        settle();
        if (!seen) {
            std::fprintf(stderr, "no dialog showed for %s\n", name);
            m_failed = true;
        }
    }

    bool failed() const { return m_failed; }

private:
    QString m_path;
    bool m_failed = false;
};

// The first cell of `type` in the system, as an index of the cell list.
int firstCell(const TMatrix& matrix, int type) {
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index)
        if (matrix.CellList[index].NodeType == type)
            return index;
    return 0;
}

bool drawLanguage(const QString& folder, const QString& system, const QString& language) {
    QTemporaryDir dataFolder;
    {
        QSettings memory(programMemoryFile(dataFolder.path()), QSettings::IniFormat);
        memory.setValue(QStringLiteral("interface/language"), language);
    }
    PictureFolder pictures(QDir(folder).filePath(language + QStringLiteral("/pictures")));
    RunningProgram program = startProgram(2027, dataFolder.path(), {system});
    MainWindow& window = *program.Window;
    MatrixDocument& document = *program.Document;
    const TMatrix& matrix = document.matrix();
    const int width = matrix.GridWidth();
    const auto item = [&](const char* name) { return window.findChild<QAction*>(name); };

    window.view().setScale(2);
    window.setGeometry(40, 40, 1000, 1100);
    const int ds = firstCell(matrix, ntDS);
    document.selection()->select(ds / width, ds % width);
    item("nodePanelAction")->trigger();
    item("systemCheckAction")->trigger();
    settle();
    item("fitSystemAction")->trigger();
    settle();
    item("fitSystemAction")->trigger();
    // The panel shows a datastore's every field: the page reads them all.
    const auto* fields = window.nodePanel()->findChild<QScrollArea*>();
    if (fields && fields->verticalScrollBar()->isVisible()) {
        std::fprintf(stderr, "The Node panel scrolls in its picture: give the window room\n");
        return false;
    }
    pictures.save(window, "main-window");
    pictures.save(*window.nodePanel(), "node-panel");

    // A connector cut by hand leaves nodes the SAN no longer reaches.
    const int cpu = firstCell(matrix, ntCPU);
    const TRevealPath path = document.revealPath(cpu);
    if (path.Cells.size() > 4) {
        // A connector halfway, between the SAN and the CPU.
        const int cut = path.Cells[(path.Cells.size() / 2) | 1];
        document.selection()->select(cut / width, cut % width);
        item("deleteAction")->trigger();
        pictures.save(*window.systemCheck(), "system-check");
        document.undoStack()->undo();
    } else {
        pictures.save(*window.systemCheck(), "system-check");
    }

    item("playerViewAction")->trigger();
    window.playerWindow()->resize(640, 480);
    pictures.save(*window.playerWindow(), "player-view");
    window.playerWindow()->close();

    pictures.saveModal([&] { window.openCellAt(ds % width, ds / width); }, "cell-properties");
    pictures.saveModal([&] { item("exportImageAction")->trigger(); }, "export-image");
    pictures.saveModal([&] { item("preferencesAction")->trigger(); }, "preferences");
    // Preferences emptied the map: it is a step like any other.
    document.undoStack()->undo();
    return !pictures.failed();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: zelvorn-guide-pictures DIR SYSTEM.mat LANGUAGE...\n");
        return 2;
    }
    // The same pictures whatever the desktop that builds them: a desktop's
    // screen at scale 1.
    qunsetenv("QT_SCALE_FACTOR");
    QTemporaryDir screenFolder;
    const QString screen = QDir(screenFolder.path()).filePath(QStringLiteral("screen.json"));
    QFile config(screen);
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(R"({"screens": [{"name": "guide", "x": 0, "y": 0, "width": 1600,
                         "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    config.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(screen));
    QApplication app(argc, argv);
    setUpApplication();
    MessageBoxes::recordInsteadOfShowing(true);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString system = QString::fromLocal8Bit(argv[2]);
    bool drawn = true;
    for (int i = 3; i < argc; ++i)
        drawn = drawLanguage(folder, system, QString::fromLocal8Bit(argv[i])) && drawn;
    return drawn ? 0 : 1;
}
