/*
 * Defines the language option once for the commands, reads its value back as a language, and
 * produces the description's lines in it.
 */
#include "DescriptionLanguageOption.h"

#include "model/Windows1252.h"
#include "reports/Description.h"

namespace zelvorn::cli {

namespace {
const QString OptionName = QStringLiteral("language");
}

QCommandLineOption descriptionLanguageOption(const QString& what) {
    // The last value is the default, so a line without the option gives "es".
    return {OptionName,
            QStringLiteral("Language of %1: es (Spanish) or en (English).").arg(what),
            QStringLiteral("LANG"), QStringLiteral("es")};
}

Outcome<TDescriptionLanguage> chosenDescriptionLanguage(const QCommandLineParser& parser) {
    const QString code = parser.value(OptionName);
    // An unrecognised code gives no language and falls through to the usage error.
    if (const auto language = descriptionLanguageFromCode(code.toStdString()))
        return *language;
    return endWith(CommandResult::failed(
        ExitUsage, QStringLiteral("--language must be es or en (got '%1')").arg(code)));
}

QStringList descriptionOf(const TMatrix& matrix, TDescriptionLanguage language) {
    QStringList lines;
    // The lines arrive as Windows-1252 bytes, so accented letters need this conversion.
    for (const std::string& line : descriptionLines(matrix, language))
        lines << fromWindows1252(line);
    return lines;
}

} // namespace zelvorn::cli
