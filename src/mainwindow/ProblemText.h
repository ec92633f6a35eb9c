#pragma once

#include <QString>

namespace zelvorn {

struct TSystemProblem;

// A problem of the system as the System Check dock words it: in English the
// very line zelvorn-cli check prints.
QString problemText(const TSystemProblem& problem);

} // namespace zelvorn
