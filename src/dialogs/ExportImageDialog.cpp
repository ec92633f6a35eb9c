/*
 * Collects the options for exporting a map and shows the size they would give. Changes to the
 * controls run through one handler that enables the matching size input and asks the m_mapSize
 * callback for new dimensions. prepare adapts the dialog to a file format before it is shown, and
 * options reads the result from the controls. The window's cell size is proposed until the user
 * has chosen one here.
 */
#include "ExportImageDialog.h"

#include "render/MapScale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace zelvorn {

namespace {
// Hands the widget back so that it can be created, named and assigned in one expression.
template <class Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

ExportImageDialog::ExportImageDialog(MapSize mapSize, QWidget* parent)
    : QDialog(parent), m_mapSize(std::move(mapSize)) {
    setObjectName(QStringLiteral("exportImageDialog"));
    setWindowTitle(tr("Export Image"));

    auto* cellGroup = named(new QGroupBox(tr("Cell size"), this), "cellSizeGroup");
    auto* cellLayout = new QGridLayout(cellGroup);
    m_scaleButton = named(new QRadioButton(tr("&Scale"), cellGroup), "scaleButton");
    m_scaleBox = named(new QComboBox(cellGroup), "scaleBox");
    // The text shows the scale and its pixels, while the item's data holds the pixels alone;
    // prepare searches by that data and options returns it.
    for (int scale = SmallestScale; scale <= LargestScale; ++scale)
        m_scaleBox->addItem(tr("%1 (%2 pixels)").arg(scale).arg(cellSizeOfScale(scale)),
                            cellSizeOfScale(scale));
    m_pixelsButton = named(new QRadioButton(tr("&Pixels per cell"), cellGroup), "pixelsButton");
    m_pixelsBox = named(new QSpinBox(cellGroup), "pixelsBox");
    m_pixelsBox->setRange(PngCellSizeLimits.Min, PngCellSizeLimits.Max);
    m_pixelsBox->setValue(30);
    cellLayout->addWidget(m_scaleButton, 0, 0);
    cellLayout->addWidget(m_scaleBox, 0, 1);
    cellLayout->addWidget(m_pixelsButton, 1, 0);
    cellLayout->addWidget(m_pixelsBox, 1, 1);
    m_scaleButton->setChecked(true);

    auto* showGroup = named(new QGroupBox(tr("Show"), this), "showGroup");
    auto* showLayout = new QVBoxLayout(showGroup);
    m_systemButton = named(new QRadioButton(tr("The s&ystem and one cell around it"), showGroup),
                           "systemExtentButton");
    m_gridButton = named(new QRadioButton(tr("The whole &grid"), showGroup), "gridExtentButton");
    m_labelsBox = named(new QCheckBox(tr("Node &numbers and ICE marks"), showGroup), "labelsBox");
    showLayout->addWidget(m_systemButton);
    showLayout->addWidget(m_gridButton);
    showLayout->addWidget(m_labelsBox);
    m_systemButton->setChecked(true);
    m_labelsBox->setChecked(true);

    m_sizeLabel = named(new QLabel(this), "sizeLabel");
    auto* buttons = named(
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "buttons");
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cellGroup);
    layout->addWidget(showGroup);
    layout->addWidget(m_sizeLabel);
    layout->addWidget(buttons);

    // Watching one button of each radio pair is enough, because checking one unchecks the other
    // and so toggles both.
    const auto changed = [this] {
        m_scaleBox->setEnabled(m_scaleButton->isChecked());
        m_pixelsBox->setEnabled(m_pixelsButton->isChecked());
        showSize();
    };
    connect(m_scaleButton, &QRadioButton::toggled, this, changed);
    connect(m_gridButton, &QRadioButton::toggled, this, changed);
    connect(m_labelsBox, &QCheckBox::toggled, this, changed);
    connect(m_scaleBox, &QComboBox::currentIndexChanged, this, changed);
    connect(m_pixelsBox, &QSpinBox::valueChanged, this, changed);
    // Once the user touched the cell size, it is theirs to keep.
    const auto chosen = [this] { m_cellSizeChosen = true; };
    connect(m_scaleButton, &QRadioButton::clicked, this, chosen);
    connect(m_pixelsButton, &QRadioButton::clicked, this, chosen);
    connect(m_scaleBox, &QComboBox::activated, this, chosen);
    connect(m_pixelsBox, &QSpinBox::editingFinished, this, chosen);
    // The initial selections were made before the connections, so this first call sets the enabled
    // states and the size. It already invokes m_mapSize, which must therefore be usable during
    // construction.
    changed();
}

void ExportImageDialog::prepare(ImageFormat format, int windowCellSize) {
    m_format = format;
    setWindowTitle(tr("Export Image: %1").arg(imageFormatName(format)));
    if (!m_cellSizeChosen) {
        // findData gives -1 when no scale has the window's cell size; the current selection then
        // stays.
        const int index = m_scaleBox->findData(windowCellSize);
        if (index >= 0)
            m_scaleBox->setCurrentIndex(index);
    }
    // Vector files scale anyway: the five scales are enough, and the nearest
    // one stands in for pixels chosen for an image.
    const bool png = format == ImageFormat::Png;
    m_pixelsButton->setEnabled(png);
    if (!png && m_pixelsButton->isChecked()) {
        // Adding 5 before dividing rounds to the nearest ten: 34 pixels give 3, 35 give 4. The
        // clamp keeps the result within 1..5, so 80 gives 5, and subtracting 1 turns the scale
        // into a list index, here 4.
        m_scaleBox->setCurrentIndex(std::clamp((m_pixelsBox->value() + 5) / 10, 1, 5) - 1);
        m_scaleButton->setChecked(true);
    }
    m_pixelsBox->setEnabled(png && m_pixelsButton->isChecked());
    // A new format can change the unit without any control changing, so no signal would refresh
    // the label.
    showSize();
}

MapExportOptions ExportImageDialog::options() const {
    MapExportOptions options;
    options.CellSize =
        m_pixelsButton->isChecked() ? m_pixelsBox->value() : m_scaleBox->currentData().toInt();
    options.Extent = m_gridButton->isChecked() ? ExportExtent::Grid : ExportExtent::System;
    options.Labels = m_labelsBox->isChecked();
    return options;
}

// Without a callback the label stays as it is. PDF sizes are labelled in points, those of other
// formats in pixels.
void ExportImageDialog::showSize() {
    if (!m_mapSize)
        return;
    const QSize size = m_mapSize(options());
    const QString unit = m_format == ImageFormat::Pdf ? tr("points") : tr("pixels");
    m_sizeLabel->setText(tr("%1 x %2 %3").arg(size.width()).arg(size.height()).arg(unit));
}

} // namespace zelvorn
