#include "MatrixGenerator.h"

#include "GenerationLimits.h"
#include "NodeRolls.h"

#include <algorithm>
#include <bit>

namespace zelvorn {

namespace {
constexpr int32_t Opposite(int32_t dir) {
    switch (dir) {
    case dirUp:
        return dirDown;
    case dirRight:
        return dirLeft;
    case dirDown:
        return dirUp;
    case dirLeft:
        return dirRight;
    }
    return dirNone;
}

constexpr int32_t RowStep(int32_t dir) { return dir == dirUp ? -1 : dir == dirDown ? 1 : 0; }
constexpr int32_t ColStep(int32_t dir) { return dir == dirLeft ? -1 : dir == dirRight ? 1 : 0; }

} // namespace

TMatrixGenerator::TMatrixGenerator() : m_depth(CellCount, 0) { m_touched.reserve(2 * CellCount); }

TGenerationResult TMatrixGenerator::Run(TMatrix& matrix, TRandomSource& random,
                                        const ProgressPoint& progress) {
    m_matrix = &matrix;
    m_random = &random;
    TGenerationResult result;
    const TSettings& settings = matrix.Settings;
    if (!CpuDistancePossible(settings)) {
        result.Status = TGenerationStatus::Impossible;
        return result;
    }

    // The first attempt starts from a fully empty list; later ones only undo
    // what the previous attempt wrote.
    matrix.CellList.ClearCells();
    m_touched.clear();
    m_pending.fill(0);
    m_firstPendingWord = PendingWords;

    do {
        if (result.Attempts == MaxGenerationAttempts) {
            // Leave no CPU-less system behind that could pass for a result.
            matrix.CellList.ClearCells();
            result.Status = TGenerationStatus::GaveUp;
            return result;
        }
        BeginAttempt();
        while (FindPendingCell()) {
            if (progress)
                progress();
            ResolvePendingCell();
        }
        ++result.Attempts;
    } while (!m_state.CpuPlaced);

    matrix.Cursor.CurRow = m_row;
    matrix.Cursor.CurCol = m_col;
    matrix.UpdateCurIndex();
    result.Nodes = m_state.NextNodeNumber - 1;
    return result;
}

void TMatrixGenerator::BeginAttempt() {
    for (int index : m_touched)
        m_matrix->CellList[index] = TMatrixCell{};
    m_touched.clear();

    const TSettings& settings = m_matrix->Settings;
    m_state = TGenerationState{};
    m_state.NextNodeNumber = 1;
    m_state.CpuPlaced = false;
    m_state.CodeStepLimit = (settings.GridWidth * settings.GridHeight) / 100;
    m_state.RatingStepLimit = 10 * m_state.CodeStepLimit;
    m_state.CurrentCode = settings.SystemCode;
    m_state.CurrentRating = settings.SystemRating;

    int32_t startCol = settings.GridWidth / 2;
    if (startCol % 2 != 0)
        --startCol;
    m_col = startCol;
    m_row = 2;
    PlaceSAN();
    m_depth[m_matrix->IndexOf(m_row, m_col)] = 0;
    m_row = 3;
    PlaceVertConnector();
    m_row = 4;
    PlaceSPU();
    m_depth[m_matrix->IndexOf(m_row, m_col)] = 1;
    Current().BackDir = dirUp;
    GrowFromNode();
}

TMatrixCell& TMatrixGenerator::Current() { return m_matrix->Cell(m_row, m_col); }

TMatrixCell& TMatrixGenerator::Touch(int index) {
    m_touched.push_back(index);
    return m_matrix->CellList[index];
}

bool TMatrixGenerator::EmptyAt(int32_t row, int32_t col) const {
    return m_matrix->Cell(row, col).NodeType == ntEmpty;
}

bool TMatrixGenerator::CanGrowUp() const {
    return m_row > 1 && EmptyAt(m_row - 1, m_col) && EmptyAt(m_row - 2, m_col);
}
bool TMatrixGenerator::CanGrowRight() const {
    return m_col < m_matrix->GridWidth() - 2 && EmptyAt(m_row, m_col + 1) &&
           EmptyAt(m_row, m_col + 2);
}
bool TMatrixGenerator::CanGrowDown() const {
    return m_row < m_matrix->GridHeight() - 2 && EmptyAt(m_row + 1, m_col) &&
           EmptyAt(m_row + 2, m_col);
}
bool TMatrixGenerator::CanGrowLeft() const {
    return m_col > 1 && EmptyAt(m_row, m_col - 1) && EmptyAt(m_row, m_col - 2);
}

void TMatrixGenerator::GrowFromNode() {
    const int32_t row = m_row;
    const int32_t col = m_col;
    const TMatrixCell& node = Current();
    const int32_t backDir = node.BackDir;
    const int32_t nodeType = node.NodeType;
    for (int32_t dir : {dirUp, dirRight, dirDown, dirLeft}) {
        if (dir == backDir)
            continue;
        const bool room = dir == dirUp      ? CanGrowUp()
                          : dir == dirRight ? CanGrowRight()
                          : dir == dirDown  ? CanGrowDown()
                                            : CanGrowLeft();
        if (!room || !m_random->Coin())
            continue;
        m_row = row + RowStep(dir);
        m_col = col + ColStep(dir);
        if (dir == dirUp || dir == dirDown)
            PlaceVertConnector();
        else
            PlaceHorzConnector();
        m_row += RowStep(dir);
        m_col += ColStep(dir);
        MarkPending(nodeType, Opposite(dir));
        m_depth[m_matrix->IndexOf(m_row, m_col)] = m_depth[m_matrix->IndexOf(row, col)] + 1;
        m_row = row;
        m_col = col;
    }
}

bool TMatrixGenerator::FindPendingCell() {
    for (int word = m_firstPendingWord; word < PendingWords; ++word) {
        if (m_pending[word] != 0) {
            m_firstPendingWord = word;
            const int index = word * 64 + std::countr_zero(m_pending[word]);
            const int32_t width = m_matrix->GridWidth();
            m_row = index / width;
            m_col = index % width;
            return true;
        }
    }
    m_firstPendingWord = PendingWords;
    return false;
}

void TMatrixGenerator::ResolvePendingCell() {
    const int index = m_matrix->IndexOf(m_row, m_col);
    m_pending[index / 64] &= ~(uint64_t(1) << (index % 64));
    bool grows = false;
    switch (Current().ParentType) {
    case ntSPU:
        grows = ResolveAfterSPU();
        break;
    case ntCPU:
        grows = ResolveAfterCPU();
        break;
    case ntDS:
        grows = ResolveAfterDS();
        break;
    }
    if (grows)
        GrowFromNode();
}

int32_t TMatrixGenerator::LateThreshold() const {
    const int32_t steps = m_matrix->Settings.MinStepsToCPU;
    return steps + (steps * 100 / 40);
}

void TMatrixGenerator::PlaceLeaf() {
    switch (m_random->Random(3) + 1) {
    case 1:
        PlaceSM();
        break;
    case 2:
        PlaceSAN();
        break;
    default:
        PlaceIOP();
        break;
    }
}

bool TMatrixGenerator::ResolveAfterSPU() {
    int32_t r = m_random->RollDie();
    if (m_state.CpuPlaced || m_state.NextNodeNumber < m_matrix->Settings.MinStepsToCPU)
        r = m_random->Random(5) + 2;
    if (m_state.NextNodeNumber > LateThreshold())
        r = m_random->Random(11) - 5;
    if (r <= 1)
        PlaceSPUOrCPU();
    else if (r == 2)
        PlaceSPU();
    else if (r <= 4)
        PlaceDS();
    else {
        PlaceLeaf();
        return false;
    }
    return true;
}

bool TMatrixGenerator::ResolveAfterCPU() {
    const int32_t r = m_random->RollDie();
    if (r <= 3)
        PlaceSPU();
    else if (r <= 5)
        PlaceDS();
    else {
        PlaceLeaf();
        return false;
    }
    return true;
}

bool TMatrixGenerator::ResolveAfterDS() {
    int32_t r = m_random->RollDie();
    if (m_state.CpuPlaced || m_state.NextNodeNumber < m_matrix->Settings.MinStepsToCPU)
        r = m_random->Random(4) + 3;
    if (m_state.NextNodeNumber > LateThreshold())
        r = m_random->Random(11) - 5;
    if (r <= 2)
        PlaceSPUOrCPU();
    else if (r <= 5)
        PlaceSPU();
    else
        PlaceDS();
    return true;
}

void TMatrixGenerator::RollCodeRatingIce(TMatrixCell& cell) {
    cell.SecurityCode = RollNodeCode(*m_random, m_matrix->Settings, m_state);
    cell.SecurityRating = RollNodeRating(*m_random, m_matrix->Settings, m_state);
    cell.IceType = RollIce(*m_random, cell.SecurityCode, cell.NodeType);
    cell.IceRating = m_random->RollTwoDice() + 1;
}

void TMatrixGenerator::TakeNumber(TMatrixCell& cell) {
    cell.NodeNumber = m_state.NextNodeNumber++;
}

void TMatrixGenerator::PlaceSAN() {
    TMatrixCell& cell = Touch(m_matrix->IndexOf(m_row, m_col));
    cell.NodeType = ntSAN;
    TakeNumber(cell);
    RollCodeRatingIce(cell);
}

void TMatrixGenerator::PlaceSPU() {
    TMatrixCell& cell = Touch(m_matrix->IndexOf(m_row, m_col));
    cell.NodeType = ntSPU;
    cell.SecurityCode = RollNodeCode(*m_random, m_matrix->Settings, m_state);
    cell.SecurityRating = RollNodeRating(*m_random, m_matrix->Settings, m_state);
    TakeNumber(cell);
}

void TMatrixGenerator::PlaceSPUOrCPU() {
    TMatrixCell& cell = Touch(m_matrix->IndexOf(m_row, m_col));
    if (m_state.CpuPlaced) {
        cell.NodeType = ntSPU;
    } else if (m_depth[m_matrix->IndexOf(m_row, m_col)] < m_matrix->Settings.MinStepsToCPU) {
        cell.NodeType = ntSPU;
    } else {
        cell.NodeType = ntCPU;
        m_state.CpuPlaced = true;
    }
    RollCodeRatingIce(cell);
    TakeNumber(cell);
}

void TMatrixGenerator::PlaceDS() {
    TMatrixCell& cell = Touch(m_matrix->IndexOf(m_row, m_col));
    cell.NodeType = ntDS;
    RollCodeRatingIce(cell);
    RollDataFiles(*m_random, cell);
    TakeNumber(cell);
}

void TMatrixGenerator::PlaceSM() {
    TMatrixCell& cell = Touch(m_matrix->IndexOf(m_row, m_col));
    cell.NodeType = ntSM;
    RollCodeRatingIce(cell);
    TakeNumber(cell);
}

void TMatrixGenerator::PlaceIOP() {
    TMatrixCell& cell = Touch(m_matrix->IndexOf(m_row, m_col));
    cell.NodeType = ntIOP;
    RollCodeRatingIce(cell);
    TakeNumber(cell);
}

void TMatrixGenerator::PlaceVertConnector() {
    TMatrixCell& cell = Touch(m_matrix->IndexOf(m_row, m_col));
    cell.NodeType = ntVertConnector;
    cell.NodeNumber = -1;
}

void TMatrixGenerator::PlaceHorzConnector() {
    TMatrixCell& cell = Touch(m_matrix->IndexOf(m_row, m_col));
    cell.NodeType = ntHorzConnector;
    cell.NodeNumber = -1;
}

void TMatrixGenerator::MarkPending(int32_t parentType, int32_t backDir) {
    const int index = m_matrix->IndexOf(m_row, m_col);
    TMatrixCell& cell = Touch(index);
    cell.NodeType = ntPending;
    cell.ParentType = parentType;
    cell.BackDir = backDir;
    m_pending[index / 64] |= uint64_t(1) << (index % 64);
    m_firstPendingWord = std::min(m_firstPendingWord, index / 64);
}

} // namespace zelvorn
