#pragma once

#include "DescriptionLanguage.h"
#include "model/Matrix.h"

#include <string>
#include <vector>

namespace zelvorn {

// The description of the system, one Windows-1252 string per line, in Spanish
// unless asked otherwise; every language gives the same lines in the same order.
// Cells only a damaged file brings read "Tipo de nodo desconocido (<type>)" and
// "PAI: desconocido (<code>)"; control characters and DEL in a message read "?".
std::vector<std::string> descriptionLines(
    const TMatrix& matrix, TDescriptionLanguage language = TDescriptionLanguage::Spanish);

} // namespace zelvorn
