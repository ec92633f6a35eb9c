/*
 * Asks two independent either-or questions, whom a recap is for and its language, and reports the
 * answers from the radio buttons' state. Both questions start with an answer selected, so the
 * dialog can be accepted at once.
 */
#include "ExportRecapDialog.h"

#include "RunDialogParts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zelvorn {

namespace {
// Adding the buttons to the group's layout makes the group their parent in place of the dialog.
// Radio buttons exclude one another among siblings, so this separates the two pairs; with a shared
// parent, picking a language would clear the choice of recap. `first` becomes the default.
QGroupBox* choiceGroup(QWidget* parent, const char* name, const QString& title, QRadioButton* first,
                       QRadioButton* second) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(first);
    layout->addWidget(second);
    first->setChecked(true);
    return group;
}
} // namespace

ExportRecapDialog::ExportRecapDialog(QWidget* parent)
    : QDialog(parent),
      m_gameMasters(new QRadioButton(tr("The &game master's: everything, notes included"), this)),
      m_players(new QRadioButton(tr("The &players': only what they may see"), this)),
      m_english(new QRadioButton(tr("&English"), this)),
      m_spanish(new QRadioButton(QStringLiteral("E&spañol"), this)) {
    setObjectName(QStringLiteral("exportRecapDialog"));
    setWindowTitle(tr("Export Recap"));
    m_gameMasters->setObjectName(QStringLiteral("gameMastersRecapButton"));
    m_players->setObjectName(QStringLiteral("playersRecapButton"));
    m_english->setObjectName(QStringLiteral("englishRecapButton"));
    m_spanish->setObjectName(QStringLiteral("spanishRecapButton"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choiceGroup(this, "recapForGroup", tr("Recap"), m_gameMasters, m_players));
    layout->addWidget(
        choiceGroup(this, "recapLanguageGroup", tr("Language"), m_english, m_spanish));
    layout->addWidget(addOkCancel(*this, [this] { accept(); }));
}

bool ExportRecapDialog::forPlayers() const {
    return m_players->isChecked();
}

// One button of the pair is checked, so testing the Spanish one settles it, and English is the
// result otherwise.
TDescriptionLanguage ExportRecapDialog::language() const {
    return m_spanish->isChecked() ? TDescriptionLanguage::Spanish : TDescriptionLanguage::English;
}

} // namespace zelvorn
