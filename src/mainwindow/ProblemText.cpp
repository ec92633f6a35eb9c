/*
 * Turns a problem found by the system check into a translated sentence. wording picks a pattern by
 * the problem's kind, and problemText fills its numbered places from Values in order, so a pattern
 * and the order of its values must agree. An empty pattern makes problemText fall back on the
 * problem's own text.
 */
#include "ProblemText.h"

#include "model/SystemCheck.h"

#include <QCoreApplication>

namespace zelvorn {

namespace {
// Gives the free functions here a tr of their own, with zelvorn::ProblemText as the context
// translations are looked up under.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::ProblemText)
};

QString wording(const TSystemProblem& problem) {
    switch (problem.Kind) {
    case TProblemKind::NoStartingSan:
        return Words::tr("No SAN numbered 1");
    case TProblemKind::NoCpu:
        return Words::tr("No CPU");
    case TProblemKind::LooseConnector:
        return Words::tr("Connector that joins no two nodes");
    case TProblemKind::UnknownType:
        return Words::tr("Cell of unknown type %1");
    case TProblemKind::ExtraCpu:
        return Words::tr("%1: a second CPU, besides %2");
    case TProblemKind::Unreached:
        return Words::tr("%1: not linked to SAN 1");
    case TProblemKind::NumberOutOfRange:
        return Words::tr("%1: number outside %2 to %3");
    case TProblemKind::DuplicateNumber:
        return Words::tr("%1: number also used at %2");
    case TProblemKind::CpuTooNear:
        return problem.Values.size() > 1 && problem.Values[1] == "1"
                   ? Words::tr("%1: %2 link from SAN 1, fewer than the %3 minimal steps")
                   : Words::tr("%1: %2 links from SAN 1, fewer than the %3 minimal steps");
    case TProblemKind::Loop:
        return Words::tr("Loop through nodes %1 and %2");
    case TProblemKind::MoreLoops:
        return !problem.Values.empty() && problem.Values[0] == "1"
                   ? Words::tr("%1 more connector closes a loop")
                   : Words::tr("%1 more connectors close loops");
    }
    // Reached for a kind without a case; problemText relies on the empty string to notice it.
    return QString();
}
} // namespace

QString problemText(const TSystemProblem& problem) {
    QString text = wording(problem);
    // A kind this window does not know yet keeps the checker's own line.
    if (text.isEmpty())
        return QString::fromStdString(problem.Text);
    // A loop names its nodes as a list: all but the last, then the last.
    if (problem.Kind == TProblemKind::Loop && problem.Values.size() > 1) {
        // Values A, B and C become "Loop through nodes A, B and C": "A, B" fills the first place
        // and C the second.
        QStringList first;
        for (size_t i = 0; i + 1 < problem.Values.size(); ++i)
            first << QString::fromStdString(problem.Values[i]);
        return text.arg(first.join(QStringLiteral(", ")),
                        QString::fromStdString(problem.Values.back()));
    }
    // Each arg fills the lowest place still open: X, 2 and 5 give "X: 2 links from SAN 1, fewer
    // than the 5 minimal steps".
    for (const std::string& value : problem.Values)
        text = text.arg(QString::fromStdString(value));
    return text;
}

} // namespace zelvorn
