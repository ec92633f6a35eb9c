/*
 * Chooses between two fixed titles for each job; English is the only language tested for, so any
 * other value of the enumeration gets the Spanish title.
 */
#include "JobTitles.h"

namespace zelvorn {

QString mapJobTitle(TDescriptionLanguage language) {
    return language == TDescriptionLanguage::English ? QStringLiteral("Matrix System")
                                                     : QStringLiteral("Sistema de Matriz");
}

QString descriptionJobTitle(TDescriptionLanguage language) {
    return language == TDescriptionLanguage::English ? QStringLiteral("System Description")
                                                     : QStringLiteral("Descripción del Sistema");
}

} // namespace zelvorn
