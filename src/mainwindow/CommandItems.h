#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QObject;
class QWidget;

namespace zelvorn {

// The program's name, the caption of its windows and message boxes.
extern const QString ProgramCaption;

// Shows a hint in status panel 0, the line that tells what a menu item does
// and what a command did or why it did nothing.
using HintSink = std::function<void(const QString& hint)>;

// The cell of the map pointed at last (column, row): the selection after the
// keys moved it, else the cell under the pointer; nothing while neither is.
using PointedCell = std::function<std::optional<QPoint>()>;

// Runs a command of `window`. Anything it throws, a bug, is told in an error box
// over it that names no exception, and the program goes on with the state the
// command left.
void runCommand(QWidget* window, const std::function<void()>& command);

// A menu item or key owned by `owner`: its object name, caption, hint (shown
// in the status bar) and shortcut. Triggered, it runs `command` as runCommand
// does; without one it only carries its check mark.
QAction* commandItem(QObject* owner, QWidget* window, const char* name, const QString& caption,
                     const QString& hint, const QKeySequence& shortcut,
                     std::function<void()> command = {});

} // namespace zelvorn
