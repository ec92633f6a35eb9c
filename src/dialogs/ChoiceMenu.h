#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace zelvorn {

// A question whose answers are a short list, asked with a pop-up menu where
// the user is looking. Every such menu goes through here, so that tests can
// answer it in advance instead of driving a modal loop.
class ChoiceMenu {
public:
    // Shows `choices` at `place` (global coordinates), the first one active,
    // and waits: the index of the one chosen, or -1 when the menu closed
    // without a choice (Escape, a click elsewhere). `name` is the menu's
    // object name, `title` what screen readers call it.
    static int choose(QWidget* parent, const QString& name, const QString& title,
                      const QStringList& choices, QPoint place);

    // Tests: from now on every menu is answered by `answer`, given the menu's
    // name and choices, instead of shown; an empty answer shows them again.
    using Answer = std::function<int(const QString& name, const QStringList& choices)>;
    static void answerWith(Answer answer);
};

} // namespace zelvorn
