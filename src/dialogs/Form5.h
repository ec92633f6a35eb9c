#pragma once

#include "PrintChoice.h"

#include <QDialog>

#include <functional>
#include <utility>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace zelvorn {

// The Print dialog: which of the map and the description to print. The boxes
// keep their state from one showing to the next.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    // Runs the chosen jobs; returns whether the dialog may close (false when a
    // job failed and the user should stay in the dialog).
    using PrintHandler = std::function<bool(const TPrintChoice&)>;

    explicit TForm5(QWidget* parent = nullptr);

    void setPrintHandler(PrintHandler handler) { m_printHandler = std::move(handler); }
    TPrintChoice choice() const;

private:
    void CheckBox1Click();
    void Button1Click();

    PrintHandler m_printHandler;
    QGroupBox* GroupBox1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QPushButton* Button1;
    QPushButton* Button2;
};

} // namespace zelvorn
