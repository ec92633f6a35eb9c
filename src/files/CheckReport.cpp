/*
 * Writes a list of system problems as plain text lines or as JSON, in both cases in the order
 * given.
 */
#include "CheckReport.h"

#include "OrderedJsonWriter.h"

namespace zelvorn {

QStringList checkReportLines(const std::vector<TSystemProblem>& problems) {
    if (problems.empty())
        return {QStringLiteral("No problems found.")};
    QStringList lines;
    // The text is filled in last, so a "%1" inside it is not taken for a place to fill.
    for (const TSystemProblem& problem : problems)
        lines << QStringLiteral("%1,%2: %3")
                     .arg(problem.Row)
                     .arg(problem.Col)
                     .arg(QString::fromStdString(problem.Text));
    return lines;
}

QByteArray checkReportJson(const std::vector<TSystemProblem>& problems) {
    OrderedJsonWriter json;
    // The array is opened and closed outside the loop, so no problems still give an empty array.
    json.beginArray();
    for (const TSystemProblem& problem : problems) {
        json.beginObject();
        json.field("row", problem.Row);
        json.field("column", problem.Col);
        // The key is written for every problem; a default QJsonValue is null.
        json.field("node", problem.Node ? QJsonValue(*problem.Node) : QJsonValue());
        // Any severity other than Warning is written as "error".
        json.field("severity", problem.Severity == TProblemSeverity::Warning
                                   ? QStringLiteral("warning")
                                   : QStringLiteral("error"));
        json.field("text", QString::fromStdString(problem.Text));
        json.endObject();
    }
    json.endArray();
    return json.text();
}

} // namespace zelvorn
