/*
 * Offers Spanish and English as an exclusive pair of menu items and stores the choice in the
 * settings. The check marks are the state: language() reads them, the constructor sets them from
 * the stored code, and a user's choice writes them back.
 */
#include "DescriptionLanguageMenu.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace zelvorn {

namespace {
const QString LanguageKey = QStringLiteral("description/language");
}

// The window is parent to both this object and the menu and deletes them; the settings are held by
// reference and must outlive this object.
DescriptionLanguageMenu::DescriptionLanguageMenu(QSettings& memory, QWidget& window)
    : QObject(&window), m_memory(memory), m_menu(new QMenu(tr("Description &Language"), &window)) {
    m_menu->setObjectName(QStringLiteral("descriptionLanguageMenu"));
    m_menu->menuAction()->setObjectName(QStringLiteral("descriptionLanguageMenu"));
    m_menu->menuAction()->setStatusTip(tr("The language of the descriptions created from now on"));
    // An action group is exclusive by default, so checking one item unchecks the other and
    // language() need look at just one.
    auto* group = new QActionGroup(m_menu);
    const auto addChoice = [&](const char* name, const QString& caption, const QString& hint) {
        QAction* item = m_menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        item->setStatusTip(hint);
        item->setCheckable(true);
        group->addAction(item);
        return item;
    };
    QAction* spanish = addChoice("descriptionSpanishAction", QStringLiteral("Espa\u00F1ol"),
                                 tr("Write the description in Spanish"));
    m_english =
        addChoice("descriptionEnglishAction", tr("English"), tr("Write the description in English"));
    // Anything but a code the program wrote itself leaves the description Spanish.
    const auto remembered =
        descriptionLanguageFromCode(m_memory.value(LanguageKey).toString().toStdString());
    (remembered == TDescriptionLanguage::English ? m_english : spanish)->setChecked(true);
    // setChecked does not emit triggered, so restoring the choice above never writes to the
    // settings. When a user triggers an item, its check mark has already changed, and language()
    // gives the new choice.
    connect(group, &QActionGroup::triggered, this, [this] {
        m_memory.setValue(LanguageKey, QString::fromLatin1(descriptionLanguageCode(language())));
        m_memory.sync();
    });
}

TDescriptionLanguage DescriptionLanguageMenu::language() const {
    return m_english->isChecked() ? TDescriptionLanguage::English : TDescriptionLanguage::Spanish;
}

} // namespace zelvorn
