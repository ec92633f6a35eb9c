#pragma once

#include "model/SystemCheck.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace zelvorn {

// One line per problem, "ROW,COLUMN: text" with the cell counted from 0, or
// "No problems found." for none.
QStringList checkReportLines(const std::vector<TSystemProblem>& problems);

// The problems as a JSON array of objects with row, column, node (a number, or
// null for a cell that is no node), severity ("error" or "warning") and text.
QByteArray checkReportJson(const std::vector<TSystemProblem>& problems);

} // namespace zelvorn
