/*
 * Builds the main window and turns menu items and pointer events on the map into operations on the
 * one matrix it holds. Signals reach the commands through RunCommand, so a standard exception ends
 * in an error box instead of leaving a Qt slot. A command that changes the grid or the cell size
 * calls ApplySurfaceSize to resize the map, and Refresh repaints it. Pointer events store a cell
 * in the matrix's cursor, from which OpenCellProperties works. The dialog pointers start as null,
 * so SetDialogs has to run before any command that opens a dialog or uses the description text.
 */
#include "Form1.h"

#include "MapView.h"
#include "ProgramHelp.h"
#include "ProgramIcon.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "dialogs/MessageBoxes.h"
#include "files/LtgExport.h"
#include "files/MatrixFile.h"
#include "model/Windows1252.h"
#include "printing/PrintJobs.h"
#include "reports/Description.h"

#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <exception>

namespace zelvorn {

namespace {
const QString MatFilter = QStringLiteral("Archivos de Matriz|*.mat");
const QString MatExt = QStringLiteral("mat");
const QString LtgFilter = QStringLiteral("Matrix(*.ltg)|*.ltg");
const QString LtgExt = QStringLiteral("ltg");
const QString Caption = QStringLiteral("Zelvorn");
} // namespace

TForm1::TForm1(uint32_t seed, QWidget* parent)
    : QMainWindow(parent), m_matrix(std::make_unique<TMatrix>()), m_random(seed) {
    setObjectName("Form1");
    setWindowTitle(Caption);
    setWindowIcon(ProgramIcon());
    move(119, 85);
    resize(577, 438);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName("ScrollArea");
    // Lets the scroll area stretch the map to fill the viewport when the grid is smaller than the
    // window.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setBackgroundRole(QPalette::Base);
    // The view receives the matrix object here and is not handed another one later, so commands
    // replace the contents of *m_matrix and leave the object itself in place.
    PaintBox1 = new TMapView(*m_matrix);
    PaintBox1->setObjectName("PaintBox1");
    m_scrollArea->setWidget(PaintBox1);
    setCentralWidget(m_scrollArea);

    // The map's three signals go through RunCommand as the menu items do, because Qt does not
    // support exceptions that leave a slot.
    connect(PaintBox1, &TMapView::pointerMovedToCell, this,
            [this](int column, int row) { RunCommand([&] { PaintBox1MouseMove(column, row); }); });
    connect(PaintBox1, &TMapView::rightButtonPressed, this,
            [this](int column, int row) { RunCommand([&] { PaintBox1MouseDown(column, row); }); });
    connect(PaintBox1, &TMapView::leftDoubleClicked, this,
            [this] { RunCommand([&] { PaintBox1DblClick(); }); });

    auto* bar = new QStatusBar(this);
    bar->setObjectName("StatusBar1");
    QFont barFont = bar->font();
    barFont.setPixelSize(9);
    bar->setFont(barFont);
    const int widths[2] = {300, 50};
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(bar);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        m_panels[i]->setFixedWidth(widths[i]);
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        bar->addWidget(m_panels[i]);
    }
    setStatusBar(bar);

    BuildMenus();
    // Both dialogs start out set for matrix files; Saveas1Click changes SaveDialog1 for the length
    // of one export.
    OpenDialog1.Filter = SaveDialog1.Filter = MatFilter;
    OpenDialog1.DefaultExt = SaveDialog1.DefaultExt = MatExt;
    // Has to come after BuildMenus, which fills m_scaleItems, and after the map and scroll area
    // exist. It checks the first scale item, sets 10-pixel cells and gives the map its first size.
    N11Click(m_scaleItems[0]);
}

TForm1::~TForm1() = default;

// Stores the pointers without taking ownership. form3 and form5 are used at once and must not be
// null. A second call would connect cellStored again and repaint twice for each stored cell.
void TForm1::SetDialogs(TForm2* form2, TForm3* form3, TForm4* form4, TForm5* form5) {
    m_form2 = form2;
    m_form3 = form3;
    m_form4 = form4;
    m_form5 = form5;
    connect(m_form3, &TForm3::cellStored, this, &TForm1::Refresh);
    m_form5->setPrintHandler([this](const TPrintChoice& choice) {
        // Starts as false so that a job that throws counts as not printed: RunCommand swallows the
        // exception, and the dialog still gets an answer.
        bool printed = false;
        RunCommand([&] { printed = PrintChosenJobs(choice); });
        return printed;
    });
}

// The index must be 0 (hints) or 1; it is not checked.
QLabel* TForm1::StatusPanel(int index) const {
    return m_panels[index];
}

// The menu and its action share one object name. Hovering an item shows that item's status tip in
// panel 0, and closing the menu empties the panel so that no old hint stays behind.
QMenu* TForm1::AddMenu(const char* name, const QString& caption, const QString& hint) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setStatusTip(hint);
    connect(menu, &QMenu::hovered, this, [this](QAction* item) { DisplayHint(item->statusTip()); });
    connect(menu, &QMenu::aboutToHide, this, [this] { DisplayHint(QString()); });
    return menu;
}

// A null command gives an item without a handler, whose checked state other code can read.
// Otherwise the member function is called on this window inside RunCommand.
QAction* TForm1::AddItem(QMenu* menu, const char* name, const QString& caption, const QString& hint,
                         const QKeySequence& shortcut, void (TForm1::*command)()) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setStatusTip(hint);
    item->setShortcut(shortcut);
    if (command)
        connect(item, &QAction::triggered, this,
                [this, command] { RunCommand([&] { (this->*command)(); }); });
    return item;
}

void TForm1::BuildMenus() {
    connect(menuBar(), &QMenuBar::hovered, this,
            [this](QAction* menu) { DisplayHint(menu->statusTip()); });
    QMenu* file = AddMenu("Archivo1", "&File", "File Menu");
    AddItem(file, "Guardar1", "&Save...", "Save matrix in .mat format", QKeySequence("Ctrl+S"),
            &TForm1::Guardar1Click);
    AddItem(file, "Cargar1", "&Open...", "Open .mat files", QKeySequence("Ctrl+O"),
            &TForm1::Cargar1Click);
    file->addSeparator()->setObjectName("N1");
    AddItem(file, "Saveas1", "Save as Datavane (.LTG) format...", "Save as Datavane format (wow!!)",
            QKeySequence("Ctrl+L"), &TForm1::Saveas1Click);
    file->addSeparator()->setObjectName("N6");
    AddItem(file, "Imprimir1", "&Print...", "Print matrix and diverse information",
            QKeySequence("Ctrl+P"), &TForm1::Imprimir1Click);
    file->addSeparator()->setObjectName("N2");
    AddItem(file, "Salir1", "&Exit", "Exit the program", QKeySequence("Alt+F4"),
            &TForm1::Salir1Click);

    QMenu* matrix = AddMenu("Sistema1", "&Matrix", "Matrix menu");
    AddItem(matrix, "Sistema2", "Create Matrix", "Create a matrix with the actual preferences",
            QKeySequence("Ctrl+M"), &TForm1::Sistema2Click);
    matrix->addSeparator()->setObjectName("N3");
    AddItem(matrix, "Listadodelsistema1", "Create description (spanish yet)",
            "Create a text description", QKeySequence(), &TForm1::Listadodelsistema1Click);
    AddItem(matrix, "Verdescripcin1", "View description", "View the text description",
            QKeySequence(), &TForm1::Verdescripcin1Click);

    QMenu* scale = AddMenu("Escala1", "&Scale", "Scale");
    const char* scaleNames[5] = {"N11", "N21", "N31", "N41", "N51"};
    // These items are built without AddItem because N11Click needs to know which item was chosen,
    // while AddItem takes commands without parameters. For i = 2 the item reads "3", has the hint
    // "Scale 1:3" and answers to Ctrl+3.
    for (int i = 0; i < 5; ++i) {
        QAction* item = scale->addAction(QStringLiteral("&%1").arg(i + 1));
        item->setObjectName(scaleNames[i]);
        item->setStatusTip(QStringLiteral("Scale 1:%1").arg(i + 1));
        item->setShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(i + 1)));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this,
                [this, item] { RunCommand([&] { N11Click(item); }); });
        m_scaleItems[i] = item;
    }

    QMenu* options = AddMenu("Option1", "&Options", "Options menu");
    AddItem(options, "Preferencias2", "&Preferences...",
            "!!! WARNING!!! This menu erase actual matrix.", QKeySequence("Ctrl+J"),
            &TForm1::Preferencias1Click);
    options->addSeparator()->setObjectName("N5");
    // Has no command of its own: Sistema2Click reads its check mark while a matrix is being
    // generated.
    Viewtheprocessslow1 = AddItem(options, "Viewtheprocessslow1", "View the process!!! (slow)",
                                  QString(), QKeySequence(), nullptr);
    Viewtheprocessslow1->setCheckable(true);

    QMenu* help = AddMenu("About1", "Help", QString());
    AddItem(help, "MiniHelp1", "MiniHelp", QString(), QKeySequence(), &TForm1::MiniHelp1Click);
    help->addSeparator()->setObjectName("N4");
    AddItem(help, "About2", "About", QString(), QKeySequence(), &TForm1::About2Click);
}

// Returning true ends the handling of a status tip here. Passed on to QMainWindow, the tip would
// become a temporary message that covers the panels added with addWidget.
bool TForm1::event(QEvent* event) {
    // Menu hints go to status panel 0, never to the status bar's own message line.
    if (event->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TForm1::DisplayHint(const QString& hint) {
    m_panels[0]->setText(hint);
}

// Catches what derives from std::exception; other thrown types pass through. Calling a command
// method directly, as one command does with another, adds no protection of its own, so an inner
// failure ends the outer command too.
void TForm1::RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        TMessageBoxes::show(this, TMessageBoxes::Icon::Error, Caption,
                            QString::fromLocal8Bit(error.what()));
    }
}

// Has to follow a change of m_cellSize or of the grid's width or height, or the map keeps its
// former extent. One scroll bar step then moves by exactly one cell.
void TForm1::ApplySurfaceSize() {
    PaintBox1->setMapGeometry(m_cellSize, m_matrix->GridWidth(), m_matrix->GridHeight());
    m_scrollArea->horizontalScrollBar()->setSingleStep(m_cellSize);
    m_scrollArea->verticalScrollBar()->setSingleStep(m_cellSize);
}

void TForm1::Refresh() {
    PaintBox1->refreshMap();
}

// The sender should be one of the five scale items; with another pointer, none stays checked and
// the cell size does not change. The third item has i = 2 and gives cells of 10 * 3 = 30 pixels.
void TForm1::N11Click(QAction* sender) {
    for (int i = 0; i < 5; ++i) {
        // The items belong to no action group, so this loop keeps them exclusive. It also checks
        // the current item again when the user picks it, since Qt has just toggled it off.
        m_scaleItems[i]->setChecked(m_scaleItems[i] == sender);
        if (m_scaleItems[i] == sender)
            m_cellSize = 10 * (i + 1);
    }
    ApplySurfaceSize();
    Refresh();
    Refresh();
}

void TForm1::Sistema2Click() {
    // The generator calls back during the run, and the check mark is read at each call. With the
    // item unchecked nothing is repainted from here until the run is over.
    const TGenerationResult result = m_generator.Run(*m_matrix, m_random, [this] {
        if (Viewtheprocessslow1->isChecked())
            Refresh();
    });
    // Needed whatever the result and the check mark, and placed before the message so that the map
    // already shows the outcome when the box appears.
    Refresh();
    if (result.Status == TGenerationStatus::Done)
        TMessageBoxes::show(this, TMessageBoxes::Icon::Information, Caption,
                            QString::fromStdString(CompletionMessage(result)));
    else
        TMessageBoxes::show(this, TMessageBoxes::Icon::Warning, Caption,
                            QString::fromStdString(FailureMessage(result, m_matrix->Settings)));
}

// The cells are cleared before the dialog opens, so the old matrix is gone however the dialog is
// closed. The surface is sized afterwards because the grid may have changed in the meantime.
void TForm1::Preferencias1Click() {
    m_matrix->CellList.ClearCells();
    Refresh();
    m_form2->exec();
    ApplySurfaceSize();
}

void TForm1::Guardar1Click() {
    if (!SaveDialog1.Execute(this))
        return;
    TMatrixFileWriter writer;
    if (!writer.write(*m_matrix, SaveDialog1.FileName))
        TMessageBoxes::show(this, TMessageBoxes::Icon::Error, Caption, writer.errorString());
    // Runs after a failed write as well as after a good one, but not when the dialog was
    // cancelled.
    LeaveCursorAfterScan(*m_matrix);
}

void TForm1::Cargar1Click() {
    if (!OpenDialog1.Execute(this))
        return;
    TMatrixFileReader reader;
    // The file is read into a separate matrix, so a failed read leaves the current one untouched;
    // its contents are moved over after a successful read.
    std::unique_ptr<TMatrix> loaded = reader.read(OpenDialog1.FileName);
    if (!loaded) {
        TMessageBoxes::show(this, TMessageBoxes::Icon::Error, Caption, reader.errorString());
        return;
    }
    // The file does not keep the ratings lock: it stays as the user set it.
    loaded->Settings.LockRating = m_matrix->Settings.LockRating;
    *m_matrix = std::move(*loaded);
    ApplySurfaceSize();
    Refresh();
}

// Borrows the dialog that Guardar1Click uses, which is why its filter and extension have to be put
// back.
void TForm1::Saveas1Click() {
    SaveDialog1.Filter = LtgFilter;
    SaveDialog1.DefaultExt = LtgExt;
    SaveDialog1.FileName = QStringLiteral("untitled.ltg");
    // The dialog goes back to matrix files however the export ends.
    struct Restore {
        TFileDialog& dialog;
        ~Restore() {
            dialog.Filter = MatFilter;
            dialog.DefaultExt = MatExt;
        }
    } restore{SaveDialog1};
    if (!SaveDialog1.Execute(this))
        return;
    // Shows each warning in a box and returns nothing, so a warning by itself does not tell the
    // writer to stop. The number passed with it is ignored.
    const auto warn = [this](TLtgWarning warning, int32_t) {
        TMessageBoxes::show(this, TMessageBoxes::Icon::None, QStringLiteral("Error"),
                            QString::fromLatin1(LtgWarningText(warning)));
    };
    TLtgWriter writer;
    if (!writer.write(*m_matrix, SaveDialog1.FileName, warn))
        TMessageBoxes::show(this, TMessageBoxes::Icon::Error, Caption, writer.errorString());
}

void TForm1::Imprimir1Click() {
    m_form5->exec();
}

// An empty error means success so far, and the first failure skips the remaining jobs. If both
// jobs are chosen and the map fails, the description is not printed, the error is shown and the
// result is false.
bool TForm1::PrintChosenJobs(const TPrintChoice& choice) {
    // Asked first, so that without a printer not even the description gets built.
    QString error = DefaultPrinterProblem();
    if (error.isEmpty() && choice.MatrixMap)
        error = PrintMatrixMap(*m_matrix, choice.NodeNumber, choice.IceInformation);
    if (error.isEmpty() && choice.Description) {
        // Builds the text if there is none yet. Lines that are already there are printed as they
        // are.
        if (m_form4->holdsNoLine())
            Listadodelsistema1Click();
        error = PrintDescription(m_form4->lines());
    }
    if (error.isEmpty())
        return true;
    // The Print dialog is still open at this point, so the box belongs to it and not to the main
    // window.
    TMessageBoxes::show(m_form5, TMessageBoxes::Icon::Error, Caption, error);
    return false;
}

void TForm1::Salir1Click() {
    close();
}

// Replaces the text held by m_form4 with one made from the current matrix, converting each line
// from Windows-1252 bytes to a QString.
void TForm1::Listadodelsistema1Click() {
    QStringList lines;
    for (const std::string& line : DescriptionLines(*m_matrix))
        lines << FromWindows1252(line);
    m_form4->setLines(lines);
}

void TForm1::Verdescripcin1Click() {
    if (m_form4->holdsNoLine())
        Listadodelsistema1Click();
    m_form4->exec();
}

void TForm1::MiniHelp1Click() {
    TMessageBoxes::show(this, TMessageBoxes::Icon::Information, QStringLiteral("MiniHelp"),
                        MiniHelpText());
}

void TForm1::About2Click() {
    TMessageBoxes::show(this, TMessageBoxes::Icon::Information, QStringLiteral("About"),
                        AboutText());
}

// Keeps the cursor on the cell under the pointer. PaintBox1DblClick depends on this, since a
// double-click arrives without a cell.
void TForm1::PaintBox1MouseMove(int column, int row) {
    m_panels[0]->setText(QStringLiteral("Double-click to write/modify this cell"));
    m_matrix->Cursor.CurCol = column;
    m_matrix->Cursor.CurRow = row;
}

// Sets the cursor itself, so a right press does not depend on an earlier pointer move.
void TForm1::PaintBox1MouseDown(int column, int row) {
    m_matrix->Cursor.CurCol = column;
    m_matrix->Cursor.CurRow = row;
    OpenCellProperties();
}

void TForm1::PaintBox1DblClick() {
    OpenCellProperties();
}

void TForm1::OpenCellProperties() {
    const TCellCursor& cursor = m_matrix->Cursor;
    // InsideGrid takes the row first, unlike the pointer handlers, which take the column first.
    // The check comes before the index is updated and used to look up a cell.
    if (!m_matrix->InsideGrid(cursor.CurRow, cursor.CurCol))
        return;
    m_matrix->UpdateCurIndex();
    // cursor is a reference into the matrix, so this reads the index as just updated. A cell with
    // node number 0 opens no dialog.
    if (m_matrix->CellList.at(cursor.CurIndex).NodeNumber != 0)
        m_form3->exec();
}

} // namespace zelvorn
