/*
 * Builds a submenu of three exclusive, checkable choices and writes the one picked to the
 * settings. The stored value is the only state: it decides which item starts checked and is what
 * chosen() reads back. Nothing is translated here; picking an item only stores it and tells the
 * user when it applies.
 */
#include "InterfaceLanguageMenu.h"

#include "CommandItems.h"
#include "dialogs/MessageBoxes.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace zelvorn {

InterfaceLanguageMenu::InterfaceLanguageMenu(QMenu& options, QSettings& memory, QWidget& window)
    : QObject(&options), m_memory(memory) {
    QMenu* menu = options.addMenu(tr("Lan&guage"));
    menu->setObjectName(QStringLiteral("interfaceLanguageMenu"));
    menu->menuAction()->setObjectName(QStringLiteral("interfaceLanguageMenu"));
    menu->menuAction()->setStatusTip(
        tr("The language of the menus and dialogs, from the next start on"));
    // An action group is exclusive by default, so checking one item clears the others.
    auto* group = new QActionGroup(menu);
    const InterfaceLanguage remembered = rememberedInterfaceLanguage(m_memory);
    const auto addChoice = [&](const char* name, const QString& caption, const QString& hint,
                               InterfaceLanguage language) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        item->setStatusTip(hint);
        item->setCheckable(true);
        item->setChecked(language == remembered);
        // The enum value travels in the item as an int and is cast back when the item is
        // triggered.
        item->setData(int(language));
        group->addAction(item);
    };
    addChoice("interfaceSystemAction", tr("&System"), tr("The language of the desktop session"),
              InterfaceLanguage::System);
    // Each language by its own name, in any interface.
    addChoice("interfaceEnglishAction", QStringLiteral("&English"),
              tr("Menus and dialogs in English"), InterfaceLanguage::English);
    addChoice("interfaceSpanishAction", QStringLiteral("Es&pa\u00F1ol"),
              tr("Menus and dialogs in Spanish"), InterfaceLanguage::Spanish);
    // The group's triggered signal comes from activating an item, not from setChecked(), so
    // marking the remembered choice above neither saves nor shows the box.
    connect(group, &QActionGroup::triggered, this, [this, &window](QAction* item) {
        rememberInterfaceLanguage(m_memory, InterfaceLanguage(item->data().toInt()));
        MessageBoxes::show(&window, MessageBoxes::Icon::Information, ProgramCaption,
                           tr("The menus and dialogs change their language the next time "
                              "the program starts."));
    });
}

// After a new pick this can differ from the language the running program shows.
InterfaceLanguage InterfaceLanguageMenu::chosen() const {
    return rememberedInterfaceLanguage(m_memory);
}

} // namespace zelvorn
