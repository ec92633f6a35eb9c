#pragma once

#include "reports/DescriptionLanguage.h"

#include <QObject>

class QAction;
class QMenu;
class QSettings;

namespace zelvorn {

// "Description Language" in the Options menu: the language descriptions are
// written in from now on, remembered from one run to the next.
class DescriptionLanguageMenu : public QObject {
    Q_OBJECT
public:
    // Adds the submenu to `options`; the choice is kept in `memory`.
    DescriptionLanguageMenu(QMenu& options, QSettings& memory);

    TDescriptionLanguage language() const;

private:
    QSettings& m_memory;
    QAction* m_english;
};

} // namespace zelvorn
