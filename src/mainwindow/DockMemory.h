#pragma once

#include <QString>
#include <Qt>

class QDockWidget;
class QMainWindow;
class QSettings;

namespace zelvorn {

// Puts `dock` into `window` where it stood in the last run and shows it if it
// showed then, and keeps both in `memory` from now on, under `key` followed by
// "Shown", "Area", "Floating" and "Geometry". What counts is what the user
// chose, with the dock's item or its own close button, never what the
// window's closing does to it. A new dock stands hidden in `firstArea`.
void rememberDock(QDockWidget& dock, QMainWindow& window, QSettings& memory, const QString& key,
                  Qt::DockWidgetArea firstArea = Qt::RightDockWidgetArea);

} // namespace zelvorn
