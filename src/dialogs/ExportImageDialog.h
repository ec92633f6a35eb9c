#pragma once

#include "render/MapExportOptions.h"

#include <QDialog>
#include <QSize>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zelvorn {

// The options of a map file after its name was chosen: the cell size (a scale,
// or for a PNG any number of pixels per cell), what the map covers, and whether
// nodes carry their labels. The choices stay from one showing to the next.
class ExportImageDialog : public QDialog {
    Q_OBJECT
public:
    // The size of the map the options would give, shown as they change.
    using MapSize = std::function<QSize(const MapExportOptions&)>;

    ExportImageDialog(MapSize mapSize, QWidget* parent = nullptr);

    // Sets the dialog up for a file in `format`; until a cell size was chosen
    // here, the window's is proposed.
    void prepare(ImageFormat format, int windowCellSize);
    MapExportOptions options() const;

    // The controls, for what drives the dialog from outside.
    QRadioButton* scaleButton() const { return m_scaleButton; }
    QComboBox* scaleBox() const { return m_scaleBox; }
    QRadioButton* pixelsButton() const { return m_pixelsButton; }
    QSpinBox* pixelsBox() const { return m_pixelsBox; }
    QRadioButton* gridButton() const { return m_gridButton; }
    QCheckBox* labelsBox() const { return m_labelsBox; }
    QLabel* sizeLabel() const { return m_sizeLabel; }
    QPushButton* okButton() const { return m_okButton; }

private:
    void showSize();

    MapSize m_mapSize;
    ImageFormat m_format = ImageFormat::Png;
    bool m_cellSizeChosen = false;
    QRadioButton* m_scaleButton;
    QComboBox* m_scaleBox;
    QRadioButton* m_pixelsButton;
    QSpinBox* m_pixelsBox;
    QRadioButton* m_systemButton;
    QRadioButton* m_gridButton;
    QCheckBox* m_labelsBox;
    QLabel* m_sizeLabel;
    QPushButton* m_okButton;
};

} // namespace zelvorn
