/*
 * Edits the generation settings through a fixed form. Showing the dialog copies the settings into
 * the fields, and the Ok handler writes them back and closes it. The two grid fields also drive
 * the steps field: a change in either sets both its maximum and its value. For that reason loading
 * has to fill the grid fields before the steps. The settings are held by reference and must
 * outlive the dialog.
 */
#include "Form2.h"

#include "DialogLook.h"
#include "SpinEdit.h"
#include "model/Limits.h"
#include "model/Vocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace zelvorn {

namespace {
// Lower end of the steps field, whatever the grid size; the upper end follows the grid.
constexpr int MinStepsFloor = 4;

TSpinEdit* MakeSpinEdit(QWidget* parent, const char* name, int x, int y, int min, int max,
                        int value, bool typing) {
    auto* field = new TSpinEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setLimits(min, max);
    field->setSpinValue(value);
    field->setTypingAllowed(typing);
    field->setGeometry(x, y, 49, 22);
    return field;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    PlaceAutoSized(*label, x, y);
    return label;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text, int x, int y,
                        int width) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(x, y, width, 17);
    return box;
}
} // namespace

TForm2::TForm2(TSettings& settings, QWidget* parent) : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Preferences"));
    SetUpFixedDialog(*this, 248, 306);
    move(248, 139);

    auto* gridSize = new QGroupBox(QStringLiteral("&Grid size"), this);
    gridSize->setObjectName(QStringLiteral("GroupBox1"));
    gridSize->setGeometry(16, 8, 217, 81);
    MakeLabel(gridSize, "Label1", QStringLiteral("Vertical"), 24, 24);
    SpinEdit1 = MakeSpinEdit(gridSize, "SpinEdit1", 24, 40, GridSizeLimits.Min, GridSizeLimits.Max, 10, true);
    MakeLabel(gridSize, "Label2", QStringLiteral("Horizontal"), 144, 24);
    SpinEdit2 = MakeSpinEdit(gridSize, "SpinEdit2", 144, 40, GridSizeLimits.Min, GridSizeLimits.Max, 10, true);

    MakeLabel(this, "Label3", QStringLiteral("Minimal steps to CPU:"), 16, 112);
    SpinEdit3 = MakeSpinEdit(this, "SpinEdit3", 184, 104, MinStepsFloor, 15, 15, false);

    MakeLabel(this, "Label4", QStringLiteral("Security Code:"), 16, 152);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The row number itself is loaded from and stored as the system code, so the order of these
    // items must match the code values.
    ComboBox1->addItems({QStringLiteral("Blue"), QStringLiteral("Green"), QStringLiteral("Oranje"),
                         QStringLiteral("Red")});
    ComboBox1->setGeometry(144, 144, 89, 21);
    ComboBox1->setCurrentIndex(scBlue);

    MakeLabel(this, "Label5", QStringLiteral("System Rating"), 16, 192);
    SpinEdit4 = MakeSpinEdit(this, "SpinEdit4", 184, 184, 1, 12, 4, false);

    CheckBox1 = MakeCheckBox(this, "CheckBox1", QStringLiteral("Look Security Code"), 16, 216, 201);
    CheckBox2 = MakeCheckBox(this, "CheckBox2", QStringLiteral("Look System Rating"), 16, 240, 217);

    Button1 = new QPushButton(QStringLiteral("&Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(85, 272, 81, 25);
    Button1->setDefault(true);

    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, SpinEdit3);
    setTabOrder(SpinEdit3, ComboBox1);
    setTabOrder(ComboBox1, SpinEdit4);
    setTabOrder(SpinEdit4, CheckBox1);
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, Button1);

    // Connected once every field exists, because the handler reads both grid fields and writes the
    // steps field.
    connect(SpinEdit1, &TSpinEdit::changed, this, [this] { GridSizeChanged(SpinEdit1); });
    connect(SpinEdit2, &TSpinEdit::changed, this, [this] { GridSizeChanged(SpinEdit2); });
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

// QDialog sends Esc and a close request here. With nothing done the dialog stays visible, and
// QDialog then ignores the close event. The accept() in Button1Click is what ends the dialog.
void TForm2::reject() {}

void TForm2::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Loading again then would throw away what the user has entered.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TForm2::FormShow() {
    // Each grid field raises its change event when its text changes, which sets
    // the steps' maximum; it is set here all the same.
    SpinEdit2->setSpinValue(m_settings.GridWidth);
    SpinEdit1->setSpinValue(m_settings.GridHeight);
    SpinEdit3->setLimits(MinStepsFloor,
                         MinStepsLimits(m_settings.GridWidth, m_settings.GridHeight).Max);
    // Must come after the grid fields are set: their change handler puts the steps at the maximum,
    // which would overwrite the stored value.
    SpinEdit3->setSpinValue(m_settings.MinStepsToCPU);
    ComboBox1->setCurrentIndex(m_settings.SystemCode);
    SpinEdit4->setSpinValue(m_settings.SystemRating);
    CheckBox1->setChecked(m_settings.LockCode);
    CheckBox2->setChecked(m_settings.LockRating);
}

// Takes a quarter of height plus width as both the new maximum and the new value, so 10 and 10
// give 5, and 40 and 20 give 15. A steps value picked earlier is replaced by this. Text that is
// not a number keeps the focus in the field and leaves the steps alone.
void TForm2::GridSizeChanged(TSpinEdit* field) {
    if (!field->textIsNumber()) {
        field->setFocus();
        return;
    }
    // In 64 bits: a typed grid size may be any whole number.
    const qint64 steps = (qint64(SpinEdit1->spinValue()) + SpinEdit2->spinValue()) / 4;
    // The narrowing is lossless: even two fields at the largest int add up to a quarter of about
    // 1.07 billion.
    SpinEdit3->setLimits(MinStepsFloor, int(steps));
    SpinEdit3->setSpinValue(int(steps));
}

void TForm2::Button1Click() {
    // The grid is clamped and stored first because the steps limit below is worked out from the
    // stored width and height, not from the raw field values. SpinEdit2 is the horizontal field
    // and so gives the width.
    m_settings.GridWidth = GridSizeLimits.Clamp(SpinEdit2->spinValue());
    m_settings.GridHeight = GridSizeLimits.Clamp(SpinEdit1->spinValue());
    m_settings.MinStepsToCPU =
        MinStepsLimits(m_settings.GridWidth, m_settings.GridHeight).Clamp(SpinEdit3->spinValue());
    m_settings.SystemCode = ComboBox1->currentIndex();
    m_settings.SystemRating = SpinEdit4->spinValue();
    // Each box locks the attribute its caption names.
    m_settings.LockCode = CheckBox1->isChecked();
    m_settings.LockRating = CheckBox2->isChecked();
    accept();
}

} // namespace zelvorn
