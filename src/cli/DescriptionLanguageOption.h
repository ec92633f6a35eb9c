#pragma once

#include "CommandResult.h"
#include "reports/DescriptionLanguage.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace zelvorn {
struct TMatrix;
}

namespace zelvorn::cli {

// --language of the commands that write the description (or `what` else): es
// (the default) or en.
QCommandLineOption descriptionLanguageOption(const QString& what = QStringLiteral("the description"));
// The language the parsed line asks for, or a usage error naming the choices.
Outcome<TDescriptionLanguage> chosenDescriptionLanguage(const QCommandLineParser& parser);
// The description of `matrix` in `language`, its Windows-1252 lines decoded.
QStringList descriptionOf(const TMatrix& matrix, TDescriptionLanguage language);

} // namespace zelvorn::cli
