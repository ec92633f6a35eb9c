/*
 * Puts one document under a window: it builds the map view, the dialogs and the feature objects,
 * then joins their items into the menus and the status bar. Pointer signals from the map lead
 * through hoveredCell() or openCellAt() to the cell details or the properties dialog, and menu
 * items lead to the window's own command methods. File commands share the last folder and the
 * recent files list, which they update as they go. Construction order matters throughout, since
 * later objects are handed earlier ones and the menus ask the features for their items. Closing
 * first settles what happens to unsaved work, then stops sharing and closes the players' window.
 */
#include "MainWindow.h"

#include "CommandItems.h"
#include "DescriptionSource.h"
#include "ElidingLabel.h"
#include "ExportCommands.h"
#include "GenerationRunner.h"
#include "InterfaceLanguageMenu.h"
#include "MapNavigator.h"
#include "MapScrollArea.h"
#include "MapView.h"
#include "NodePanel.h"
#include "PlayerViewCommands.h"
#include "PlayerWindow.h"
#include "ProgramHelp.h"
#include "ProgramIcon.h"
#include "RunCommands.h"
#include "RunPanel.h"
#include "ShapeEditCommands.h"
#include "SharingCommands.h"
#include "SystemCheckDock.h"
#include "SystemCodeCommands.h"
#include "UnsavedWork.h"
#include "UserGuide.h"
#include "ViewCommands.h"
#include "WindowPlacement.h"
#include "dialogs/CellPropertiesDialog.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/PreferencesDialog.h"
#include "dialogs/PrintDialog.h"
#include "document/CellSelection.h"
#include "document/MatrixDocument.h"
#include "printing/PrintJobs.h"
#include "reports/CellDetails.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QUndoStack>

namespace zelvorn {

namespace {
const QString MatFilter = QStringLiteral("Archivos de Matriz|*.mat");
const QString MatExt = QStringLiteral("mat");
// Read once at construction; rememberLastFolder() and openMatrixFile() write it back under the
// same key.
const QString LastFolderKey = QStringLiteral("lastFolder");

// Reading every key makes QSettings parse the whole file now, and say whether it could.
QString memoryProblem(QSettings& memory) {
    memory.allKeys();
    if (memory.status() == QSettings::NoError)
        return QString();
    return QObject::tr("Settings in %1 could not be read; defaults are used")
        .arg(QDir::toNativeSeparators(memory.fileName()));
}
} // namespace

// Members are initialised in the order the header declares them, not the order written here. The
// two file dialogs take m_lastFolder in their default initialisers, so it has to stay declared
// before them.
MainWindow::MainWindow(MatrixDocument& document, QSettings& memory, const QString& dataFolder,
                       QWidget* parent)
    : QMainWindow(parent), m_document(&document), m_memory(&memory), m_recentFiles(memory),
      m_unsavedWork(new UnsavedWork(*m_document, dataFolder, this)),
      m_memoryProblem(memoryProblem(*m_memory)),
      m_lastFolder(m_memory->value(LastFolderKey).toString()) {
    setObjectName("mainWindow");
    setWindowTitle(ProgramCaption);
    connect(m_document, &MatrixDocument::fileNameChanged, this, &MainWindow::updateTitle);
    connect(m_document, &MatrixDocument::modificationChanged, this, &MainWindow::updateTitle);
    setWindowIcon(programIcon());
    m_openDialog.Filter = m_saveDialog.Filter = MatFilter;
    m_openDialog.DefaultExt = m_saveDialog.DefaultExt = MatExt;

    m_mapView = new MapView(*m_document, MapViewPolicy::gameMaster());
    m_scrollArea = new MapScrollArea(m_mapView, this);
    m_scrollArea->setObjectName("mapScrollArea");
    setCentralWidget(m_scrollArea);
    // Map signals arrive straight from mouse handling, so their work is passed through
    // runCommand() here. The outer lambdas capture their values by copy, as they outlive the
    // constructor.
    connect(m_mapView, &MapView::pointerMovedToCell, this,
            [this] { runCommand(this, [&] { markHoveredCell(); }); });
    connect(m_mapView, &MapView::rightButtonPressed, this,
            [this](int column, int row) { runCommand(this, [&] { openCellAt(column, row); }); });
    connect(m_mapView, &MapView::leftDoubleClicked, this,
            [this] { runCommand(this, [&] { openMarkedCell(); }); });
    m_navigator = new MapNavigator(*m_document, *m_mapView, *m_scrollArea);
    connect(m_navigator, &MapNavigator::openRequested, this,
            [this](int column, int row) { runCommand(this, [&] { openCellAt(column, row); }); });
    // The details also depend on things other than pointer movement: the mark can go away, and an
    // edit, undo or newly opened file can change the cell under a resting pointer. Without these
    // two connections panel 1 would keep showing the old text.
    connect(m_mapView, &MapView::markCleared, this, [this] { showCellDetails(); });
    connect(m_document, &MatrixDocument::changed, this, [this] { showCellDetails(); });

    // Built before the features because two of them are given the bar, and because showHint() and
    // showCellDetails() use m_panels without a null check.
    QStatusBar& bar = buildStatusBar();

    // The dialogs live as long as the window and keep their controls' state
    // between showings.
    m_preferences = new PreferencesDialog(*m_document, this);
    m_cellProperties = new CellPropertiesDialog(*m_document, this);
    m_printDialog = new PrintDialog(this);
    m_printDialog->setPrintHandler([this](const PrintChoice& choice) {
        // Starts as false so that a command body that ends before the assignment counts as not
        // printed, which keeps the dialog open. The value is read right after runCommand()
        // returns.
        bool printed = false;
        runCommand(this, [&] { printed = printChosenJobs(choice); });
        return printed;
    });

    m_generation = new GenerationRunner(*m_document, *m_mapView, *this);
    m_description = new DescriptionSource(*m_document, *m_memory, *this);

    const HintSink showHint = [this](const QString& hint) { this->showHint(hint); };
    m_systemCodes = new SystemCodeCommands(*m_document, *m_generation, showHint, bar, *this);
    m_view = new ViewCommands(*m_document, *m_scrollArea, *this, *m_memory);
    m_playerView = new PlayerViewCommands(
        *m_document, *m_mapView, [this] { return m_navigator->pointedCell(); }, showHint, *m_memory,
        *this);
    // The players' window belongs to the player view commands, so these must be made before
    // sharing, exports and the run commands, which all use it.
    PlayerWindow& players = *m_playerView->playerWindow();
    m_sharing = new SharingCommands(*m_document, players, *m_memory, bar, *this);
    m_exports = new ExportCommands(
        *m_document, *m_mapView, players,
        [this](const FileChoice& choice) { return chooseSaveFile(choice); }, *m_description, *this);
    m_nodePanel = new NodePanel(*m_document, *m_memory, this);
    m_shapeEdits = new ShapeEditCommands(*m_document, *m_scrollArea, showHint, *this);
    // The last lambda captures the window object that `players` is bound to, not a local copy, and
    // asks for the item's checked state at the time of the call. A later toggle is therefore seen
    // without further wiring.
    m_runCommands = new RunCommands(
        *m_document, *m_scrollArea, [this] { return m_navigator->pointedCell(); }, showHint,
        [this](const FileChoice& choice) { return chooseSaveFile(choice); },
        [&players] { return players.showCodesItem()->isChecked(); }, *this);
    // Turns a row-by-row cell index into the row and column that select() takes: with a GridWidth
    // of 10, index 37 is row 3, column 7. The width is read at the call because the settings can
    // change after construction, and it must not be zero. The selection is made before the
    // navigator is asked to keep it in view.
    const auto selectCell = [this](int index) {
        const int32_t width = m_document->settings().GridWidth;
        m_document->selection()->select(index / width, index % width);
        m_navigator->keepSelectionInView();
        // The shape and run keys act on the map, where the user goes next.
        m_mapView->setFocus(Qt::OtherFocusReason);
    };
    m_systemCheck = new SystemCheckDock(*m_document, *m_memory, *this, selectCell);
    m_runPanel = new RunPanel(*m_document, *m_memory, *this, showHint, selectCell);

    // The features' panels after the window's own.
    bar.addPermanentWidget(m_systemCodes->codePanel());
    bar.addPermanentWidget(m_sharing->viewersPanel());
    // Needs all the feature objects made above, since it takes their menu items without checking
    // for null. Placement comes last, when the docks it handles exist.
    buildMenus();
    placeWindow();
}

// Hands over the four docks before restoring, so that the placement knows them when restore()
// runs. The casts give the braced list a single element type; pointers to different dock classes
// would not compile there.
void MainWindow::placeWindow() {
    m_placement = new WindowPlacement(*this, *m_memory);
    for (QDockWidget* dock :
         {static_cast<QDockWidget*>(m_nodePanel), static_cast<QDockWidget*>(m_systemCheck),
          static_cast<QDockWidget*>(m_runPanel), legendDock()})
        m_placement->watchDock(*dock);
    m_placement->restore();
}

QStatusBar& MainWindow::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName("statusBar");
    QFont barFont = bar->font();
    barFont.setPixelSize(9);
    bar->setFont(barFont);
    const int widths[2] = {300, 50};
    for (int i = 0; i < 2; ++i) {
        // Panel 1 shows the details of the cell under the pointer: it takes the
        // room the others leave, and cuts a text too long for it short.
        m_panels[i] = i == 0 ? new QLabel(bar) : new ElidingLabel(bar);
        m_panels[i]->setObjectName(i == 0 ? QStringLiteral("hintPanel")
                                          : QStringLiteral("cellDetailsPanel"));
        // Sets minimum and maximum width together. Panel 0 stays at exactly 300 pixels, while
        // panel 1 gets its maximum lifted just below and keeps 50 as its minimum. Its Ignored
        // policy stops a long text from widening the window, and its stretch of 1 gives it the
        // spare room.
        m_panels[i]->setFixedWidth(widths[i]);
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        if (i == 1) {
            m_panels[i]->setMaximumWidth(QWIDGETSIZE_MAX);
            m_panels[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }
        bar->addWidget(m_panels[i], i == 1 ? 1 : 0);
    }
    setStatusBar(bar);
    return *bar;
}

// Indexes 0 and 1 are the window's own panels and a higher one gives the system code panel. A
// negative index would read outside the array.
QLabel* MainWindow::statusPanel(int index) const {
    return index < 2 ? m_panels[index] : m_systemCodes->codePanel();
}

PlayerWindow* MainWindow::playerWindow() const {
    return m_playerView->playerWindow();
}

PlayerViewServer& MainWindow::sharing() const {
    return m_sharing->server();
}

QDockWidget* MainWindow::legendDock() const {
    return m_view->legendDock();
}

// The menu and its action carry the same object name, so a search by name finds either one. The
// hint follows the hovered item and is emptied when the menu closes, as otherwise the last item's
// hint would stay in panel 0.
QMenu* MainWindow::addMenu(const char* name, const QString& caption, const QString& hint) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setStatusTip(hint);
    connect(menu, &QMenu::hovered, this, [this](QAction* item) { showHint(item->statusTip()); });
    connect(menu, &QMenu::aboutToHide, this, [this] { showHint(QString()); });
    return menu;
}

// The member pointer is captured by value because the item is triggered long after this call has
// returned.
QAction* MainWindow::addItem(QMenu* menu, const char* name, const QString& caption,
                             const QString& hint, const QKeySequence& shortcut,
                             void (MainWindow::*command)()) {
    QAction* item = commandItem(menu, this, name, caption, hint, shortcut,
                                [this, command] { (this->*command)(); });
    menu->addAction(item);
    return item;
}

void MainWindow::buildMenus() {
    connect(menuBar(), &QMenuBar::hovered, this,
            [this](QAction* menu) { showHint(menu->statusTip()); });
    QMenu* file = addMenu("fileMenu", tr("&File"), tr("File Menu"));
    addItem(file, "saveAction", tr("&Save..."), tr("Save matrix in .mat format"),
            QKeySequence("Ctrl+S"), &MainWindow::saveFile);
    addItem(file, "openAction", tr("&Open..."), tr("Open .mat files"), QKeySequence("Ctrl+O"),
            &MainWindow::openFile);
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName("recentMenu");
    m_recentMenu->menuAction()->setObjectName("recentMenu");
    m_recentMenu->menuAction()->setStatusTip(tr("Open a file used lately"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    connect(m_recentMenu, &QMenu::hovered, this,
            [this](QAction* item) { showHint(item->statusTip()); });
    // Filled now so that the submenu has content before it is first opened. The aboutToShow
    // connection refills it later, which picks up changes in the unsaved systems.
    fillRecentMenu();
    file->addSeparator()->setObjectName("exportsSeparator");
    file->addActions(m_exports->items());
    file->addSeparator()->setObjectName("printSeparator");
    addItem(file, "printAction", tr("&Print..."), tr("Print matrix and diverse information"),
            QKeySequence("Ctrl+P"), &MainWindow::print);
    file->addSeparator()->setObjectName("exitSeparator");
    addItem(file, "exitAction", tr("&Exit"), tr("Exit the program"), QKeySequence("Alt+F4"),
            &MainWindow::exitProgram);

    QMenu* edit = addMenu("editMenu", tr("&Edit"), tr("Edit menu"));
    // The undo stack itself enables and disables these two actions and appends the text of the
    // next command to the given prefix, so no code here has to update them.
    QAction* undo = m_document->undoStack()->createUndoAction(edit, tr("&Undo"));
    undo->setObjectName("undoAction");
    undo->setStatusTip(tr("Undo the last change"));
    undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    QAction* redo = m_document->undoStack()->createRedoAction(edit, tr("&Redo"));
    redo->setObjectName("redoAction");
    redo->setStatusTip(tr("Redo the change last undone"));
    redo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    edit->addActions({undo, redo});
    edit->addSeparator();
    edit->addActions(m_shapeEdits->menuItems());

    QMenu* matrix = addMenu("matrixMenu", tr("&Matrix"), tr("Matrix menu"));
    addItem(matrix, "createMatrixAction", tr("Create Matrix"),
            tr("Create a matrix with the actual preferences"), QKeySequence("Ctrl+M"),
            &MainWindow::createMatrix);
    matrix->addActions({m_systemCodes->createFromCodeItem(), m_systemCodes->copyCodeItem()});
    matrix->addSeparator()->setObjectName("descriptionSeparator");
    addItem(matrix, "createDescriptionAction", tr("Create description (spanish yet)"),
            tr("Create a text description"), QKeySequence(), &MainWindow::createDescription);
    addItem(matrix, "viewDescriptionAction", tr("View description"),
            tr("View the text description"), QKeySequence(), &MainWindow::showDescription);

    QMenu* run = addMenu("runMenu", tr("&Run"), tr("Run menu"));
    // The separator goes in front of a group when the menu already holds something, so none leads
    // the menu: three filled groups get two separators.
    for (const QList<QAction*>& group : m_runCommands->menuGroups()) {
        if (!run->isEmpty())
            run->addSeparator();
        run->addActions(group);
    }

    QMenu* scaleMenu = addMenu("scaleMenu", tr("&Scale"), tr("Scale"));
    scaleMenu->addActions(m_view->scaleItems());

    QMenu* view = addMenu("viewMenu", tr("&View"), tr("View menu"));
    view->addAction(m_view->legendItem());
    view->addAction(m_nodePanel->toggleAction());
    view->addAction(m_systemCheck->viewItem());
    view->addAction(m_runPanel->viewItem());
    view->addSeparator();
    view->addActions(m_view->zoomItems());
    view->addSeparator();
    view->addActions(m_playerView->menuItems());
    view->addSeparator();
    view->addAction(m_sharing->shareItem());
    // Keys for the cell under the pointer, which no menu item could point at.
    addActions(m_playerView->keys());

    QMenu* options = addMenu("optionsMenu", tr("&Options"), tr("Options menu"));
    addItem(options, "preferencesAction", tr("&Preferences..."),
            tr("!!! WARNING!!! This menu erase actual matrix."), QKeySequence("Ctrl+J"),
            &MainWindow::editPreferences);
    options->addSeparator()->setObjectName("viewProcessSeparator");
    options->addAction(m_generation->viewProcessItem());
    options->addMenu(m_description->languageMenu());
    new InterfaceLanguageMenu(*options, *m_memory, *this);

    QMenu* help = addMenu("helpMenu", tr("Help"), QString());
    m_userGuide = new UserGuideCommands(*this);
    help->addAction(m_userGuide->guideItem());
    addItem(help, "miniHelpAction", tr("MiniHelp"), QString(), QKeySequence(),
            &MainWindow::showMiniHelp);
    help->addSeparator()->setObjectName("aboutSeparator");
    addItem(help, "aboutAction", tr("About"), QString(), QKeySequence(), &MainWindow::showAbout);
}

bool MainWindow::event(QEvent* event) {
    // Menu hints go to status panel 0, never to the status bar's own message line.
    if (event->type() == QEvent::StatusTip) {
        // The default handling would show the tip as a temporary message, and QStatusBar hides the
        // widgets added with addWidget() while one is up, here the hint and details panels.
        // Returning true keeps the event from getting that far.
        showHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::showHint(const QString& hint) {
    m_panels[0]->setText(hint);
}

void MainWindow::createMatrix() {
    m_generation->run([this](const std::function<void()>& progress) {
        return m_document->createMatrix(progress);
    });
}

void MainWindow::editPreferences() {
    // The emptied map and the new settings are one step.
    SystemEdit edit(*m_document, tr("Preferences"));
    // The cells are cleared before the dialog opens, not on its acceptance, which is what the menu
    // hint warns of. `edit` must stay in scope until exec() returns, or the settings changed in
    // the dialog would fall outside the step.
    m_document->clearCells();
    m_preferences->exec();
}

// setValue() alone leaves the write for later; sync() puts it in the file now, so the folder is
// kept even if the program ends abruptly.
void MainWindow::rememberLastFolder() {
    m_memory->setValue(LastFolderKey, m_lastFolder);
    m_memory->sync();
}

// A cancelled dialog gives an empty path, and the remembered folder is then left as it was.
QString MainWindow::chooseSaveFile(const FileChoice& choice) {
    const QString path = m_saveDialog.choose(this, choice);
    if (!path.isEmpty())
        rememberLastFolder();
    return path;
}

void MainWindow::noteFileUsed(const QString& path) {
    m_recentFiles.add(path);
    fillRecentMenu();
}

void MainWindow::saveFile() {
    // The name last chosen in the dialog, an export's included, but as a matrix
    // file: confirming it must never write the system over an export.
    if (!m_saveDialog.FileName.isEmpty()) {
        const QFileInfo last(m_saveDialog.FileName);
        // completeBaseName() drops just the last suffix, so "maps/port.v2.pdf" becomes
        // "maps/port.v2.mat". The folder part is kept.
        m_saveDialog.FileName = QDir(last.path()).filePath(last.completeBaseName() + ".mat");
    }
    if (!m_saveDialog.execute(this))
        return;
    rememberLastFolder();
    if (const auto saved = m_document->save(m_saveDialog.FileName); !saved) {
        MessageBoxes::show(this, MessageBoxes::Icon::Error, ProgramCaption, saved.why());
        return;
    }
    // An unreadable run file kept aside, for one.
    if (!m_document->runNotice().isEmpty())
        showHint(m_document->runNotice());
    // Reached after a successful save, so a file that could not be written does not enter the
    // recent files. The folder was remembered earlier, as it was validly chosen either way.
    noteFileUsed(m_saveDialog.FileName);
}

void MainWindow::openFile() {
    if (!m_openDialog.execute(this))
        return;
    rememberLastFolder();
    openMatrixFile(m_openDialog.FileName);
}
void MainWindow::openMatrixFile(const QString& path) {
    // A relative path, such as one from the command line, depends on the current folder. Making it
    // absolute first lets the recent files entry still work in a later run.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (const auto opened = m_document->open(absolute); !opened) {
        MessageBoxes::show(this, MessageBoxes::Icon::Error, ProgramCaption, opened.why());
        return;
    }
    // Shown even when empty, which clears a notice left by the file opened before.
    showHint(m_document->runNotice());
    // Set here as well because recent files and the command line bring a path without a dialog
    // having run, and the next dialog should start from that file's folder.
    m_lastFolder = QFileInfo(absolute).absolutePath();
    m_memory->setValue(LastFolderKey, m_lastFolder);
    noteFileUsed(absolute);
}

// The settings problem was noted during construction and waited until now, when the window can
// carry a message box. It is shown before the recovery offer, and it does not affect the returned
// value.
bool MainWindow::greetAfterStart() {
    if (!m_memoryProblem.isEmpty())
        MessageBoxes::show(this, MessageBoxes::Icon::Warning, ProgramCaption, m_memoryProblem);
    return m_unsavedWork->offerRecovery();
}

void MainWindow::fillRecentMenu() {
    // Deleted later: the menu is refilled from the handler of one of its items.
    for (QAction* item : m_recentMenu->actions()) {
        // actions() returns a list of its own, so removing items does not disturb the loop.
        // Removal takes effect at once although deletion waits, so the isEmpty() test at the end
        // counts just the new items.
        m_recentMenu->removeAction(item);
        item->deleteLater();
    }
    int leftCount = 0;
    for (const JournalFolder::Left& left : m_unsavedWork->left()) {
        QAction* item = m_recentMenu->addAction(
            tr("Unsaved system from %1")
                .arg(QLocale().toString(left.About.Time, QLocale::ShortFormat)));
        // The first entry has no number and the following ones count from 2: "unsavedSystem",
        // "unsavedSystem2", "unsavedSystem3".
        item->setObjectName(++leftCount == 1 ? QStringLiteral("unsavedSystem")
                                             : QStringLiteral("unsavedSystem%1").arg(leftCount));
        item->setStatusTip(
            left.About.FileName.isEmpty()
                ? tr("A system left unsaved")
                : tr("Left unsaved: %1").arg(QDir::toNativeSeparators(left.About.FileName)));
        // The path is copied into the handler because `left` is a loop reference and is gone by
        // the time the item is clicked.
        connect(item, &QAction::triggered, this, [this, path = left.Path] {
            runCommand(this, [&] { m_unsavedWork->recover(path); });
        });
    }
    const QStringList files = m_recentFiles.files();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QString shown = QDir::toNativeSeparators(path);
        // An ampersand in a path is doubled so that the menu shows it instead of underlining the
        // next letter: "R&D.mat" as the first file gives "&1 R&&D.mat", with 1 as its key. The
        // path is filled in last, so a "%1" inside it is not taken for a placeholder.
        QAction* item = m_recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(shown.replace('&', QStringLiteral("&&"))));
        item->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        connect(item, &QAction::triggered, this,
                [this, path] { runCommand(this, [&] { openMatrixFile(path); }); });
    }
    if (m_recentMenu->isEmpty())
        m_recentMenu->addAction(tr("No recent files"))->setEnabled(false);
}

void MainWindow::updateTitle() {
    const QString& name = m_document->fileName();
    if (name.isEmpty()) {
        setWindowTitle(ProgramCaption);
        return;
    }
    // A modified "port.mat" gives "port.mat*" before the dash and the caption. All three texts go
    // into one arg() call, so a percent sign in the file name is not read as a placeholder. A
    // system without a file name shows the bare caption, modified or not.
    setWindowTitle(QStringLiteral("%1%2 \u2014 %3")
                       .arg(QFileInfo(name).fileName(),
                            m_document->isModified() ? QStringLiteral("*") : QString(),
                            ProgramCaption));
}

// Disconnecting by receiver also drops the lambdas connected with `this` as their context. It has
// to happen here because QWidget's destructor deletes the child widgets later, after this class's
// members are gone.
MainWindow::~MainWindow() {
    // Taking the widgets down may still commit a field being typed in; the
    // document outlives the window, but the window's own reactions to that
    // edit must not run on what is left of it.
    disconnect(m_document, nullptr, this, nullptr);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A field still being typed in commits when it loses the focus: let it do
    // so now, so that the system kept for "Open &Recent" holds that edit.
    // (Docks may float in windows of their own, hence the walk up the parents.)
    QWidget* typing = QApplication::focusWidget();
    for (QWidget* up = typing; up; up = up->parentWidget())
        if (up == this) {
            // Focus is cleared before finish() is called below, since the focus-out handling is
            // what commits the field. With no focused widget, or one outside this window's parent
            // chain, the loop changes nothing.
            typing->clearFocus();
            break;
        }
    // The question comes up just when finish() fails. Declining it ignores the event and leaves
    // the window open, with sharing still running, because nothing is shut down before this point.
    if (!m_unsavedWork->finish() &&
        !MessageBoxes::ask(this, ProgramCaption,
                           tr("%1\n\nExit without keeping the unsaved system?")
                               .arg(m_unsavedWork->errorString()))) {
        event->ignore();
        return;
    }
    m_sharing->stopSharing();
    // The program ends with its main window, also when the players' window is open.
    playerWindow()->close();
    event->accept();
}

void MainWindow::print() {
    m_printDialog->exec();
}

// The jobs run as a chain in which the first failure skips the rest, and its reason is shown over
// the still open print dialog. With a printer ready and no job chosen the result is true.
bool MainWindow::printChosenJobs(const PrintChoice& choice) {
    // Asked first, so that without a printer not even the description gets built.
    TResult<void, QString> printed = defaultPrinterReady();
    if (printed.ok() && choice.MatrixMap)
        printed = printMatrixMap(m_document->matrix(), choice.NodeNumber, choice.IceInformation,
                                 m_description->chosenLanguage());
    if (printed.ok() && choice.Description) {
        // Fetched in a statement of its own so that lines() runs before textLanguage(); as
        // arguments of one call their order would be unspecified.
        const QStringList lines = m_description->lines();
        printed = printDescription(lines, m_description->textLanguage());
    }
    if (printed.ok())
        return true;
    MessageBoxes::show(m_printDialog, MessageBoxes::Icon::Error, ProgramCaption, printed.why());
    return false;
}

// close() goes through closeEvent(), so leaving by the menu gets the same handling of unsaved work
// as closing the window itself.
void MainWindow::exitProgram() {
    close();
}

void MainWindow::createDescription() {
    m_description->write();
}

void MainWindow::showDescription() {
    m_description->show();
}

void MainWindow::showMiniHelp() {
    MessageBoxes::show(this, MessageBoxes::Icon::Information, tr("MiniHelp"), miniHelpText());
}

void MainWindow::showAbout() {
    MessageBoxes::show(this, MessageBoxes::Icon::Information, tr("About"), aboutText());
}

void MainWindow::markHoveredCell() {
    m_panels[0]->setText(tr("Double-click to write/modify this cell"));
    showCellDetails();
}

// The double-click signal is used without coordinates, so the cell comes from the view; with no
// hovered cell nothing happens. In the point, x is the column and y the row.
void MainWindow::openMarkedCell() {
    if (const std::optional<QPoint> cell = m_mapView->hoveredCell())
        openCellAt(cell->x(), cell->y());
}

// Takes the column first, while the matrix methods take the row first. The grid check must precede
// indexOf(), whose result is used to look up a cell. A cell whose NodeNumber is 0 opens no dialog.
void MainWindow::openCellAt(int column, int row) {
    if (!m_document->matrix().insideGrid(row, column))
        return;
    const int index = m_document->matrix().indexOf(row, column);
    if (m_document->cellAt(index).NodeNumber == 0)
        return;
    m_cellProperties->setCell(index);
    m_cellProperties->exec();
}

void MainWindow::showCellDetails() {
    // The cast holds because buildStatusBar() puts an ElidingLabel at index 1; changing the panel
    // type there requires a change here. The text has to be set before cutsText() is asked, as the
    // answer concerns the current text. With no hovered cell the panel is emptied.
    auto* panel = static_cast<ElidingLabel*>(m_panels[1]);
    const std::optional<QPoint> hovered = m_mapView->hoveredCell();
    panel->setText(hovered ? cellDetails(m_document->matrix(), hovered->x(), hovered->y())
                           : QString());
    // Where the window is too narrow for them, the details also show beside the pointer.
    m_mapView->setToolTip(panel->cutsText() ? panel->text() : QString());
}

} // namespace zelvorn
