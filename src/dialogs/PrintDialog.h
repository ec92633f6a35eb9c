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
class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // Runs the chosen jobs; returns whether the dialog may close (false when a
    // job failed and the user should stay in the dialog).
    using PrintHandler = std::function<bool(const PrintChoice&)>;

    explicit PrintDialog(QWidget* parent = nullptr);

    void setPrintHandler(PrintHandler handler) { m_printHandler = std::move(handler); }
    PrintChoice choice() const;

    // The controls, for what drives the dialog from outside.
    QCheckBox* mapBox() const { return m_mapBox; }
    QCheckBox* nodeNumberBox() const { return m_nodeNumberBox; }
    QCheckBox* iceBox() const { return m_iceBox; }
    QCheckBox* descriptionBox() const { return m_descriptionBox; }
    QPushButton* okButton() const { return m_okButton; }

private:
    void mapChoiceChanged();
    void printChosen();

    PrintHandler m_printHandler;
    QGroupBox* m_group;
    QCheckBox* m_mapBox;
    QCheckBox* m_nodeNumberBox;
    QCheckBox* m_iceBox;
    QCheckBox* m_descriptionBox;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

} // namespace zelvorn
