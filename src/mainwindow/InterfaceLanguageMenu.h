#pragma once

#include "InterfaceLanguage.h"

#include <QObject>

class QMenu;
class QSettings;
class QWidget;

namespace zelvorn {

// "Language" in the Options menu: the language of the windows and dialogs,
// remembered and used from the next start on (texts already built keep theirs).
class InterfaceLanguageMenu : public QObject {
    Q_OBJECT
public:
    // Adds the submenu to `options`; the choice is kept in `memory`, and
    // `window` tells the user when it applies.
    InterfaceLanguageMenu(QMenu& options, QSettings& memory, QWidget& window);

    InterfaceLanguage chosen() const;

private:
    QSettings& m_memory;
};

} // namespace zelvorn
