#pragma once

#include "FileDialog.h"
#include "RecentFiles.h"
#include "UnsavedSystem.h"
#include "dialogs/PrintChoice.h"
#include "render/MapExportOptions.h"

#include <QMainWindow>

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
class DescriptionViewer;
class ExportImageDialog;
class MapNavigator;
class MapScrollArea;
class MapView;
class NodePanel;
class DocumentPictureSource;
class MatrixDocument;
class PlayerViewServer;
class PlayerWindow;
class PreferencesDialog;
class PrintDialog;
class SharePlayerViewDialog;
class SystemCodeDialog;
struct TGenerationResult;

// The main window: the menus, the map and the status bar over one document.
// Every command enters here from a menu item or the map; the window makes its
// dialogs and keeps the view's state (the cell size, the progress option).
// What it remembers between runs lives in its data folder.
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
    // A system from a typed code; its settings become the Preferences'.
    void createFromCode();
    void copySystemCode();
    // Scale 1 to 5: cells of 10 to 50 pixels.
    void setScale(int scale);
    int scale() const;
    // One scale up or down, the cell at the view's centre kept at its centre.
    void zoomIn();
    void zoomOut();
    // Ctrl + wheel: `steps` scales up (down when negative), the surface point
    // under the pointer kept under it.
    void zoomAt(int steps, QPoint surfacePoint);
    // The largest scale at which every used cell shows, the used cells centred.
    void fitSystem();
    void editPreferences();
    void saveFile();
    void openFile();
    // Opens `path` as "&Open..." does once a file is chosen: "Open &Recent",
    // the program's command line and a double-click on a .mat file come this way.
    void openMatrixFile(const QString& path);
    // The system left unsaved at the last exit, marked modified.
    void openUnsavedSystem();
    void exportLtg();
    // Files for other programs and for a table without a printer: the map as a
    // PNG, SVG or PDF, the printed pages as one PDF, the system as JSON.
    void exportImage();
    // The players' map as the player view draws it, as a PNG, SVG or PDF.
    void exportPlayerMap();
    void exportHandout();
    void exportJson();
    void print();
    void exitProgram();
    void createDescription();
    void showDescription();
    void showMiniHelp();
    void showAbout();
    // "&Share Player View...": the dialog that starts and stops sharing.
    void sharePlayerView();
    void stopSharing();
    PlayerViewServer& sharing() const { return *m_sharing; }
    DocumentPictureSource& sharedPicture() const { return *m_pictureSource; }

    // The map's pointer: a movement marks the cell under it, a right-button
    // press and a double-click on the marked cell open a node or connector.
    void markCell(int column, int row);
    void openCellAt(int column, int row);
    void openMarkedCell();

    // An immediate, complete repaint of the map.
    void refreshMap();

    // The players' window, and what it shows them.
    void showPlayerView();
    PlayerWindow* playerWindow() const { return m_playerWindow; }
    void revealAll();
    void hideAll();
    // Space and Shift+Space: the node or connector pointed at last (by the
    // pointer, or by the keys that moved the selection) shown or hidden again,
    // or the path from the SAN to it shown.
    void toggleRevealUnderPointer();
    void revealPathUnderPointer();

    QDockWidget* legendDock() const { return m_legendDock; }
    NodePanel* nodePanel() const { return m_nodePanel; }

    FileDialog& openDialog() { return m_openDialog; }
    FileDialog& saveDialog() { return m_saveDialog; }

protected:
    // Exit is immediate; a modified system is kept for "Open &Recent" first.
    void closeEvent(QCloseEvent* event) override;

private:
    void updateTitle();
    void fillRecentMenu();
    // After a file was opened or saved: it leads the recent files.
    void noteFileUsed(const QString& path);
    // The dialog as the user left it; the folder it was used in is remembered.
    bool chooseFile(FileDialog& dialog);
    void buildMenus();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QString& hint,
                     const QKeySequence& shortcut, void (MainWindow::*command)());
    QMenu* addMenu(const char* name, const QString& caption, const QString& hint);
    void showHint(const QString& hint);
    // Runs a command; anything it throws is shown in an error box and the
    // program goes on with the state the command left.
    void runCommand(const std::function<void()>& command);
    void editCurrentCell();
    std::function<void()> progressPoint();
    void reportGeneration(const TGenerationResult& result);
    void buildCodeCommands();
    void buildViewMenu();
    void buildSharing();
    void buildPlayerCommands();
    void addCodePanel();
    void showSystemCode();
    void showCellDetails();
    // The cell pointed at last: the selection after the keys moved it, else
    // the cell under the pointer.
    std::optional<QPoint> pointedCell() const;
    // Sets the scale, then scrolls so that the map point `mapPoint` gives for the
    // new cell size lies at `viewportPoint`, or at the centre without one.
    void zoomTo(int scale, const std::function<QPoint(int cellSize)>& mapPoint,
                std::optional<QPoint> viewportPoint = std::nullopt);
    // The Print dialog's "&Ok": runs the chosen jobs; false keeps the dialog open.
    bool printChosenJobs(const PrintChoice& choice);
    void addExportItems(QMenu* file);
    void createExportDialogs();
    // Shows the save dialog set up for one export, the chosen file going to
    // m_exportPath, and puts the dialog's own set-up back. The proposed name is
    // the system's with `nameEnding` added.
    bool chooseExportFile(const QString& filter, const QString& extension,
                          const QString& nameEnding = QString());
    // The image file chosen for an export and its format, told by its
    // extension; nothing when the user cancels or the extension names none.
    std::optional<TImageFormat> chooseImageFile(const QString& nameEnding = QString());
    // The handout dialog's "&Ok": writes the chosen pages; false keeps the dialog open.
    bool writeHandout(const PrintChoice& choice);
    bool event(QEvent* event) override;

    MatrixDocument* m_document;
    int m_cellSize = 10;
    QSettings* m_memory;
    RecentFiles m_recentFiles;
    UnsavedSystem m_unsavedSystem;
    // Set while the system brought back from the last exit has not been saved.
    bool m_holdsUnsavedSystem = false;
    QString m_lastFolder;
    FileDialog m_openDialog{FileDialog::Kind::Open, m_lastFolder};
    FileDialog m_saveDialog{FileDialog::Kind::Save, m_lastFolder};

    MapScrollArea* m_scrollArea = nullptr;
    MapView* m_mapView = nullptr;
    MapNavigator* m_navigator = nullptr;
    // Hint line, details under the pointer, the system's code.
    QLabel* m_panels[3] = {nullptr, nullptr, nullptr};
    std::optional<QPoint> m_hoveredCell;
    QAction* m_scaleItems[5] = {};
    QAction* m_viewProcessItem = nullptr;
    QAction* m_copyCodeItem = nullptr;
    QDockWidget* m_legendDock = nullptr;
    NodePanel* m_nodePanel = nullptr;
    QMenu* m_recentMenu = nullptr;

    PreferencesDialog* m_preferences = nullptr;
    CellPropertiesDialog* m_cellProperties = nullptr;
    DescriptionViewer* m_descriptionViewer = nullptr;
    PrintDialog* m_printDialog = nullptr;
    SystemCodeDialog* m_codeDialog = nullptr;
    ExportImageDialog* m_exportImageDialog = nullptr;
    ExportImageDialog* m_playerExportDialog = nullptr;
    PrintDialog* m_handoutDialog = nullptr;
    QString m_exportPath;

    DocumentPictureSource* m_pictureSource = nullptr;
    PlayerViewServer* m_sharing = nullptr;
    SharePlayerViewDialog* m_shareDialog = nullptr;
    QLabel* m_sharingPanel = nullptr;
    PlayerWindow* m_playerWindow = nullptr;
};

} // namespace zelvorn
