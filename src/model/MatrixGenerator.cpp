#include "MatrixGenerator.h"

#include "GenerationLimits.h"
#include "GrowthGrid.h"
#include "Limits.h"
#include "NodeLog.h"
#include "NodeRolls.h"
#include "PendingCells.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace zelvorn {

struct MatrixGenerator::Workspace {
    TGrowthGrid Grid;
    TPendingCells Pending;
    TNodeLog Nodes;
};

namespace {

constexpr int32_t opposite(int32_t dir) {
    return dir == dirUp ? dirDown : dir == dirRight ? dirLeft : dir == dirDown ? dirUp : dirRight;
}

int32_t connectorToward(int32_t dir) {
    return dir == dirUp || dir == dirDown ? ntVertConnector : ntHorzConnector;
}

// Empty a record that was empty before generation wrote it, from what was
// written there rather than from what the record holds: reading first would
// wait for each record to come in from the cache. A connector or a pending cell
// holds only a few fields at the head of its record.
void eraseLink(TMatrixCell& cell) {
    cell.NodeType = ntEmpty;
    cell.NodeNumber = 0;
    cell.ParentType = 0;
    cell.BackDir = dirNone;
}

// A node also has its rolls and the files it was given.
void eraseNode(TMatrixCell& cell, int files) {
    eraseLink(cell);
    for (int i = 0; i < files; ++i) {
        cell.FileValue[size_t(i)] = 0;
        cell.FileSize[size_t(i)] = 0;
        cell.FileName[size_t(i)].clear();
    }
    cell.FileCount = 0;
    cell.IceType = 0;
    cell.IceRating = 0;
    cell.SecurityRating = 0;
    cell.SecurityCode = 0;
}

} // namespace

// One attempt after another on the workspace; `Source` is the concrete type of
// the random source, so its draws inline where it is MersenneRandom.
template <class Source> class MatrixGenerator::Growth {
public:
    Growth(Workspace& work, TGenerationState& state, const TSettings& settings, Source& random)
        : m_grid(work.Grid), m_pending(work.Pending), m_nodes(work.Nodes), m_state(state),
          m_settings(settings), m_random(random), m_stride(work.Grid.stride()),
          m_lateThreshold(settings.MinStepsToCPU + (settings.MinStepsToCPU * 100 / 40)) {}

    void beginAttempt() {
        // Every cell the last attempt took is a node or the connector toward
        // its BackDir, since an attempt ends when no pending cell is left.
        for (int i = 0; i < m_nodes.count(); ++i) {
            const TNodeEntry& node = m_nodes[i];
            m_grid.free(node.Cell);
            m_grid.free(m_grid.toward(node.Cell, node.BackDir));
        }
        m_nodes.clear();
        m_state = TGenerationState{};
        m_state.NextNodeNumber = 1;
        m_state.CpuPlaced = false;
        m_state.CodeStepLimit = (m_settings.GridWidth * m_settings.GridHeight) / 100;
        m_state.RatingStepLimit = 10 * m_state.CodeStepLimit;
        m_state.CurrentCode = m_settings.SystemCode;
        m_state.CurrentRating = m_settings.SystemRating;

        int32_t startCol = m_settings.GridWidth / 2;
        if (startCol % 2 != 0)
            --startCol;
        m_resolving = {};
        m_cursor = m_grid.cellAt(2, startCol);
        m_grid.take(m_cursor);
        PlaceSAN();
        PlaceVertConnector(m_grid.cellAt(3, startCol));
        m_cursor = m_grid.cellAt(4, startCol);
        m_grid.take(m_cursor);
        PlaceSPU();
        m_nodes.last().BackDir = dirUp;
        GrowFromNode(ntSPU, dirUp, 1);
    }

    // Moves the cursor to the first pending cell in row-major order.
    bool FindPendingCell() {
        const int cell = m_pending.first();
        if (cell < 0)
            return false;
        m_cursor = cell;
        return true;
    }

    void ResolvePendingCell() {
        m_resolving = m_pending.take(m_cursor);
        bool grows = false;
        switch (m_resolving.ParentType) {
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
            GrowFromNode(m_nodes.last().NodeType, m_resolving.BackDir, m_resolving.Depth);
    }

    int cursor() const { return m_cursor; }

private:
    // Opens branches from the node at the cursor, `depth` steps from the SAN.
    void GrowFromNode(int32_t nodeType, int32_t backDir, int depth) {
        const int up = -m_stride;
        const int down = m_stride;
        growToward(dirUp, up, nodeType, backDir, depth);
        growToward(dirRight, 1, nodeType, backDir, depth);
        growToward(dirDown, down, nodeType, backDir, depth);
        growToward(dirLeft, -1, nodeType, backDir, depth);
    }

    // One side of GrowFromNode: skipped toward the BackDir, without room, or
    // when the coin (flipped only where the first two allow) comes up false;
    // otherwise a connector and a pending cell. Whether a side opens is a coin
    // flip the processor cannot foresee, so it decides by data, not by jumps.
    [[gnu::always_inline]] void growToward(int32_t dir, int step, int32_t nodeType,
                                           int32_t backDir, int depth) {
        const int node = m_cursor;
        const bool room = (dir != backDir) & CanGrow(node, step);
        const bool open = coinWhen(m_random, room);
        if (dir == dirUp || dir == dirDown)
            PlaceVertConnectorWhen(node + step, open);
        else
            PlaceHorzConnectorWhen(node + step, open);
        MarkPendingWhen(node + 2 * step, nodeType, opposite(dir), depth + 1, open);
    }

    // CanGrowUp, CanGrowRight, CanGrowDown and CanGrowLeft in one: the frame of
    // taken cells stands for the edges of the grid.
    bool CanGrow(int node, int step) const {
        return m_grid.areFree(node + step, node + 2 * step);
    }

    bool ResolveAfterSPU() {
        int32_t r = RollDie(m_random);
        if (m_state.CpuPlaced || m_state.NextNodeNumber < m_settings.MinStepsToCPU)
            r = m_random.Random(5) + 2;
        if (m_state.NextNodeNumber > m_lateThreshold)
            r = m_random.Random(11) - 5;
        if (r <= 1)
            PlaceSPUOrCPU();
        else if (r == 2)
            PlaceSPU();
        else if (r <= 4)
            PlaceDS();
        else {
            placeLeaf();
            return false;
        }
        return true;
    }

    bool ResolveAfterCPU() {
        const int32_t r = RollDie(m_random);
        if (r <= 3)
            PlaceSPU();
        else if (r <= 5)
            PlaceDS();
        else {
            placeLeaf();
            return false;
        }
        return true;
    }

    bool ResolveAfterDS() {
        int32_t r = RollDie(m_random);
        if (m_state.CpuPlaced || m_state.NextNodeNumber < m_settings.MinStepsToCPU)
            r = m_random.Random(4) + 3;
        if (m_state.NextNodeNumber > m_lateThreshold)
            r = m_random.Random(11) - 5;
        if (r <= 2)
            PlaceSPUOrCPU();
        else if (r <= 5)
            PlaceSPU();
        else
            PlaceDS();
        return true;
    }

    void placeLeaf() {
        switch (m_random.Random(3) + 1) {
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

    // A node on the cell at the cursor, keeping what its pending cell was grown from.
    TNodeEntry& newNode(int32_t nodeType) {
        TNodeEntry& node = m_nodes.add(m_cursor);
        node.NodeType = static_cast<int8_t>(nodeType);
        node.ParentType = static_cast<int8_t>(m_resolving.ParentType);
        node.BackDir = static_cast<int8_t>(m_resolving.BackDir);
        return node;
    }

    void takeNumber(TNodeEntry& node) {
        node.NodeNumber = static_cast<int16_t>(m_state.NextNodeNumber++);
    }

    void rollCodeAndRating(TNodeEntry& node) {
        node.SecurityCode = RollNodeCode(m_random, m_settings, m_state);
        node.SecurityRating = RollNodeRating(m_random, m_settings, m_state);
    }

    void rollIceAndRating(TNodeEntry& node) {
        node.IceType = static_cast<int8_t>(RollIce(m_random, node.SecurityCode, node.NodeType));
        node.IceRating = static_cast<int8_t>(RollTwoDice(m_random) + 1);
    }

    void PlaceSAN() {
        TNodeEntry& node = newNode(ntSAN);
        takeNumber(node);
        rollCodeAndRating(node);
        rollIceAndRating(node);
    }

    void PlaceSPU() {
        TNodeEntry& node = newNode(ntSPU);
        rollCodeAndRating(node);
        takeNumber(node);
    }

    void PlaceSPUOrCPU() {
        TNodeEntry& node = newNode(ntSPU);
        // The depth carried by the pending cell is the walk along BackDir to the SAN.
        if (!m_state.CpuPlaced && m_resolving.Depth >= m_settings.MinStepsToCPU) {
            node.NodeType = ntCPU;
            m_state.CpuPlaced = true;
        }
        rollCodeAndRating(node);
        rollIceAndRating(node);
        takeNumber(node);
    }

    void PlaceDS() {
        TNodeEntry& node = newNode(ntDS);
        rollCodeAndRating(node);
        rollIceAndRating(node);
        node.Files = rollDataFiles(m_random, node.SecurityCode);
        takeNumber(node);
    }

    void PlaceSM() {
        TNodeEntry& node = newNode(ntSM);
        rollCodeAndRating(node);
        rollIceAndRating(node);
        takeNumber(node);
    }

    void PlaceIOP() {
        TNodeEntry& node = newNode(ntIOP);
        rollCodeAndRating(node);
        rollIceAndRating(node);
        takeNumber(node);
    }

    // Connectors are written into the records from their node's BackDir.
    void PlaceVertConnectorWhen(int cell, bool place) { m_grid.takeWhen(cell, place); }
    void PlaceHorzConnectorWhen(int cell, bool place) { m_grid.takeWhen(cell, place); }
    void PlaceVertConnector(int cell) { m_grid.take(cell); }

    void MarkPendingWhen(int cell, int32_t parentType, int32_t backDir, int depth, bool mark) {
        m_grid.takeWhen(cell, mark);
        m_pending.markWhen(cell,
                           {static_cast<uint8_t>(parentType), static_cast<uint8_t>(backDir),
                            static_cast<uint16_t>(depth)},
                           mark);
    }

    TGrowthGrid& m_grid;
    TPendingCells& m_pending;
    TNodeLog& m_nodes;
    TGenerationState& m_state;
    const TSettings& m_settings;
    Source& m_random;
    const int m_stride;
    const int32_t m_lateThreshold;
    int m_cursor = 0;
    // What the pending cell being resolved was grown from.
    TPendingCells::TPending m_resolving;
};

MatrixGenerator::MatrixGenerator() : m_work(std::make_unique<Workspace>()) {
    m_written.Links.reserve(2 * CellCount);
    m_written.Nodes.reserve(TNodeLog::MaxNodes);
}

MatrixGenerator::~MatrixGenerator() = default;

TGeneration MatrixGenerator::run(TMatrix& matrix, RandomSource& random,
                                 const ProgressPoint& progress) {
    // A copy, so that nothing a progress point does can change the run.
    const TSettings settings = matrix.Settings;
    return start(settings, &matrix, random, progress);
}

TGeneration MatrixGenerator::run(const TSettings& settings, RandomSource& random) {
    return start(settings, nullptr, random, {});
}

TGeneration MatrixGenerator::start(const TSettings& settings, TMatrix* matrix, RandomSource& random,
                                   const ProgressPoint& progress) {
    if (!GridSizeLimits.allows(settings.GridWidth) || !GridSizeLimits.allows(settings.GridHeight))
        throw std::out_of_range("a grid of " + std::to_string(settings.GridWidth) + " x " +
                                std::to_string(settings.GridHeight) + " cells has no records");
    if (!cpuDistancePossible(settings)) {
        return failure(TGenerationFailure{TGenerationFailure::Reason::Impossible, 0});
    }
    if (auto* mersenne = dynamic_cast<MersenneRandom*>(&random))
        return runWith(settings, matrix, *mersenne, progress);
    return runWith(settings, matrix, random, progress);
}

template <class Source>
TGeneration MatrixGenerator::runWith(const TSettings& settings, TMatrix* matrix, Source& random,
                                     const ProgressPoint& progress) {
    Workspace& work = *m_work;
    if (!m_settled || !work.Grid.fits(settings.GridWidth, settings.GridHeight)) {
        work.Grid.reset(settings.GridWidth, settings.GridHeight);
        work.Pending.clear();
        work.Nodes.clear();
    }
    m_settled = false;

    Growth<Source> growth(work, m_state, settings, random);
    m_firstWriteOfRun = true;
    TGenerationResult result;
    do {
        if (result.Attempts == MaxGenerationAttempts) {
            if (matrix) {
                // Leave no CPU-less system behind that could pass for a result.
                matrix->CellList.ClearCells();
                m_written.clear();
                m_writtenStamp = matrix->CellList.stamp();
            }
            m_settled = true;
            return failure(TGenerationFailure{TGenerationFailure::Reason::GaveUp, result.Attempts});
        }
        growth.beginAttempt();
        while (growth.FindPendingCell()) {
            if (progress && matrix) {
                writeAttempt(matrix->CellList, true);
                progress();
            }
            growth.ResolvePendingCell();
        }
        ++result.Attempts;
    } while (!m_state.CpuPlaced);

    m_settled = true;
    result.Nodes = m_state.NextNodeNumber - 1;
    // Without a matrix the records this generator wrote last stay where they
    // are, and so does the list of them that the next fill erases.
    if (!matrix)
        return result;
    writeAttempt(matrix->CellList, false);
    // The cursor stays on the last pending cell resolved, or the starting SPU.
    const TGrowthGrid& grid = work.Grid;
    matrix->Cursor.CurRow = grid.rowOf(growth.cursor());
    matrix->Cursor.CurCol = grid.colOf(growth.cursor());
    matrix->UpdateCurIndex();
    return result;
}

void MatrixGenerator::writeAttempt(TCellList& cells, bool withPending) {
    // Only records this generator wrote need clearing, unless someone else has
    // had the list since (an edit, a file read, another generator); none when
    // the list is new.
    const bool ownWrites = cells.stamp() == m_writtenStamp;
    if (!ownWrites && !cells.knownEmpty())
        cells.ClearCells();
    // One access for all the records, which counts as one edit of the list:
    // counting each would chain every record's writes to the one before.
    TMatrixCell* const records = &cells[0];
    if (ownWrites) {
        for (int index : m_written.Links)
            eraseLink(records[index]);
        for (const TWrittenNode& node : m_written.Nodes)
            eraseNode(records[node.Index], node.Files);
        // The stamp cannot see a write through a reference taken before it was
        // read; debug builds (the sanitized test run) check, once a run, that
        // none happened since the last one.
        assert(!m_firstWriteOfRun || std::all_of(records, records + CellCount,
                                                 [](const TMatrixCell& c) { return c.isEmpty(); }));
    }
    m_firstWriteOfRun = false;
    m_written.clear();

    const TGrowthGrid& grid = m_work->Grid;
    auto link = [&](int cell) __attribute__((always_inline)) -> TMatrixCell& {
        const int index = grid.indexOf(cell);
        m_written.Links.push_back(index);
        return records[index];
    };
    // The connector between a cell and the node it was grown from.
    auto connector = [&](int cell, int32_t backDir) {
        TMatrixCell& written = link(grid.toward(cell, backDir));
        written.NodeType = connectorToward(backDir);
        written.NodeNumber = -1;
    };

    const TNodeLog& nodes = m_work->Nodes;
    for (int i = 0; i < nodes.count(); ++i) {
        const TNodeEntry& node = nodes[i];
        const int index = grid.indexOf(node.Cell);
        m_written.Nodes.push_back({index, node.Files.Count});
        TMatrixCell& cell = records[index];
        cell.NodeType = node.NodeType;
        cell.NodeNumber = node.NodeNumber;
        cell.ParentType = node.ParentType;
        cell.BackDir = node.BackDir;
        cell.IceType = node.IceType;
        cell.IceRating = node.IceRating;
        cell.SecurityRating = node.SecurityRating;
        cell.SecurityCode = node.SecurityCode;
        storeDataFiles(node.Files, cell);
        if (node.BackDir != dirNone)
            connector(node.Cell, node.BackDir);
    }
    if (withPending) {
        m_work->Pending.forEach([&](int cell, const TPendingCells::TPending& pending) {
            TMatrixCell& marked = link(cell);
            marked.NodeType = ntPending;
            marked.ParentType = pending.ParentType;
            marked.BackDir = pending.BackDir;
            connector(cell, pending.BackDir);
        });
    }
    m_writtenStamp = cells.stamp();
}

} // namespace zelvorn
