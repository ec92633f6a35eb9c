/*
 * Builds menu actions and runs their commands behind a barrier for exceptions. A triggered action
 * goes through runCommand, which turns whatever the command throws into a warning on the log and
 * an error box.
 */
#include "CommandItems.h"

#include "dialogs/MessageBoxes.h"

#include <QAction>
#include <QCoreApplication>
#include <QLatin1String>
#include <QtGlobal>

#include <exception>
#include <utility>

namespace zelvorn {

// A const at namespace scope is normally private to its source file; the extern declaration in the
// header is what lets other files link to it.
const QString ProgramCaption = QStringLiteral("Zelvorn");

namespace {
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::CommandItems)
};

// A broken precondition is the program's fault, never the user's: the user
// reads a sentence in the interface's language, a developer the exception's
// own text on standard error.
void showFault(QWidget* window, const char* what) {
    qWarning("A command stopped: %s", what);
    MessageBoxes::show(window, MessageBoxes::Icon::Error, ProgramCaption,
                       Words::tr("The command stopped because of a fault in the program. "
                                 "The system is as the command left it."));
}
} // namespace

void runCommand(QWidget* window, const std::function<void()>& command) {
    // Qt does not support exceptions passing through its signal and event handling, so they have
    // to end here.
    try {
        command();
    } catch (const std::exception& error) {
        showFault(window, error.what());
    } catch (...) {
        showFault(window, "an exception that is not a std::exception");
    }
}

QAction* commandItem(QObject* owner, QWidget* window, const char* name, const QString& caption,
                     const QString& hint, const QKeySequence& shortcut,
                     std::function<void()> command) {
    auto* item = new QAction(caption, owner);
    item->setObjectName(QLatin1String(name));
    item->setStatusTip(hint);
    item->setShortcut(shortcut);
    // Calling an empty std::function would throw, so an item without a command is left
    // unconnected.
    if (command)
        QObject::connect(item, &QAction::triggered, owner,
                         [window, command = std::move(command)] { runCommand(window, command); });
    return item;
}

} // namespace zelvorn
