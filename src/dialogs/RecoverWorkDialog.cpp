/*
 * Lists systems with unsaved changes and lets the user recover one, discard some or leave them for
 * later. The work itself is done by two actions passed in, which get the row number of the chosen
 * entry and return whether they succeeded. Recovering closes the dialog at once; discarding
 * removes the row and closes it when the list is empty. Both ways end in accept, so the dialog's
 * result alone does not tell them apart.
 */
#include "RecoverWorkDialog.h"

#include "MessageBoxes.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zelvorn {

namespace {
// Turns "&Recover" into "Recover" for the accessible name, where the shortcut mark has no use.
// Each ampersand goes, so a caption that should show one would lose it.
QString withoutMnemonic(QString caption) {
    return caption.remove(QLatin1Char('&'));
}
} // namespace

RecoverWorkDialog::RecoverWorkDialog(const QList<Entry>& entries, Action recover, Action discard,
                                     QWidget* parent)
    : QDialog(parent), m_recover(std::move(recover)), m_discard(std::move(discard)) {
    setObjectName(QStringLiteral("recoverWorkDialog"));
    setWindowTitle(tr("Recover Unsaved Work"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("These systems had unsaved changes when the program ended "
                                "without closing:"),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("unsavedList"));
    m_list->setAccessibleName(tr("Unsaved systems"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("System"), tr("Last change"), tr("System code")});
    // Rows are added in the order of the entries, so a row number is also the entry's index for
    // the actions. Sorting the list would break that link.
    for (const Entry& entry : entries) {
        auto* line = new QTreeWidgetItem(m_list);
        line->setText(0, entry.FileName.isEmpty() ? tr("Untitled system")
                                                  : QFileInfo(entry.FileName).fileName());
        // The column shows the bare file name; the full path here tells apart files of the same
        // name in different folders.
        line->setToolTip(0, entry.FileName);
        line->setText(1, QLocale().toString(entry.Time, QLocale::ShortFormat));
        line->setText(2, entry.SystemCode);
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With no entries topLevelItem(0) is null, so nothing becomes current and updateButtons
    // disables both buttons.
    m_list->setCurrentItem(m_list->topLevelItem(0));
    intro->setBuddy(m_list);
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(this);
    m_recoverButton = buttons->addButton(tr("&Recover"), QDialogButtonBox::AcceptRole);
    m_recoverButton->setObjectName(QStringLiteral("recoverButton"));
    m_discardButton = buttons->addButton(tr("&Discard"), QDialogButtonBox::DestructiveRole);
    m_discardButton->setObjectName(QStringLiteral("discardButton"));
    QPushButton* later = buttons->addButton(tr("&Later"), QDialogButtonBox::RejectRole);
    later->setObjectName(QStringLiteral("laterButton"));
    for (QPushButton* button : {m_recoverButton, m_discardButton, later})
        button->setAccessibleName(withoutMnemonic(button->text()));
    m_recoverButton->setDefault(true);
    layout->addWidget(buttons);

    // The buttons' roles would close the dialog at once; each does its part first.
    disconnect(buttons, nullptr, this, nullptr);
    connect(m_recoverButton, &QPushButton::clicked, this, &RecoverWorkDialog::recoverChosen);
    connect(m_discardButton, &QPushButton::clicked, this, &RecoverWorkDialog::discardChosen);
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &RecoverWorkDialog::recoverChosen);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &RecoverWorkDialog::updateButtons);
    // The first row was made current before the signal was connected, so the buttons get their
    // first state by hand.
    updateButtons();
    resize(520, 260);
}

int RecoverWorkDialog::entryCount() const {
    return m_list->topLevelItemCount();
}

void RecoverWorkDialog::updateButtons() {
    const bool chosen = m_list->currentItem() != nullptr;
    m_recoverButton->setEnabled(chosen);
    m_discardButton->setEnabled(chosen);
}

void RecoverWorkDialog::recoverChosen() {
    // Without a current item the index is -1 and nothing happens. If the action returns false the
    // dialog stays open for another choice.
    const int index = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (index >= 0 && m_recover(index))
        accept();
}

void RecoverWorkDialog::discardChosen() {
    QTreeWidgetItem* line = m_list->currentItem();
    if (!line)
        return;
    if (!MessageBoxes::ask(this, windowTitle(),
                           tr("Discard the unsaved changes to %1 for good?").arg(line->text(0))))
        return;
    const int index = m_list->indexOfTopLevelItem(line);
    // A failed discard keeps its row, so the entry can be tried again.
    if (!m_discard(index))
        return;
    // Deleting the item takes it out of the tree, and the rows below move up: after discarding row
    // 1 of three, the former row 2 is row 1. The discard action must drop the same entry on its
    // side, or later indexes point to the wrong one.
    delete line;
    if (entryCount() == 0)
        accept();
}

} // namespace zelvorn
