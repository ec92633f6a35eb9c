/*
 * Generates one fixed-seed system on the first call and keeps it for the life of the process, so
 * later calls cost nothing and return the same object.
 */
#include "FullSystem.h"

#include "model/MatrixGenerator.h"
#include "model/RandomSource.h"

namespace zelvorn::bench {

const TMatrix& fullSystem() {
    static const TMatrix matrix = [] {
        TMatrix generated;
        generated.Settings.GridWidth = FullSystemSize;
        generated.Settings.GridHeight = FullSystemSize;
        MersenneRandom random(20240611u);
        MatrixGenerator().run(generated, random);
        return generated;
    }();
    return matrix;
}

} // namespace zelvorn::bench
