/*
 * Builds actions whose trigger runs a std::function behind a catch, so that an exception from a
 * command ends in a message box instead of passing through Qt's event loop. commandItem wires the
 * action, and its connection calls runCommand as the guard.
 */
#include "CommandItems.h"

#include "dialogs/MessageBoxes.h"

#include <QAction>
#include <QLatin1String>

#include <exception>
#include <utility>

namespace zelvorn {

const QString ProgramCaption = QStringLiteral("Zelvorn");

void runCommand(QWidget* window, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        MessageBoxes::show(window, MessageBoxes::Icon::Error, ProgramCaption,
                           QString::fromLocal8Bit(error.what()));
    }
}

QAction* commandItem(QObject* owner, QWidget* window, const char* name, const QString& caption,
                     const QString& hint, const QKeySequence& shortcut,
                     std::function<void()> command) {
    auto* item = new QAction(caption, owner);
    item->setObjectName(QLatin1String(name));
    item->setStatusTip(hint);
    item->setShortcut(shortcut);
    // An empty std::function throws when called, so without a command nothing is connected.
    if (command)
        QObject::connect(item, &QAction::triggered, owner,
                         [window, command = std::move(command)] { runCommand(window, command); });
    return item;
}

} // namespace zelvorn
