#pragma once

#include "FileDialog.h"
#include "RecentFiles.h"
#include "dialogs/PrintChoice.h"

#include <QMainWindow>

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QSettings;
class QStatusBar;

namespace zelvorn {

class CellPropertiesDialog;
class DescriptionSource;
class ExportCommands;
class GenerationRunner;
class MapNavigator;
class MapScrollArea;
class MapView;
class MatrixDocument;
class NodePanel;
class RunCommands;
class RunPanel;
class PlayerViewCommands;
class PlayerViewServer;
class PlayerWindow;
class PreferencesDialog;
class PrintDialog;
class ShapeEditCommands;
class SharingCommands;
class SystemCheckDock;
class SystemCodeCommands;
class UnsavedWork;
class ViewCommands;
class UserGuideCommands;
class WindowPlacement;

// The main window: the menus, the map and the status bar over one document.
// The document and the memory of the program's choices outlive it. Its own
// commands are the system's (create, open, save, print, describe) and the
// map's pointer; each other feature's commands live in a class of their own
// that it makes, gives what they use and places in the menus.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The unsaved systems it keeps between runs live in `dataFolder`.
    MainWindow(MatrixDocument& document, QSettings& memory, const QString& dataFolder,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    MatrixDocument& document() const { return *m_document; }
    MapView* mapView() const { return m_mapView; }
    MapScrollArea* scrollArea() const { return m_scrollArea; }
    QLabel* statusPanel(int index) const;

    // Opens `path` as "&Open..." does once a file is chosen: "Open &Recent",
    // the program's command line and a double-click on a .mat file come this way.
    void openMatrixFile(const QString& path);
    // What is kept of systems with unsaved changes, this one's and those other
    // copies left.
    UnsavedWork& unsavedWork() const { return *m_unsavedWork; }
    // Once the window shows: says what could not be read of what the program
    // remembers, and offers what copies that ended without closing left.
    // True when a system was recovered.
    bool greetAfterStart();

    // The map's pointer: a right-button press on a cell, and a double-click
    // on the map's hovered cell, open a node or connector.
    void openCellAt(int column, int row);

    // Shows `hint` in status panel 0.
    void showHint(const QString& hint);

    ExportCommands& exports() const { return *m_exports; }
    SharingCommands& sharingCommands() const { return *m_sharing; }
    ViewCommands& view() const { return *m_view; }
    PlayerWindow* playerWindow() const;
    PlayerViewServer& sharing() const;
    QDockWidget* legendDock() const;
    NodePanel* nodePanel() const { return m_nodePanel; }
    ShapeEditCommands& shapeEdits() const { return *m_shapeEdits; }
    SystemCheckDock* systemCheck() const { return m_systemCheck; }
    RunPanel* runPanel() const { return m_runPanel; }

    FileDialog& saveDialog() { return m_saveDialog; }

protected:
    // Exit is immediate; a modified system is kept for "Open &Recent" first.
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The commands, as the menu items run them.
    void createMatrix();
    void editPreferences();
    void saveFile();
    void openFile();
    void print();
    void exitProgram();
    void createDescription();
    void showDescription();
    void showMiniHelp();
    void showAbout();
    void openMarkedCell();
    // The save dialog set up for one export; the chosen file, empty when cancelled.
    QString chooseSaveFile(const FileChoice& choice);

    void updateTitle();
    void fillRecentMenu();
    // After a file was opened or saved: it leads the recent files.
    void noteFileUsed(const QString& path);
    // The folder a file dialog was last used in, for the next run.
    void rememberLastFolder();
    // The status bar in its font, with panels 0 and 1; the features' panels go after them.
    QStatusBar& buildStatusBar();
    // Every menu, in its final order, with the items of the feature commands.
    void buildMenus();
    // Where and how large the window opens, and the room its docks leave the map.
    void placeWindow();
    QMenu* addMenu(const char* name, const QString& caption, const QString& hint);
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QString& hint,
                     const QKeySequence& shortcut, void (MainWindow::*command)());
    // The pointer moved over the map: the hint and the hovered cell's details.
    void markHoveredCell();
    void showCellDetails();
    // The Print dialog's "&Ok": runs the chosen jobs; false keeps the dialog open.
    bool printChosenJobs(const PrintChoice& choice);

    MatrixDocument* const m_document;
    QSettings* const m_memory;
    RecentFiles m_recentFiles;
    UnsavedWork* m_unsavedWork;
    // Why zelvorn.ini could not be read at start; empty when it could.
    QString m_memoryProblem;
    QString m_lastFolder;
    FileDialog m_openDialog{FileDialog::Kind::Open, m_lastFolder};
    FileDialog m_saveDialog{FileDialog::Kind::Save, m_lastFolder};

    MapScrollArea* m_scrollArea = nullptr;
    MapView* m_mapView = nullptr;
    MapNavigator* m_navigator = nullptr;
    // Hint line, details under the pointer.
    QLabel* m_panels[2] = {nullptr, nullptr};
    QMenu* m_recentMenu = nullptr;

    PreferencesDialog* m_preferences = nullptr;
    CellPropertiesDialog* m_cellProperties = nullptr;
    PrintDialog* m_printDialog = nullptr;
    GenerationRunner* m_generation = nullptr;
    DescriptionSource* m_description = nullptr;

    SystemCodeCommands* m_systemCodes = nullptr;
    ViewCommands* m_view = nullptr;
    PlayerViewCommands* m_playerView = nullptr;
    SharingCommands* m_sharing = nullptr;
    ExportCommands* m_exports = nullptr;
    NodePanel* m_nodePanel = nullptr;
    ShapeEditCommands* m_shapeEdits = nullptr;
    RunCommands* m_runCommands = nullptr;
    RunPanel* m_runPanel = nullptr;
    SystemCheckDock* m_systemCheck = nullptr;
    WindowPlacement* m_placement = nullptr;
    UserGuideCommands* m_userGuide = nullptr;
};

} // namespace zelvorn
