#pragma once

#include "model/Matrix.h"

#include <string>
#include <vector>

namespace zelvorn {

// The Spanish description of the system, one Windows-1252 string per line. Cells
// only a damaged file brings read "Tipo de nodo desconocido (<type>)" and
// "PAI: desconocido (<code>)"; control characters and DEL in a message read "?".
std::vector<std::string> descriptionLines(const TMatrix& matrix);

} // namespace zelvorn
