/*
 * Asks for one entry of a list through a modal pop-up menu and returns its position, unless a
 * preset function answers in the menu's place.
 */
#include "ChoiceMenu.h"

#include <QAction>
#include <QMenu>

namespace zelvorn {

namespace {
ChoiceMenu::Answer& nextAnswer() {
    static ChoiceMenu::Answer answer;
    return answer;
}
} // namespace

int ChoiceMenu::choose(QWidget* parent, const QString& name, const QString& title,
                       const QStringList& choices, QPoint place) {
    if (nextAnswer())
        return nextAnswer()(name, choices);
    QMenu menu(parent);
    menu.setObjectName(name);
    menu.setTitle(title);
    menu.setAccessibleName(title);
    QList<QAction*> items;
    for (const QString& choice : choices)
        items << menu.addAction(choice);
    if (!items.isEmpty())
        menu.setActiveAction(items.front());
    // exec returns null when nothing was picked, which indexOf does not find, hence -1; picking
    // the third entry gives 2.
    return int(items.indexOf(menu.exec(place)));
}

void ChoiceMenu::answerWith(Answer answer) {
    nextAnswer() = std::move(answer);
}

} // namespace zelvorn
