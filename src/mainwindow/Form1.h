#pragma once

#include "FileDialog.h"
#include "dialogs/PrintChoice.h"
#include "model/Matrix.h"
#include "model/MatrixGenerator.h"
#include "model/RandomSource.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;

namespace zelvorn {

class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TMapView;

// The main window: owns the matrix, the settings, the random source and the
// view's cell size; every command enters here from a menu item or the map.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `seed` feeds the one random source of the run.
    explicit TForm1(uint32_t seed, QWidget* parent = nullptr);
    ~TForm1() override;

    // The dialogs live as long as the window; they are made after it, in order.
    void SetDialogs(TForm2* form2, TForm3* form3, TForm4* form4, TForm5* form5);

    TMatrix& Matrix() { return *m_matrix; }
    TRandomSource& Random() { return m_random; }
    int CellSize() const { return m_cellSize; }
    TMapView* MapView() const { return PaintBox1; }
    QScrollArea* ScrollArea() const { return m_scrollArea; }
    QLabel* StatusPanel(int index) const;

    // The commands, as the menu items run them.
    void Sistema2Click();
    void N11Click(QAction* sender);
    void Preferencias1Click();
    void Guardar1Click();
    void Cargar1Click();
    void Saveas1Click();
    void Imprimir1Click();
    void Salir1Click();
    void Listadodelsistema1Click();
    void Verdescripcin1Click();
    void MiniHelp1Click();
    void About2Click();

    // The map's pointer events, by the cell under the pointer; the map reports
    // presses of the right button only, as the left one acts by double-click.
    void PaintBox1MouseMove(int column, int row);
    void PaintBox1MouseDown(int column, int row);
    void PaintBox1DblClick();

    // An immediate, complete repaint of the map.
    void Refresh();

    TFileDialog OpenDialog1{TFileDialog::Kind::Open};
    TFileDialog SaveDialog1{TFileDialog::Kind::Save};

private:
    void BuildMenus();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QString& hint,
                     const QKeySequence& shortcut, void (TForm1::*command)());
    QMenu* AddMenu(const char* name, const QString& caption, const QString& hint);
    void DisplayHint(const QString& hint);
    // Runs a command; anything it throws is shown in an error box and the
    // program goes on with the state the command left.
    void RunCommand(const std::function<void()>& command);
    // The surface spans the grid at the current cell size, and at least the viewport.
    void ApplySurfaceSize();
    void OpenCellProperties();
    // The Print dialog's "&Ok": runs the chosen jobs; false keeps the dialog open.
    bool PrintChosenJobs(const TPrintChoice& choice);
    bool event(QEvent* event) override;

    std::unique_ptr<TMatrix> m_matrix;
    TMersenneRandom m_random;
    TMatrixGenerator m_generator;
    int m_cellSize = 10;

    QScrollArea* m_scrollArea = nullptr;
    TMapView* PaintBox1 = nullptr;
    QLabel* m_panels[2] = {nullptr, nullptr};
    QAction* m_scaleItems[5] = {};
    QAction* Viewtheprocessslow1 = nullptr;

    TForm2* m_form2 = nullptr;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    TForm5* m_form5 = nullptr;
};

} // namespace zelvorn
