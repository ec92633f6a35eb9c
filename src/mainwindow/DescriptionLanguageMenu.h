#pragma once

#include "reports/DescriptionLanguage.h"

#include <QObject>

class QAction;
class QMenu;
class QSettings;
class QWidget;

namespace zelvorn {

// "Description Language" in the Options menu: the language descriptions are
// written in from now on, remembered from one run to the next.
class DescriptionLanguageMenu : public QObject {
    Q_OBJECT
public:
    // The choice is kept in `memory`.
    DescriptionLanguageMenu(QSettings& memory, QWidget& window);

    // The submenu, for the Options menu.
    QMenu* menu() const { return m_menu; }
    TDescriptionLanguage language() const;

private:
    QSettings& m_memory;
    QMenu* m_menu;
    QAction* m_english;
};

} // namespace zelvorn
