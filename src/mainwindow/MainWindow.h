#pragma once

#include "FileDialog.h"
#include "RecentFiles.h"
#include "dialogs/PrintChoice.h"
#include "model/GenerationResult.h"
#include "reports/DescriptionLanguage.h"

#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QSettings;

namespace zelvorn {

class CellPropertiesDialog;
class DescriptionLanguageMenu;
class DescriptionViewer;
class DocumentPictureSource;
class ExportCommands;
class MapNavigator;
class MapScrollArea;
class MapView;
class MatrixDocument;
class NodePanel;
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
class WindowPlacement;

// The main window: the menus, the map and the status bar over one document.
// Its own commands are the system's (create, open, save, print, describe) and
// the map's pointer; each other feature's commands live in a class of their
// own that it makes and places in the menus. It keeps the view's state (the
// cell size, the progress option); what it remembers between runs lives in
// its data folder.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `seed` feeds the one random source of the run.
    MainWindow(uint32_t seed, const QString& dataFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    MatrixDocument& document() const { return *m_document; }
    int cellSize() const { return m_cellSize; }
    MapView* mapView() const { return m_mapView; }
    MapScrollArea* scrollArea() const { return m_scrollArea; }
    QLabel* statusPanel(int index) const;

    // The commands, as the menu items run them.
    void createMatrix();
    // Scale 1 to 5: cells of 10 to 50 pixels.
    void setScale(int scale);
    int scale() const;
    void editPreferences();
    void saveFile();
    void openFile();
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
    void print();
    void exitProgram();
    void createDescription();
    void showDescription();
    void showMiniHelp();
    void showAbout();

    // The map's pointer: a movement marks the cell under it, a right-button
    // press and a double-click on the marked cell open a node or connector.
    void markCell(int column, int row);
    void openCellAt(int column, int row);
    void openMarkedCell();
    // The cell the pointer marked last, while it is on the map.
    std::optional<QPoint> hoveredCell() const { return m_hoveredCell; }
    // The cell pointed at last: the selection after the keys moved it, else
    // the cell under the pointer.
    std::optional<QPoint> pointedCell() const;

    // An immediate, complete repaint of the map.
    void refreshMap();

    // What the feature commands use of the window.
    // A generation, given what to call at every step.
    using GenerationRun = std::function<TGeneration(const std::function<void()>& progressPoint)>;
    // Runs a generation, drawing every step while "View the process!!! (slow)"
    // is checked, and reports how it went.
    void generate(const GenerationRun& run);
    // The save dialog set up for one export; the chosen file, empty when cancelled.
    QString chooseSaveFile(const FileChoice& choice);
    // The description's lines as the viewer holds them, written first when it holds none.
    QStringList description();
    // The language Options > Description Language chose for descriptions written from now on.
    TDescriptionLanguage descriptionLanguage() const;
    // The language the viewer's description was written in.
    TDescriptionLanguage descriptionTextLanguage() const;
    // Shows `hint` in status panel 0.
    void showHint(const QString& hint);

    ExportCommands& exports() const { return *m_exports; }
    PlayerViewCommands& playerView() const { return *m_playerView; }
    SharingCommands& sharingCommands() const { return *m_sharing; }
    SystemCodeCommands& systemCodes() const { return *m_systemCodes; }
    ViewCommands& view() const { return *m_view; }
    PlayerWindow* playerWindow() const;
    PlayerViewServer& sharing() const;
    DocumentPictureSource& sharedPicture() const;
    QDockWidget* legendDock() const;
    NodePanel* nodePanel() const { return m_nodePanel; }
    ShapeEditCommands& shapeEdits() const { return *m_shapeEdits; }
    SystemCheckDock* systemCheck() const { return m_systemCheck; }

    FileDialog& openDialog() { return m_openDialog; }
    FileDialog& saveDialog() { return m_saveDialog; }

protected:
    // Exit is immediate; a modified system is kept for "Open &Recent" first.
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void updateTitle();
    void fillRecentMenu();
    // After a file was opened or saved: it leads the recent files.
    void noteFileUsed(const QString& path);
    // The folder a file dialog was last used in, for the next run.
    void rememberLastFolder();
    void buildStatusBar();
    // Every menu, in its final order, with the items of the feature commands.
    void buildMenus();
    // Where and how large the window opens, and the room its docks leave the map.
    void placeWindow();
    QMenu* addMenu(const char* name, const QString& caption, const QString& hint);
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QString& hint,
                     const QKeySequence& shortcut, void (MainWindow::*command)());
    void editCurrentCell();
    void reportGeneration(const TGeneration& result);
    void showCellDetails();
    // The Print dialog's "&Ok": runs the chosen jobs; false keeps the dialog open.
    bool printChosenJobs(const PrintChoice& choice);

    MatrixDocument* m_document;
    int m_cellSize = 10;
    QSettings* m_memory;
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
    std::optional<QPoint> m_hoveredCell;
    QAction* m_scaleItems[5] = {};
    QAction* m_viewProcessItem = nullptr;
    DescriptionLanguageMenu* m_descriptionLanguage = nullptr;
    QMenu* m_recentMenu = nullptr;

    PreferencesDialog* m_preferences = nullptr;
    CellPropertiesDialog* m_cellProperties = nullptr;
    DescriptionViewer* m_descriptionViewer = nullptr;
    PrintDialog* m_printDialog = nullptr;

    SystemCodeCommands* m_systemCodes = nullptr;
    ViewCommands* m_view = nullptr;
    PlayerViewCommands* m_playerView = nullptr;
    SharingCommands* m_sharing = nullptr;
    ExportCommands* m_exports = nullptr;
    NodePanel* m_nodePanel = nullptr;
    ShapeEditCommands* m_shapeEdits = nullptr;
    SystemCheckDock* m_systemCheck = nullptr;
    WindowPlacement* m_placement = nullptr;
};

} // namespace zelvorn
