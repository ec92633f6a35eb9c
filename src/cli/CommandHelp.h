#pragma once

#include <QCommandLineParser>
#include <QString>

namespace zelvorn::cli {

// The parser's help with the command as the user types it in the usage line
// ("Usage: zelvorn-cli generate [options]"), not the path of the binary.
QString commandHelp(const QCommandLineParser& parser, const QString& command);

// The version line that `zelvorn-cli --version` prints.
QString versionText();

} // namespace zelvorn::cli
