/*
 * Supplies the description text, with the viewer as its one store. Reading or showing it writes it
 * first if the viewer is empty; otherwise the existing lines, edits included, are kept.
 */
#include "DescriptionSource.h"

#include "DescriptionLanguageMenu.h"
#include "dialogs/DescriptionViewer.h"
#include "document/MatrixDocument.h"
#include "model/Windows1252.h"
#include "reports/Description.h"

namespace zelvorn {

DescriptionSource::DescriptionSource(const MatrixDocument& document, QSettings& memory,
                                     QWidget& window)
    : QObject(&window), m_document(document),
      m_language(new DescriptionLanguageMenu(memory, window)),
      m_viewer(new DescriptionViewer(&window)) {}

QMenu* DescriptionSource::languageMenu() const {
    return m_language->menu();
}

TDescriptionLanguage DescriptionSource::chosenLanguage() const {
    return m_language->language();
}

// Can differ from chosenLanguage(): choosing another language leaves the text already in the
// viewer as it is until write() runs again.
TDescriptionLanguage DescriptionSource::textLanguage() const {
    return m_viewer->language();
}

void DescriptionSource::write() {
    // Read once, so the lines and the language recorded with them agree.
    const TDescriptionLanguage language = chosenLanguage();
    QStringList lines;
    for (const std::string& line : descriptionLines(m_document.matrix(), language))
        lines << fromWindows1252(line);
    m_viewer->setLines(lines, language);
}

QStringList DescriptionSource::lines() {
    if (m_viewer->holdsNoLine())
        write();
    return m_viewer->lines();
}

void DescriptionSource::show() {
    if (m_viewer->holdsNoLine())
        write();
    m_viewer->exec();
}

} // namespace zelvorn
