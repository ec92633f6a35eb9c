#include "MainWindow.h"

#include "ElidingLabel.h"
#include "MapNavigator.h"
#include "MapScrollArea.h"
#include "MapView.h"
#include "NodePanel.h"
#include "PlayerWindow.h"
#include "ProgramHelp.h"
#include "ProgramIcon.h"
#include "dialogs/CellPropertiesDialog.h"
#include "dialogs/DescriptionViewer.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/PreferencesDialog.h"
#include "dialogs/PrintDialog.h"
#include "document/MatrixDocument.h"
#include "model/Windows1252.h"
#include "printing/PrintJobs.h"
#include "render/MapScale.h"
#include "reports/Description.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QUndoStack>

#include <exception>
#include <utility>

namespace zelvorn {

namespace {
const QString MatFilter = QStringLiteral("Archivos de Matriz|*.mat");
const QString MatExt = QStringLiteral("mat");
const QString LtgFilter = QStringLiteral("Matrix(*.ltg)|*.ltg");
const QString LtgExt = QStringLiteral("ltg");
const QString Caption = QStringLiteral("Zelvorn");
const QString LastFolderKey = QStringLiteral("lastFolder");

QSettings* openMemory(const QString& dataFolder, QObject* parent) {
    QDir().mkpath(dataFolder);
    return new QSettings(QDir(dataFolder).filePath(QStringLiteral("zelvorn.ini")),
                         QSettings::IniFormat, parent);
}
} // namespace

MainWindow::MainWindow(uint32_t seed, const QString& dataFolder, QWidget* parent)
    : QMainWindow(parent), m_document(new MatrixDocument(seed, this)),
      m_memory(openMemory(dataFolder, this)), m_recentFiles(*m_memory),
      m_unsavedSystem(dataFolder, *m_memory),
      m_lastFolder(m_memory->value(LastFolderKey).toString()) {
    setObjectName("Form1");
    setWindowTitle(Caption);
    connect(m_document, &MatrixDocument::fileNameChanged, this, &MainWindow::updateTitle);
    connect(m_document, &MatrixDocument::modificationChanged, this, &MainWindow::updateTitle);
    setWindowIcon(programIcon());
    move(119, 85);
    resize(577, 438);

    m_mapView = new MapView(*m_document, MapView::Audience::GameMaster);
    m_scrollArea = new MapScrollArea(m_mapView, this);
    m_scrollArea->setObjectName("ScrollArea");
    setCentralWidget(m_scrollArea);

    connect(m_mapView, &MapView::pointerMovedToCell, this,
            [this](int column, int row) { runCommand([&] { markCell(column, row); }); });
    connect(m_mapView, &MapView::rightButtonPressed, this,
            [this](int column, int row) { runCommand([&] { openCellAt(column, row); }); });
    connect(m_mapView, &MapView::leftDoubleClicked, this,
            [this] { runCommand([&] { openMarkedCell(); }); });
    m_navigator = new MapNavigator(*m_document, *m_mapView, *m_scrollArea);
    connect(m_navigator, &MapNavigator::openRequested, this,
            [this](int column, int row) { runCommand([&] { openCellAt(column, row); }); });

    auto* bar = new QStatusBar(this);
    bar->setObjectName("StatusBar1");
    QFont barFont = bar->font();
    barFont.setPixelSize(9);
    bar->setFont(barFont);
    const int widths[2] = {300, 50};
    for (int i = 0; i < 2; ++i) {
        // Panel 1 shows the details of the cell under the pointer: it takes the
        // room the others leave, and cuts a text too long for it short.
        m_panels[i] = i == 0 ? new QLabel(bar) : new ElidingLabel(bar);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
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
    addCodePanel();

    buildMenus();
    buildCodeCommands();
    buildViewMenu();
    buildPlayerCommands();
    buildSharing();
    m_openDialog.Filter = m_saveDialog.Filter = MatFilter;
    m_openDialog.DefaultExt = m_saveDialog.DefaultExt = MatExt;

    // The dialogs live as long as the window and keep their controls' state
    // between showings.
    m_preferences = new PreferencesDialog(*m_document, this);
    m_cellProperties = new CellPropertiesDialog(*m_document, this);
    m_descriptionViewer = new DescriptionViewer(this);
    m_printDialog = new PrintDialog(this);
    m_printDialog->setPrintHandler([this](const PrintChoice& choice) {
        bool printed = false;
        runCommand([&] { printed = printChosenJobs(choice); });
        return printed;
    });
    createExportDialogs();

    setScale(1);
}

MainWindow::~MainWindow() {
    // Nothing is shared once the window is gone.
    stopSharing();
    // The view and the dialogs hold the document, which goes with the window's
    // other children: they go first.
    delete m_playerWindow;
    delete m_scrollArea;
    delete m_preferences;
    delete m_cellProperties;
    delete m_nodePanel;
}

QLabel* MainWindow::statusPanel(int index) const {
    return m_panels[index];
}

QMenu* MainWindow::addMenu(const char* name, const QString& caption, const QString& hint) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setStatusTip(hint);
    connect(menu, &QMenu::hovered, this, [this](QAction* item) { showHint(item->statusTip()); });
    connect(menu, &QMenu::aboutToHide, this, [this] { showHint(QString()); });
    return menu;
}

QAction* MainWindow::addItem(QMenu* menu, const char* name, const QString& caption,
                             const QString& hint, const QKeySequence& shortcut,
                             void (MainWindow::*command)()) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setStatusTip(hint);
    item->setShortcut(shortcut);
    if (command)
        connect(item, &QAction::triggered, this,
                [this, command] { runCommand([&] { (this->*command)(); }); });
    return item;
}

void MainWindow::buildMenus() {
    connect(menuBar(), &QMenuBar::hovered, this,
            [this](QAction* menu) { showHint(menu->statusTip()); });
    QMenu* file = addMenu("Archivo1", "&File", "File Menu");
    addItem(file, "Guardar1", "&Save...", "Save matrix in .mat format", QKeySequence("Ctrl+S"),
            &MainWindow::saveFile);
    addItem(file, "Cargar1", "&Open...", "Open .mat files", QKeySequence("Ctrl+O"),
            &MainWindow::openFile);
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName("recentMenu");
    m_recentMenu->menuAction()->setObjectName("recentMenu");
    m_recentMenu->menuAction()->setStatusTip(tr("Open a file used lately"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    connect(m_recentMenu, &QMenu::hovered, this,
            [this](QAction* item) { showHint(item->statusTip()); });
    fillRecentMenu();
    file->addSeparator()->setObjectName("N1");
    addItem(file, "Saveas1", "Save as Datavane (.LTG) format...", "Save as Datavane format (wow!!)",
            QKeySequence("Ctrl+L"), &MainWindow::exportLtg);
    addExportItems(file);
    file->addSeparator()->setObjectName("N6");
    addItem(file, "Imprimir1", "&Print...", "Print matrix and diverse information",
            QKeySequence("Ctrl+P"), &MainWindow::print);
    file->addSeparator()->setObjectName("N2");
    addItem(file, "Salir1", "&Exit", "Exit the program", QKeySequence("Alt+F4"),
            &MainWindow::exitProgram);

    QMenu* edit = addMenu("editMenu", tr("&Edit"), tr("Edit menu"));
    QAction* undo = m_document->undoStack()->createUndoAction(edit, tr("&Undo"));
    undo->setObjectName("undoItem");
    undo->setStatusTip(tr("Undo the last change"));
    undo->setShortcut(QKeySequence(tr("Ctrl+Z")));
    QAction* redo = m_document->undoStack()->createRedoAction(edit, tr("&Redo"));
    redo->setObjectName("redoItem");
    redo->setStatusTip(tr("Redo the change last undone"));
    redo->setShortcuts({QKeySequence(tr("Ctrl+Shift+Z")), QKeySequence(tr("Ctrl+Y"))});
    edit->addActions({undo, redo});

    QMenu* matrix = addMenu("Sistema1", "&Matrix", "Matrix menu");
    addItem(matrix, "Sistema2", "Create Matrix", "Create a matrix with the actual preferences",
            QKeySequence("Ctrl+M"), &MainWindow::createMatrix);
    matrix->addSeparator()->setObjectName("N3");
    addItem(matrix, "Listadodelsistema1", "Create description (spanish yet)",
            "Create a text description", QKeySequence(), &MainWindow::createDescription);
    addItem(matrix, "Verdescripcin1", "View description", "View the text description",
            QKeySequence(), &MainWindow::showDescription);

    QMenu* scale = addMenu("Escala1", "&Scale", "Scale");
    const char* scaleNames[5] = {"N11", "N21", "N31", "N41", "N51"};
    for (int i = 0; i < 5; ++i) {
        QAction* item = scale->addAction(QStringLiteral("&%1").arg(i + 1));
        item->setObjectName(scaleNames[i]);
        item->setStatusTip(QStringLiteral("Scale 1:%1").arg(i + 1));
        item->setShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(i + 1)));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this,
                [this, i] { runCommand([&] { setScale(i + 1); }); });
        m_scaleItems[i] = item;
    }

    QMenu* options = addMenu("Option1", "&Options", "Options menu");
    addItem(options, "Preferencias2", "&Preferences...",
            "!!! WARNING!!! This menu erase actual matrix.", QKeySequence("Ctrl+J"),
            &MainWindow::editPreferences);
    options->addSeparator()->setObjectName("N5");
    m_viewProcessItem = addItem(options, "Viewtheprocessslow1", "View the process!!! (slow)",
                                QString(), QKeySequence(), nullptr);
    m_viewProcessItem->setCheckable(true);

    QMenu* help = addMenu("About1", "Help", QString());
    addItem(help, "MiniHelp1", "MiniHelp", QString(), QKeySequence(), &MainWindow::showMiniHelp);
    help->addSeparator()->setObjectName("N4");
    addItem(help, "About2", "About", QString(), QKeySequence(), &MainWindow::showAbout);
}

bool MainWindow::event(QEvent* event) {
    // Menu hints go to status panel 0, never to the status bar's own message line.
    if (event->type() == QEvent::StatusTip) {
        showHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::showHint(const QString& hint) {
    m_panels[0]->setText(hint);
}

void MainWindow::runCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        MessageBoxes::show(this, MessageBoxes::Icon::Error, Caption,
                           QString::fromLocal8Bit(error.what()));
    }
}

void MainWindow::refreshMap() {
    m_mapView->refreshMap();
}

void MainWindow::setScale(int scale) {
    for (int i = 0; i < 5; ++i)
        m_scaleItems[i]->setChecked(i + 1 == scale);
    m_cellSize = cellSizeOfScale(scale);
    m_mapView->setCellSize(m_cellSize);
    m_scrollArea->horizontalScrollBar()->setSingleStep(m_cellSize);
    m_scrollArea->verticalScrollBar()->setSingleStep(m_cellSize);
    refreshMap();
    refreshMap();
}

std::function<void()> MainWindow::progressPoint() {
    return [this] {
        if (m_viewProcessItem->isChecked())
            refreshMap();
    };
}

void MainWindow::createMatrix() {
    reportGeneration(m_document->createMatrix(progressPoint()));
}

void MainWindow::reportGeneration(const TGenerationResult& result) {
    if (result.Status == TGenerationStatus::Done)
        MessageBoxes::show(this, MessageBoxes::Icon::Information, Caption,
                           QString::fromStdString(completionMessage(result)));
    else
        MessageBoxes::show(this, MessageBoxes::Icon::Warning, Caption,
                           QString::fromStdString(failureMessage(result, m_document->settings())));
}

void MainWindow::editPreferences() {
    // The emptied map and the new settings are one step.
    SystemEdit edit(*m_document, tr("Preferences"));
    m_document->clearCells();
    m_preferences->exec();
}

bool MainWindow::chooseFile(FileDialog& dialog) {
    if (!dialog.execute(this))
        return false;
    m_memory->setValue(LastFolderKey, m_lastFolder);
    m_memory->sync();
    return true;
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
        m_saveDialog.FileName = QDir(last.path()).filePath(last.completeBaseName() + ".mat");
    }
    if (!chooseFile(m_saveDialog))
        return;
    if (!m_document->save(m_saveDialog.FileName)) {
        MessageBoxes::show(this, MessageBoxes::Icon::Error, Caption, m_document->errorString());
        return;
    }
    noteFileUsed(m_saveDialog.FileName);
    // Saved where the user chose: what was kept from the last exit has served.
    if (std::exchange(m_holdsUnsavedSystem, false)) {
        m_unsavedSystem.discard();
        fillRecentMenu();
    }
}

void MainWindow::openFile() {
    if (!chooseFile(m_openDialog))
        return;
    openMatrixFile(m_openDialog.FileName);
}

void MainWindow::openMatrixFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!m_document->open(absolute)) {
        MessageBoxes::show(this, MessageBoxes::Icon::Error, Caption, m_document->errorString());
        return;
    }
    m_holdsUnsavedSystem = false;
    showHint(m_document->revealNotice());
    m_lastFolder = QFileInfo(absolute).absolutePath();
    m_memory->setValue(LastFolderKey, m_lastFolder);
    noteFileUsed(absolute);
}

void MainWindow::openUnsavedSystem() {
    const std::optional<UnsavedSystem::Kept> kept = m_unsavedSystem.kept();
    std::unique_ptr<TMatrix> matrix = kept ? m_unsavedSystem.read() : nullptr;
    if (!matrix) {
        MessageBoxes::show(this, MessageBoxes::Icon::Error, Caption, m_unsavedSystem.errorString());
        return;
    }
    m_document->openUnsaved(*matrix, m_unsavedSystem.readRevealed(*matrix), kept->FileName);
    m_holdsUnsavedSystem = true;
}

void MainWindow::fillRecentMenu() {
    // Deleted later: the menu is refilled from the handler of one of its items.
    for (QAction* item : m_recentMenu->actions()) {
        m_recentMenu->removeAction(item);
        item->deleteLater();
    }
    if (const std::optional<UnsavedSystem::Kept> kept = m_unsavedSystem.kept()) {
        QAction* item = m_recentMenu->addAction(
            tr("Unsaved system from %1").arg(QLocale().toString(kept->Time, QLocale::ShortFormat)));
        item->setObjectName("unsavedSystem");
        item->setStatusTip(kept->FileName.isEmpty()
                               ? tr("The system left unsaved at the last exit")
                               : tr("Left unsaved at the last exit: %1")
                                     .arg(QDir::toNativeSeparators(kept->FileName)));
        connect(item, &QAction::triggered, this,
                [this] { runCommand([&] { openUnsavedSystem(); }); });
    }
    const QStringList files = m_recentFiles.files();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QString shown = QDir::toNativeSeparators(path);
        QAction* item = m_recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(shown.replace('&', QStringLiteral("&&"))));
        item->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        connect(item, &QAction::triggered, this,
                [this, path] { runCommand([&] { openMatrixFile(path); }); });
    }
    if (m_recentMenu->isEmpty())
        m_recentMenu->addAction(tr("No recent files"))->setEnabled(false);
}

void MainWindow::updateTitle() {
    const QString& name = m_document->fileName();
    if (name.isEmpty()) {
        setWindowTitle(Caption);
        return;
    }
    setWindowTitle(QStringLiteral("%1%2 \u2014 %3")
                       .arg(QFileInfo(name).fileName(),
                            m_document->isModified() ? QStringLiteral("*") : QString(), Caption));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_document->isModified() &&
        !m_unsavedSystem.keep(m_document->matrix(), m_document->revealed(),
                              m_document->fileName()) &&
        !MessageBoxes::ask(this, Caption,
                           tr("%1\n\nExit without keeping the unsaved system?")
                               .arg(m_unsavedSystem.errorString()))) {
        event->ignore();
        return;
    }
    stopSharing();
    // The program ends with its main window, also when the players' window is open.
    m_playerWindow->close();
    event->accept();
}

void MainWindow::exportLtg() {
    m_saveDialog.Filter = LtgFilter;
    m_saveDialog.DefaultExt = LtgExt;
    m_saveDialog.FileName = QStringLiteral("untitled.ltg");
    // The dialog goes back to matrix files however the export ends.
    struct Restore {
        FileDialog& dialog;
        ~Restore() {
            dialog.Filter = MatFilter;
            dialog.DefaultExt = MatExt;
        }
    } restore{m_saveDialog};
    if (!chooseFile(m_saveDialog))
        return;
    const auto warn = [this](TLtgWarning warning, int32_t) {
        MessageBoxes::show(this, MessageBoxes::Icon::None, QStringLiteral("Error"),
                           QString::fromLatin1(ltgWarningText(warning)));
    };
    if (!m_document->exportLtg(m_saveDialog.FileName, warn)) {
        MessageBoxes::show(this, MessageBoxes::Icon::Error, Caption, m_document->errorString());
        return;
    }
    // A shared or damaged file can hide line breaks in its texts; the other
    // program would read them as lines of their own, so the user learns which
    // nodes lost them.
    if (!m_document->ltgBlankedNodes().empty())
        MessageBoxes::show(this, MessageBoxes::Icon::Warning, Caption,
                           blankedNodesText(m_document->ltgBlankedNodes()));
}

void MainWindow::print() {
    m_printDialog->exec();
}

bool MainWindow::printChosenJobs(const PrintChoice& choice) {
    // Asked first, so that without a printer not even the description gets built.
    QString error = defaultPrinterProblem();
    if (error.isEmpty() && choice.MatrixMap)
        error = printMatrixMap(m_document->matrix(), choice.NodeNumber, choice.IceInformation);
    if (error.isEmpty() && choice.Description) {
        if (m_descriptionViewer->holdsNoLine())
            createDescription();
        error = printDescription(m_descriptionViewer->lines());
    }
    if (error.isEmpty())
        return true;
    MessageBoxes::show(m_printDialog, MessageBoxes::Icon::Error, Caption, error);
    return false;
}

void MainWindow::exitProgram() {
    close();
}

void MainWindow::createDescription() {
    QStringList lines;
    for (const std::string& line : descriptionLines(m_document->matrix()))
        lines << fromWindows1252(line);
    m_descriptionViewer->setLines(lines);
}

void MainWindow::showDescription() {
    if (m_descriptionViewer->holdsNoLine())
        createDescription();
    m_descriptionViewer->exec();
}

void MainWindow::showMiniHelp() {
    MessageBoxes::show(this, MessageBoxes::Icon::Information, QStringLiteral("MiniHelp"),
                       miniHelpText());
}

void MainWindow::showAbout() {
    MessageBoxes::show(this, MessageBoxes::Icon::Information, QStringLiteral("About"), aboutText());
}

void MainWindow::markCell(int column, int row) {
    m_panels[0]->setText(QStringLiteral("Double-click to write/modify this cell"));
    m_document->setCursorCell(column, row);
    m_hoveredCell = QPoint(column, row);
    showCellDetails();
}

void MainWindow::openCellAt(int column, int row) {
    m_document->setCursorCell(column, row);
    editCurrentCell();
}

void MainWindow::openMarkedCell() {
    editCurrentCell();
}

void MainWindow::editCurrentCell() {
    const TCellCursor& cursor = m_document->cursor();
    if (!m_document->matrix().insideGrid(cursor.CurRow, cursor.CurCol))
        return;
    m_document->updateCurIndex();
    if (m_document->currentCell().NodeNumber != 0)
        m_cellProperties->exec();
}

} // namespace zelvorn
