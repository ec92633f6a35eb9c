/*
 * Lets the user tick what to print and passes the ticks to a handler set from outside. The map's
 * tick greys or frees its two sub-options, and Button1Click turns the four boxes into one
 * TPrintChoice. The handler's result then decides whether the dialog closes or stays open for
 * another try.
 */
#include "Form5.h"

#include "DialogLook.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace zelvorn {

namespace {
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text, int x, int y,
                        bool checked) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    // Sizes the box to its caption first, so that the width read for setGeometry is the one the
    // text needs; the height is then fixed at 17.
    box->adjustSize();
    box->setGeometry(x, y, box->width(), 17);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, 232, 89, 25);
    return button;
}
} // namespace

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Print"));
    SetUpFixedDialog(*this, 227, 270);

    GroupBox1 = new QGroupBox(QStringLiteral("Print the following"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(16, 16, 193, 153);
    CheckBox1 = MakeCheckBox(GroupBox1, "CheckBox1", QStringLiteral("Matrix map"), 16, 24, true);
    CheckBox2 = MakeCheckBox(GroupBox1, "CheckBox2", QStringLiteral("Node number"), 32, 48, true);
    CheckBox3 =
        MakeCheckBox(GroupBox1, "CheckBox3", QStringLiteral("ICE Information"), 32, 72, false);
    CheckBox4 = MakeCheckBox(GroupBox1, "CheckBox4", QStringLiteral("Matrix description (text)"),
                             16, 112, false);

    Button1 = MakeButton(this, "Button1", QStringLiteral("&Ok"), 17);
    Button2 = MakeButton(this, "Button2", QStringLiteral("&Cancel"), 121);
    // Enter and Esc both cancel.
    Button2->setDefault(true);

    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, CheckBox3);
    setTabOrder(CheckBox3, CheckBox4);
    setTabOrder(CheckBox4, Button1);
    setTabOrder(Button1, Button2);

    // The slot does not run for the initial ticks. The sub-options start enabled, which fits a map
    // box that starts ticked; starting it unticked would need one call by hand.
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm5::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// The values go in by position, so their order must follow the struct's fields.
TPrintChoice TForm5::choice() const {
    return {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(),
            CheckBox4->isChecked()};
}

void TForm5::CheckBox1Click() {
    // The sub-options keep their ticks while greyed out.
    CheckBox2->setEnabled(CheckBox1->isChecked());
    CheckBox3->setEnabled(CheckBox1->isChecked());
}

// With neither the map nor the description ticked there is nothing to print, and the dialog closes
// without calling the handler. It also closes when no handler was set; a handler that returns
// false keeps it open.
void TForm5::Button1Click() {
    const TPrintChoice chosen = choice();
    const bool anything = chosen.MatrixMap || chosen.Description;
    if (anything && m_printHandler && !m_printHandler(chosen))
        return;
    accept();
}

} // namespace zelvorn
