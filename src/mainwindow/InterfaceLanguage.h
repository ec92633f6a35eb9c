#pragma once

#include <QProcessEnvironment>
#include <QString>

class QSettings;

namespace zelvorn {

// The language of the windows and dialogs, as Options > Language chooses it:
// the one the user's locale asks for, or one chosen for good.
enum class InterfaceLanguage { System, English, Spanish };

// What Options > Language chose, System unless it chose another; read at start.
InterfaceLanguage rememberedInterfaceLanguage(const QSettings& memory);
void rememberInterfaceLanguage(QSettings& memory, InterfaceLanguage language);

// Whether the locale in `environment` asks for Spanish, read as gettext reads it:
// LC_ALL, LC_MESSAGES or LANG name the locale, and where that is not C, the
// list in LANGUAGE comes first.
bool environmentAsksSpanish(const QProcessEnvironment& environment);

// Whether the interface is Spanish for a remembered choice in `environment`.
bool interfaceIsSpanish(InterfaceLanguage choice, const QProcessEnvironment& environment);

// Makes the running application's texts Spanish, with Qt's own dialogs and
// buttons where Debian's Qt translations are installed, or English again.
// Called before any window is built: texts already shown keep their language.
void translateInterface(bool spanish);
// The language translateInterface last gave the program's own texts: "es" or "en".
QString interfaceLanguageCode();

} // namespace zelvorn
