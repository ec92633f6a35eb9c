#pragma once

#include "reports/DescriptionLanguage.h"

#include <QDialog>

class QRadioButton;

namespace zelvorn {

// "Export Recap": whose recap (the game master's, with everything, or the
// players', with only what they may see) and its language. The file is
// chosen after it.
class ExportRecapDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportRecapDialog(QWidget* parent = nullptr);

    bool forPlayers() const;
    TDescriptionLanguage language() const;

    QRadioButton* gameMastersButton() const { return m_gameMasters; }
    QRadioButton* playersButton() const { return m_players; }
    QRadioButton* englishButton() const { return m_english; }
    QRadioButton* spanishButton() const { return m_spanish; }

private:
    QRadioButton* m_gameMasters;
    QRadioButton* m_players;
    QRadioButton* m_english;
    QRadioButton* m_spanish;
};

} // namespace zelvorn
