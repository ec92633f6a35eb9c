#pragma once

#include "model/Settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace zelvorn {

class TSpinEdit;

// The Preferences dialog: the generation settings. It loads them each time it
// is shown and stores them on "&Ok", its only way out.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(TSettings& settings, QWidget* parent = nullptr);

public slots:
    // There is no cancel: Esc and the window manager's close do nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void GridSizeChanged(TSpinEdit* field);
    void Button1Click();

    TSettings& m_settings;
    TSpinEdit* SpinEdit1; // "Vertical"
    TSpinEdit* SpinEdit2; // "Horizontal"
    TSpinEdit* SpinEdit3; // "Minimal steps to CPU:"
    QComboBox* ComboBox1;
    TSpinEdit* SpinEdit4; // "System Rating"
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QPushButton* Button1;
};

} // namespace zelvorn
