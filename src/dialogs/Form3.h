#pragma once

#include "model/CellEdit.h"
#include "model/Matrix.h"
#include "model/RandomSource.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvorn {

// The Cell Properties dialog: shows the current cell and stores every control
// back into it when it is left. "&Exit" is its only way out, and Esc presses it.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(TMatrix& matrix, TRandomSource& random, QWidget* parent = nullptr);

public slots:
    // Esc and the window manager's close leave through "&Exit", storing.
    void reject() override;

signals:
    // The current cell was rewritten; the map needs a repaint.
    void cellStored();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void ComboBox1Change();
    // The checks a value box (Edit1..Edit6) or size box (Edit14..Edit19) gets
    // when the user leaves it; `file` is 0..5.
    void CheckValueBox(int file);
    void CheckSizeBox(int file);
    void Button1Click();

    void ReturnFocusTo(QLineEdit* box);
    TCellEntry EntryFromControls() const;

    TMatrix& m_matrix;
    TRandomSource& m_random;
    bool m_returningFocus = false;

    QLabel* Label1;
    QLineEdit* Edit7;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox4;
    QComboBox* ComboBox3;
    QGroupBox* GroupBox1;
    std::array<QLabel*, 3> m_columnHeads{};              // Label15, Label14, Label13
    std::array<QLineEdit*, FilesPerCell> m_nameBoxes{};  // Edit8..Edit13
    std::array<QLineEdit*, FilesPerCell> m_sizeBoxes{};  // Edit14..Edit19
    std::array<QLineEdit*, FilesPerCell> m_valueBoxes{}; // Edit1..Edit6
    QPushButton* Button1;
};

} // namespace zelvorn
