#pragma once

#include "Matrix.h"
#include "RevealSet.h"

namespace zelvorn {

// The system as the players know it, for a copy to hand them: each revealed
// node or connector with its type, number and security code, every other cell
// empty, and nothing of ICE, ratings, files or messages.
TMatrix revealedSystem(const TMatrix& matrix, const TRevealSet& revealed);

} // namespace zelvorn
