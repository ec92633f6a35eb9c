#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>
#include <vector>

namespace zelvorn {

namespace {
const QString LanguageKey = QStringLiteral("interface/language");

// The part of a locale name before its territory, encoding and modifier:
// "es" of "es_ES.UTF-8@euro".
QString languageOf(const QString& locale) {
    return locale.section(QLatin1Char('.'), 0, 0)
        .section(QLatin1Char('@'), 0, 0)
        .section(QLatin1Char('_'), 0, 0)
        .section(QLatin1Char('-'), 0, 0)
        .toLower();
}

bool& translatedToSpanish() {
    static bool spanish = false;
    return spanish;
}

std::vector<std::unique_ptr<QTranslator>>& installedTranslators() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void install(const QString& file, const QString& folder = QString()) {
    auto translator = std::make_unique<QTranslator>();
    // A missing file leaves those texts English, as the program's own are without Qt's.
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
        installedTranslators().push_back(std::move(translator));
}
} // namespace

InterfaceLanguage rememberedInterfaceLanguage(const QSettings& memory) {
    const QString code = memory.value(LanguageKey).toString();
    if (code == QLatin1String("en"))
        return InterfaceLanguage::English;
    if (code == QLatin1String("es"))
        return InterfaceLanguage::Spanish;
    return InterfaceLanguage::System;
}

void rememberInterfaceLanguage(QSettings& memory, InterfaceLanguage language) {
    switch (language) {
    case InterfaceLanguage::System:
        memory.remove(LanguageKey);
        break;
    case InterfaceLanguage::English:
        memory.setValue(LanguageKey, QStringLiteral("en"));
        break;
    case InterfaceLanguage::Spanish:
        memory.setValue(LanguageKey, QStringLiteral("es"));
        break;
    }
    memory.sync();
}

bool environmentAsksSpanish(const QProcessEnvironment& environment) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    // The C locale shows the program's own texts, whatever LANGUAGE lists.
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
        locale.startsWith(QLatin1String("C.")))
        return false;
    // The first language of the list that the program has; English is its own.
    const QStringList wanted =
        environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& entry : wanted) {
        const QString language = languageOf(entry);
        if (language == QLatin1String("es"))
            return true;
        if (language == QLatin1String("en"))
            return false;
    }
    return languageOf(locale) == QLatin1String("es");
}

bool interfaceIsSpanish(InterfaceLanguage choice, const QProcessEnvironment& environment) {
    switch (choice) {
    case InterfaceLanguage::English:
        return false;
    case InterfaceLanguage::Spanish:
        return true;
    case InterfaceLanguage::System:
        break;
    }
    return environmentAsksSpanish(environment);
}

void translateInterface(bool spanish) {
    for (const auto& translator : installedTranslators())
        QCoreApplication::removeTranslator(translator.get());
    installedTranslators().clear();
    translatedToSpanish() = spanish;
    if (!spanish)
        return;
    // Built into the program.
    install(QStringLiteral(":/translations/zelvorn_es.qm"));
    // Qt's file dialogs, standard buttons and context menus, from Debian's package.
    install(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString interfaceLanguageCode() {
    return translatedToSpanish() ? QStringLiteral("es") : QStringLiteral("en");
}

} // namespace zelvorn
