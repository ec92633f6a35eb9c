/*
 * Lays out the generation settings as fixed-position controls and moves values between them and
 * the document. Each showing that the program starts copies the document's settings into the
 * controls, and OK copies the controls back over the settings and accepts. While the dialog is
 * open, a change of either grid size recomputes the minimal steps field, so that field depends on
 * the other two and has to be filled after them. The document is held by reference and has to
 * outlive the dialog.
 */
#include "PreferencesDialog.h"

#include "DialogLook.h"
#include "SpinEdit.h"
#include "document/MatrixDocument.h"
#include "model/Limits.h"
#include "model/Vocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace zelvorn {

namespace {
// Builds a number field of fixed size. The position counts from the parent's corner, so the grid
// fields are placed within their group box and the others within the dialog. With `typing` false
// the field is set to refuse typed values.
SpinEdit* addSpinEdit(QWidget* parent, const char* name, int x, int y, TLimits limits, int value,
                      bool typing) {
    auto* field = new SpinEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setLimits(limits.Min, limits.Max);
    field->setSpinValue(value);
    field->setTypingAllowed(typing);
    field->setGeometry(x, y, 49, 22);
    return field;
}
} // namespace

PreferencesDialog::PreferencesDialog(MatrixDocument& document, QWidget* parent)
    : QDialog(parent), m_document(document) {
    setObjectName(QStringLiteral("preferencesDialog"));
    setWindowTitle(tr("Preferences"));
    setUpFixedDialog(*this, 248, 306);
    move(248, 139);

    auto* gridSize = new QGroupBox(tr("&Grid size"), this);
    gridSize->setObjectName(QStringLiteral("gridSizeGroup"));
    gridSize->setGeometry(16, 8, 217, 81);
    // Screen readers name each field after its caption.
    QLabel* heightCaption = addLabel(gridSize, "heightLabel", tr("Vertical"), 24, 24);
    m_heightBox = addSpinEdit(gridSize, "heightBox", 24, 40, GridSizeLimits, 10, true);
    heightCaption->setBuddy(m_heightBox);
    QLabel* widthCaption = addLabel(gridSize, "widthLabel", tr("Horizontal"), 144, 24);
    m_widthBox = addSpinEdit(gridSize, "widthBox", 144, 40, GridSizeLimits, 10, true);
    widthCaption->setBuddy(m_widthBox);

    QLabel* stepsCaption = addLabel(this, "minStepsLabel", tr("Minimal steps to CPU:"), 16, 112);
    // Until the first showing: the limits of the default grid, at their maximum.
    const TSettings defaults;
    const TLimits steps = minStepsLimits(defaults.GridWidth, defaults.GridHeight);
    m_minStepsBox = addSpinEdit(this, "minStepsBox", 184, 104, steps, steps.Max, false);
    stepsCaption->setBuddy(m_minStepsBox);

    QLabel* codeCaption = addLabel(this, "securityCodeLabel", tr("Security Code:"), 16, 152);
    m_codeList = new QComboBox(this);
    m_codeList->setObjectName(QStringLiteral("securityCodeBox"));
    // The position in this list is the stored security code: loadSettings() selects by SystemCode
    // and storeSettings() saves the index back. Reordering the entries would change the meaning of
    // stored settings.
    m_codeList->addItems({tr("Blue"), tr("Green"), tr("Oranje"), tr("Red")});
    m_codeList->setGeometry(144, 144, 89, 21);
    m_codeList->setCurrentIndex(scBlue);
    codeCaption->setBuddy(m_codeList);

    QLabel* ratingCaption = addLabel(this, "systemRatingLabel", tr("System Rating"), 16, 192);
    m_ratingBox = addSpinEdit(this, "systemRatingBox", 184, 184, SecurityRatingLimits, 4, false);
    ratingCaption->setBuddy(m_ratingBox);

    m_lockCodeBox = addCheckBox(this, "lockCodeBox", tr("Look Security Code"), 16, 216, 201);
    m_lockRatingBox = addCheckBox(this, "lockRatingBox", tr("Look System Rating"), 16, 240, 217);

    m_okButton = new QPushButton(tr("&Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(85, 272, 81, 25);
    m_okButton->setDefault(true);

    setTabOrder(m_heightBox, m_widthBox);
    setTabOrder(m_widthBox, m_minStepsBox);
    setTabOrder(m_minStepsBox, m_codeList);
    setTabOrder(m_codeList, m_ratingBox);
    setTabOrder(m_ratingBox, m_lockCodeBox);
    setTabOrder(m_lockCodeBox, m_lockRatingBox);
    setTabOrder(m_lockRatingBox, m_okButton);

    // Connected only now, so that giving the fields their first values doesn't run
    // gridSizeChanged(), which uses the steps field created after them.
    connect(m_heightBox, &SpinEdit::changed, this, [this] { gridSizeChanged(m_heightBox); });
    connect(m_widthBox, &SpinEdit::changed, this, [this] { gridSizeChanged(m_widthBox); });
    connect(m_okButton, &QPushButton::clicked, this, &PreferencesDialog::storeSettings);
}

// QDialog sends both Esc and a window close through reject(), so an empty body keeps the dialog
// open. storeSettings() gets out by calling accept() instead.
void PreferencesDialog::reject() {}

void PreferencesDialog::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Loading then would throw away what the user has changed but not yet stored.
    if (!event->spontaneous())
        loadSettings();
    QDialog::showEvent(event);
}

void PreferencesDialog::loadSettings() {
    const TSettings& settings = m_document.settings();
    // Each grid field raises its change event when its text changes, which sets
    // the steps' maximum; it is set here all the same.
    m_widthBox->setSpinValue(settings.GridWidth);
    m_heightBox->setSpinValue(settings.GridHeight);
    const TLimits steps = minStepsLimits(settings.GridWidth, settings.GridHeight);
    m_minStepsBox->setLimits(steps.Min, steps.Max);
    // Has to follow the grid fields: their change events put the steps at the maximum, which would
    // overwrite the stored value if it were set first.
    m_minStepsBox->setSpinValue(settings.MinStepsToCPU);
    m_codeList->setCurrentIndex(settings.SystemCode);
    m_ratingBox->setSpinValue(settings.SystemRating);
    m_lockCodeBox->setChecked(settings.LockCode);
    m_lockRatingBox->setChecked(settings.LockRating);
}

// Raises or lowers the steps' maximum to a quarter of height plus width, rounded down, and selects
// it: 20 and 10 give 30 / 4 = 7. A steps value chosen earlier is therefore lost on each grid
// change. Text that isn't a number leaves the steps alone and puts the focus back in the field.
void PreferencesDialog::gridSizeChanged(SpinEdit* field) {
    if (!field->textIsNumber()) {
        field->setFocus();
        return;
    }
    // In 64 bits: a typed grid size may be any whole number.
    const qint64 steps = (qint64(m_heightBox->spinValue()) + m_widthBox->spinValue()) / 4;
    m_minStepsBox->setLimits(m_minStepsBox->minValue(), int(steps));
    m_minStepsBox->setSpinValue(int(steps));
}

void PreferencesDialog::storeSettings() {
    // Starts from a copy of the current settings, so that whatever this dialog has no control for
    // is passed back unchanged.
    TSettings settings = m_document.settings();
    // The grid is clamped first because the limits of the steps are worked out from the clamped
    // sizes, not from what was typed.
    settings.GridWidth = GridSizeLimits.clamp(m_widthBox->spinValue());
    settings.GridHeight = GridSizeLimits.clamp(m_heightBox->spinValue());
    settings.MinStepsToCPU =
        minStepsLimits(settings.GridWidth, settings.GridHeight).clamp(m_minStepsBox->spinValue());
    settings.SystemCode = m_codeList->currentIndex();
    settings.SystemRating = m_ratingBox->spinValue();
    // Each box locks the attribute its caption names.
    settings.LockCode = m_lockCodeBox->isChecked();
    settings.LockRating = m_lockRatingBox->isChecked();
    m_document.setSettings(settings);
    accept();
}

} // namespace zelvorn
