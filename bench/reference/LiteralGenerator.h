#pragma once

#include "model/GenerationResult.h"
#include "model/GenerationState.h"
#include "model/Matrix.h"
#include "model/RandomSource.h"

#include <functional>

namespace zelvorn::reference {

// The generation run exactly as first written down: every routine works on the
// shared cell cursor, every attempt clears all CellCount records, every search
// for a pending cell starts at the first cell and the distance to the SAN is
// walked along BackDir links. Kept only as the yardstick for MatrixGenerator:
// both must give the same system for the same settings and draws.
class LiteralGenerator {
public:
    // Runs until the CPU stands; it has no attempt bound, so callers give it
    // settings that can succeed. `progress` is the progress point.
    TGenerationResult run(TMatrix& matrix, RandomSource& random,
                          const std::function<void()>& progress = {});
    const TGenerationState& state() const { return m_state; }

private:
    TMatrixCell& currentCell();
    void GrowFromNode();
    bool CanGrowUp();
    bool CanGrowRight();
    bool CanGrowDown();
    bool CanGrowLeft();
    bool FindPendingCell();
    void ResolvePendingCell();
    bool ResolveAfterSPU();
    bool ResolveAfterCPU();
    bool ResolveAfterDS();
    void PlaceLeaf();
    void PlaceSAN();
    void PlaceSPU();
    void PlaceSPUOrCPU();
    void PlaceDS();
    void PlaceSM();
    void PlaceIOP();
    void PlaceVertConnector();
    void PlaceHorzConnector();
    void MarkPending(int32_t parentType, int32_t backDir);
    int32_t RollNodeCode();
    int32_t RollNodeRating();
    int32_t RollIce(int32_t code, int32_t nodeType);

    TMatrix* m = nullptr;
    RandomSource* rnd = nullptr;
    TGenerationState m_state;
};

} // namespace zelvorn::reference
