#pragma once

#include "GenerationResult.h"
#include "GenerationState.h"
#include "Matrix.h"
#include "RandomSource.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace zelvorn {

// Builds a matrix system into a TMatrix from its settings ("Create Matrix").
//
// Draws exactly what the plain algorithm draws, in the same order, and leaves
// the same cells; it only avoids the plain algorithm's costs: pending cells are
// kept in a bitmap instead of being searched for from the first cell, an attempt
// clears only the cells the previous one wrote, and the distance to the SAN is
// remembered per cell instead of walked. All buffers are made once, here.
class TMatrixGenerator {
public:
    // Reached once per step, after the next pending cell was found and before it
    // is resolved; the matrix then holds the system as it stands.
    using ProgressPoint = std::function<void()>;

    TMatrixGenerator();

    TGenerationResult Run(TMatrix& matrix, TRandomSource& random,
                          const ProgressPoint& progress = {});

    // The state the last attempt left.
    const TGenerationState& State() const { return m_state; }

private:
    void BeginAttempt();
    void GrowFromNode();
    bool CanGrowUp() const;
    bool CanGrowRight() const;
    bool CanGrowDown() const;
    bool CanGrowLeft() const;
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

    void RollCodeRatingIce(TMatrixCell& cell);
    void TakeNumber(TMatrixCell& cell);

    TMatrixCell& Current();
    bool EmptyAt(int32_t row, int32_t col) const;
    TMatrixCell& Touch(int index);
    int32_t LateThreshold() const;

    TMatrix* m_matrix = nullptr;
    TRandomSource* m_random = nullptr;
    TGenerationState m_state;
    int32_t m_row = 0;
    int32_t m_col = 0;

    // Cells written by the current attempt, cleared when the next one begins.
    std::vector<int> m_touched; // a cell can be written twice (pending, then node)
    // Steps from the starting SAN along BackDir links, per written cell.
    std::vector<int32_t> m_depth;
    // One bit per pending cell, in row-major order; words below m_firstPendingWord are zero.
    static constexpr int PendingWords = (CellCount + 63) / 64;
    std::array<uint64_t, PendingWords> m_pending{};
    int m_firstPendingWord = PendingWords;
};

} // namespace zelvorn
