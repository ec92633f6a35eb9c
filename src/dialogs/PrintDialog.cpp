/*
 * Asks what to print and hands the answer to a handler that the owner sets. The map box governs
 * its two sub-options, which can be changed only while it is ticked. OK gathers the boxes into a
 * PrintChoice, and the handler's result decides whether the dialog closes; Cancel closes it
 * without calling the handler.
 */
#include "PrintDialog.h"

#include "DialogLook.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace zelvorn {

namespace {
QPushButton* addButton(QWidget* parent, const char* name, const QString& text, int x) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, 232, 89, 25);
    return button;
}
} // namespace

PrintDialog::PrintDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("printDialog"));
    setWindowTitle(tr("Print"));
    setUpFixedDialog(*this, 227, 270);

    m_group = new QGroupBox(tr("Print the following"), this);
    m_group->setObjectName(QStringLiteral("printChoiceGroup"));
    m_group->setGeometry(16, 16, 193, 153);
    m_mapBox = addCheckBox(m_group, "matrixMapBox", tr("Matrix map"), 16, 24);
    m_nodeNumberBox = addCheckBox(m_group, "nodeNumberBox", tr("Node number"), 32, 48);
    m_iceBox = addCheckBox(m_group, "iceInformationBox", tr("ICE Information"), 32, 72);
    m_descriptionBox =
        addCheckBox(m_group, "descriptionBox", tr("Matrix description (text)"), 16, 112);
    // These ticks match the defaults of PrintChoice. The sub-options start enabled, which fits a
    // ticked map box, so mapChoiceChanged() needn't run here.
    m_mapBox->setChecked(true);
    m_nodeNumberBox->setChecked(true);

    m_okButton = addButton(this, "okButton", tr("&Ok"), 17);
    m_cancelButton = addButton(this, "cancelButton", tr("&Cancel"), 121);
    // Enter and Esc both cancel.
    m_cancelButton->setDefault(true);

    setTabOrder(m_mapBox, m_nodeNumberBox);
    setTabOrder(m_nodeNumberBox, m_iceBox);
    setTabOrder(m_iceBox, m_descriptionBox);
    setTabOrder(m_descriptionBox, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);

    connect(m_mapBox, &QCheckBox::toggled, this, &PrintDialog::mapChoiceChanged);
    connect(m_okButton, &QPushButton::clicked, this, &PrintDialog::printChosen);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The values are matched to PrintChoice by position, and all four are bool, so a swapped order
// would still compile. Ticks of greyed sub-options are reported too: NodeNumber can be true while
// MatrixMap is false.
PrintChoice PrintDialog::choice() const {
    return {m_mapBox->isChecked(), m_nodeNumberBox->isChecked(), m_iceBox->isChecked(),
            m_descriptionBox->isChecked()};
}

void PrintDialog::mapChoiceChanged() {
    // The sub-options keep their ticks while greyed out.
    m_nodeNumberBox->setEnabled(m_mapBox->isChecked());
    m_iceBox->setEnabled(m_mapBox->isChecked());
}

void PrintDialog::printChosen() {
    const PrintChoice chosen = choice();
    const bool anything = chosen.MatrixMap || chosen.Description;
    // With neither map nor description chosen, or with no handler set, the dialog just closes. A
    // tick left on a greyed sub-option doesn't count as something to print.
    if (anything && m_printHandler && !m_printHandler(chosen))
        return;
    accept();
}

} // namespace zelvorn
