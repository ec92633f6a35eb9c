/*
 * Adjusts Qt's generated help text and supplies the version line.
 */
#include "CommandHelp.h"

namespace zelvorn::cli {

QString commandHelp(const QCommandLineParser& parser, const QString& command) {
    QString help = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    const qsizetype lineEnd = help.indexOf(QLatin1Char('\n'));
    const qsizetype options = help.indexOf(QStringLiteral(" [options]"));
    // Replaces only what stands between "Usage: " and " [options]" on the first line; help of
    // another shape is returned unchanged.
    if (help.startsWith(usage) && options > 0 && (lineEnd < 0 || options < lineEnd))
        help.replace(usage.size(), options - usage.size(), command);
    return help;
}

QString versionText() {
    return QStringLiteral("zelvorn-cli " ZELVORN_VERSION "\n");
}

} // namespace zelvorn::cli
