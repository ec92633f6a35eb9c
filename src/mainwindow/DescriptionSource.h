#pragma once

#include "reports/DescriptionLanguage.h"

#include <QObject>
#include <QStringList>

class QMenu;
class QSettings;
class QWidget;

namespace zelvorn {

class DescriptionLanguageMenu;
class DescriptionViewer;
class MatrixDocument;

// The description that Print and the exports take: the lines the viewer holds,
// which the user may have edited, in the language they were written in;
// written first, in the language Options > Description Language chose, while
// it holds none.
class DescriptionSource : public QObject {
    Q_OBJECT

public:
    // The language chosen is kept in `memory`; the viewer shows over `window`.
    DescriptionSource(const MatrixDocument& document, QSettings& memory, QWidget& window);

    // "Description &Language", for the Options menu.
    QMenu* languageMenu() const;

    // The language chosen for descriptions written from now on.
    TDescriptionLanguage chosenLanguage() const;
    // The language the viewer's description was written in.
    TDescriptionLanguage textLanguage() const;
    // The viewer's lines, written first when it holds none.
    QStringList lines();

    // Writes the description of the system anew, into the viewer.
    void write();
    // Shows the viewer, with the description written first when it holds none.
    void show();

private:
    const MatrixDocument& m_document;
    DescriptionLanguageMenu* m_language;
    DescriptionViewer* m_viewer;
};

} // namespace zelvorn
