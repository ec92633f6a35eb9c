/*
 * Grows a random system of nodes and connectors over a grid, starting anew until an attempt
 * contains a CPU. An attempt lays a fixed entry of SAN, connector and SPU, then each node that can
 * grow marks free places two cells away as pending, and pending cells are turned into nodes until
 * none is left. The methods share the matrix, its cursor, the random source and the counters in
 * m_state, so run() must set these up first. Moving the cursor does not move CurIndex;
 * UpdateCurIndex() has to follow before currentCell() is used. The order and number of random
 * draws decide the result, so reordering calls changes what a seed produces.
 */
#include "LiteralGenerator.h"

namespace zelvorn::reference {

// Returns only once a CPU has been placed, so the settings must leave room for one at
// MinStepsToCPU steps. The entry uses rows 2 to 4, so the grid needs at least five rows. The
// random source is not restarted between attempts, which is why a retry can turn out differently.
TGenerationResult LiteralGenerator::run(TMatrix& matrix, RandomSource& random,
                                        const std::function<void()>& progress) {
    m = &matrix;
    rnd = &random;
    TCellCursor& cur = m->Cursor;
    const TSettings& set = m->Settings;
    TGenerationResult result;
    result.Attempts = 0;
    do {
        m->CellList.ClearCells();
        m_state.NextNodeNumber = 1;
        m_state.CpuPlaced = false;
        // The number of nodes between changes of the security code; ratings change ten times more
        // rarely. A 30 x 30 grid gives 9 and 90. Below 100 cells both limits are 0, which the
        // counters, raised before they are compared, do not meet, so code and rating stay at the
        // system's.
        m_state.CodeStepLimit = (set.GridWidth * set.GridHeight) / 100;
        m_state.RatingStepLimit = 10 * m_state.CodeStepLimit;
        m_state.CodeStepCount = 0;
        m_state.RatingStepCount = 0;
        m_state.CurrentCode = set.SystemCode;
        m_state.CurrentRating = set.SystemRating;
        int32_t startCol = set.GridWidth / 2;
        // Rounds down to an even column: width 30 gives 15 and then 14. Growth goes two cells at a
        // time from here, so nodes keep to even rows and columns, with the connectors between
        // them.
        if (startCol % 2 == 1)
            startCol = startCol - 1;
        cur.CurCol = startCol;
        cur.CurRow = 2;
        // Must be the first node placed: it takes number 1, the mark by which the walk in
        // PlaceSPUOrCPU() knows it has arrived.
        PlaceSAN();
        cur.CurRow = 3;
        PlaceVertConnector();
        cur.CurRow = 4;
        PlaceSPU();
        m->UpdateCurIndex();
        // Set by hand, since this node was never pending. It leads the walk back to the SAN two
        // rows up.
        currentCell().BackDir = dirUp;
        GrowFromNode();
        // Resolving a cell may mark new ones, so the search starts over each time. It ends because
        // every new cell uses up free ones.
        while (FindPendingCell()) {
            if (progress)
                progress();
            ResolvePendingCell();
        }
        result.Attempts = result.Attempts + 1;
    } while (!m_state.CpuPlaced);
    // Growing puts the row and column back but leaves CurIndex at the last cell marked, so the
    // index is brought into line before returning.
    m->UpdateCurIndex();
    // The counter holds the next free number and starts at 1.
    result.Nodes = m_state.NextNodeNumber - 1;
    return result;
}

// Reads CurIndex, not the row and column, so it still gives the old cell until UpdateCurIndex() is
// called.
TMatrixCell& LiteralGenerator::currentCell() {
    return m->CellList.at(m->Cursor.CurIndex);
}

// Tries the sides in the order up, right, down, left. The coin is tossed only for a side that is
// open and does not lead back, so the number of draws depends on the surroundings.
void LiteralGenerator::GrowFromNode() {
    TCellCursor& cur = m->Cursor;
    const int32_t r = cur.CurRow;
    const int32_t c = cur.CurCol;
    m->UpdateCurIndex();
    // Copied before the cursor moves, as currentCell() will mean other cells below.
    const int32_t backDir = currentCell().BackDir;
    const int32_t nodeType = currentCell().NodeType;
    if (backDir != dirUp && CanGrowUp() && rnd->Coin()) {
        cur.CurRow = r - 1;
        PlaceVertConnector();
        cur.CurRow = r - 2;
        MarkPending(nodeType, dirDown);
        cur.CurRow = r;
        cur.CurCol = c;
    }
    // A node at row 4, column 14 puts a connector in column 15 and a pending cell in column 16,
    // whose way back is left.
    if (backDir != dirRight && CanGrowRight() && rnd->Coin()) {
        cur.CurCol = c + 1;
        PlaceHorzConnector();
        cur.CurCol = c + 2;
        MarkPending(nodeType, dirLeft);
        cur.CurRow = r;
        cur.CurCol = c;
    }
    if (backDir != dirDown && CanGrowDown() && rnd->Coin()) {
        cur.CurRow = r + 1;
        PlaceVertConnector();
        cur.CurRow = r + 2;
        MarkPending(nodeType, dirUp);
        cur.CurRow = r;
        cur.CurCol = c;
    }
    if (backDir != dirLeft && CanGrowLeft() && rnd->Coin()) {
        cur.CurCol = c - 1;
        PlaceHorzConnector();
        cur.CurCol = c - 2;
        MarkPending(nodeType, dirRight);
        cur.CurRow = r;
        cur.CurCol = c;
    }
}

// Both the connector's cell and the one beyond must be empty. Row 2 is the lowest that passes,
// looking at rows 1 and 0; the early return keeps the index inside the grid.
bool LiteralGenerator::CanGrowUp() {
    const TCellCursor& cur = m->Cursor;
    if (cur.CurRow <= 1)
        return false;
    return m->CellList.at(m->indexOf(cur.CurRow - 1, cur.CurCol)).NodeType == 0 &&
           m->CellList.at(m->indexOf(cur.CurRow - 2, cur.CurCol)).NodeType == 0;
}

bool LiteralGenerator::CanGrowRight() {
    const TCellCursor& cur = m->Cursor;
    // Column + 2 must exist: at width 30, column 26 may reach 28, while column 28 is refused.
    if (cur.CurCol >= m->Settings.GridWidth - 2)
        return false;
    return m->CellList.at(m->indexOf(cur.CurRow, cur.CurCol + 1)).NodeType == 0 &&
           m->CellList.at(m->indexOf(cur.CurRow, cur.CurCol + 2)).NodeType == 0;
}

bool LiteralGenerator::CanGrowDown() {
    const TCellCursor& cur = m->Cursor;
    if (cur.CurRow >= m->Settings.GridHeight - 2)
        return false;
    return m->CellList.at(m->indexOf(cur.CurRow + 1, cur.CurCol)).NodeType == 0 &&
           m->CellList.at(m->indexOf(cur.CurRow + 2, cur.CurCol)).NodeType == 0;
}

bool LiteralGenerator::CanGrowLeft() {
    const TCellCursor& cur = m->Cursor;
    if (cur.CurCol <= 1)
        return false;
    return m->CellList.at(m->indexOf(cur.CurRow, cur.CurCol - 1)).NodeType == 0 &&
           m->CellList.at(m->indexOf(cur.CurRow, cur.CurCol - 2)).NodeType == 0;
}

// Takes the topmost pending cell, and the leftmost in its row, and leaves the cursor on it. When
// there is none the cursor stays where it was.
bool LiteralGenerator::FindPendingCell() {
    for (int32_t row = 0; row < m->Settings.GridHeight; ++row)
        for (int32_t col = 0; col < m->Settings.GridWidth; ++col)
            if (m->CellList.at(m->indexOf(row, col)).NodeType == ntPending) {
                m->Cursor.CurRow = row;
                m->Cursor.CurCol = col;
                return true;
            }
    return false;
}

void LiteralGenerator::ResolvePendingCell() {
    // The search set only the row and column.
    m->UpdateCurIndex();
    bool grows = false;
    // Only SPU, CPU and DS nodes grow, so these are the parent types a pending cell can carry.
    // Leaves report false and end their branch.
    switch (currentCell().ParentType) {
    case 2:
        grows = ResolveAfterSPU();
        break;
    case 3:
        grows = ResolveAfterCPU();
        break;
    case 4:
        grows = ResolveAfterDS();
        break;
    }
    if (grows)
        GrowFromNode();
}

void LiteralGenerator::PlaceLeaf() {
    const int32_t leaf = rnd->Random(3) + 1;
    if (leaf == 1)
        PlaceSM();
    else if (leaf == 2)
        PlaceSAN();
    else
        PlaceIOP();
}

bool LiteralGenerator::ResolveAfterSPU() {
    // Integer arithmetic for about 3.5 times the minimum: 4 gives 4 + 10 = 14, and 5 gives 5 + 12
    // = 17.
    const int32_t late = m->Settings.MinStepsToCPU + (m->Settings.MinStepsToCPU * 100 / 40);
    int32_t r = rnd->RollDie();
    // Shifts the result to 2 to 6, which rules out a CPU while it is too early or one exists. The
    // die above has been rolled all the same and counts as a draw.
    if (m_state.CpuPlaced || m_state.NextNodeNumber < m->Settings.MinStepsToCPU)
        r = rnd->Random(5) + 2;
    // Replaces either earlier result with -5 to 5. Seven of these eleven values are 1 or less, so
    // a missing CPU becomes likely once the system is large.
    if (m_state.NextNodeNumber > late)
        r = rnd->Random(11) - 5;
    if (r <= 1) {
        PlaceSPUOrCPU();
        return true;
    }
    if (r == 2) {
        PlaceSPU();
        return true;
    }
    if (r == 3 || r == 4) {
        PlaceDS();
        return true;
    }
    PlaceLeaf();
    return false;
}

// A second CPU cannot come from here: 1 to 3 gives an SPU, 4 or 5 a DS, and 6 a leaf.
bool LiteralGenerator::ResolveAfterCPU() {
    const int32_t r = rnd->RollDie();
    if (r >= 1 && r <= 3) {
        PlaceSPU();
        return true;
    }
    if (r == 4 || r == 5) {
        PlaceDS();
        return true;
    }
    PlaceLeaf();
    return false;
}

bool LiteralGenerator::ResolveAfterDS() {
    const int32_t late = m->Settings.MinStepsToCPU + (m->Settings.MinStepsToCPU * 100 / 40);
    int32_t r = rnd->RollDie();
    // Gives 3 to 6, so the branch that could place a CPU is out of reach.
    if (m_state.CpuPlaced || m_state.NextNodeNumber < m->Settings.MinStepsToCPU)
        r = rnd->Random(4) + 3;
    // Of the values -5 to 5, eight are 2 or less and lead to an SPU or CPU; a DS no longer comes
    // up.
    if (m_state.NextNodeNumber > late)
        r = rnd->Random(11) - 5;
    if (r <= 2)
        PlaceSPUOrCPU();
    else if (r >= 3 && r <= 5)
        PlaceSPU();
    else
        PlaceDS();
    // Whatever follows a DS can grow; no leaf is placed here.
    return true;
}

void LiteralGenerator::PlaceSAN() {
    m->UpdateCurIndex();
    TMatrixCell& cell = currentCell();
    cell.NodeType = ntSAN;
    cell.NodeNumber = m_state.NextNodeNumber;
    m_state.NextNodeNumber = m_state.NextNodeNumber + 1;
    cell.SecurityCode = RollNodeCode();
    cell.SecurityRating = RollNodeRating();
    // Needs the code and type set above, so it cannot be moved ahead of them.
    cell.IceType = RollIce(cell.SecurityCode, cell.NodeType);
    cell.IceRating = rnd->RollTwoDice() + 1;
}

// Rolls no ICE, unlike an SPU placed by PlaceSPUOrCPU(). The BackDir written by MarkPending() is
// left alone, as later walks need it.
void LiteralGenerator::PlaceSPU() {
    m->UpdateCurIndex();
    TMatrixCell& cell = currentCell();
    cell.NodeType = ntSPU;
    cell.SecurityCode = RollNodeCode();
    cell.SecurityRating = RollNodeRating();
    cell.NodeNumber = m_state.NextNodeNumber;
    m_state.NextNodeNumber = m_state.NextNodeNumber + 1;
}

// Makes a CPU if none exists and the cell is far enough from the SAN, otherwise an SPU. The
// distance is counted in nodes along BackDir: the entry SPU is 1 step away, its direct neighbours
// 2.
void LiteralGenerator::PlaceSPUOrCPU() {
    TCellCursor& cur = m->Cursor;
    m->UpdateCurIndex();
    const int32_t index = cur.CurIndex;
    // Held by reference, so the right cell is filled in after the cursor has wandered off.
    TMatrixCell& cell = m->CellList.at(index);
    if (m_state.CpuPlaced) {
        cell.NodeType = ntSPU;
    } else {
        const int32_t row = cur.CurRow;
        const int32_t col = cur.CurCol;
        int32_t steps = 0;
        m->UpdateCurIndex();
        while (currentCell().NodeNumber != 1) {
            switch (currentCell().BackDir) {
            case dirUp:
                cur.CurRow = cur.CurRow - 2;
                break;
            case dirRight:
                cur.CurCol = cur.CurCol + 2;
                break;
            case dirDown:
                cur.CurRow = cur.CurRow + 2;
                break;
            case dirLeft:
                cur.CurCol = cur.CurCol - 2;
                break;
            }
            // Without this the loop would read the same cell's BackDir again.
            m->UpdateCurIndex();
            steps = steps + 1;
        }
        // The cursor goes back to the new node, because GrowFromNode() starts from it.
        cur.CurRow = row;
        cur.CurCol = col;
        m->UpdateCurIndex();
        if (steps < m->Settings.MinStepsToCPU) {
            cell.NodeType = ntSPU;
        } else {
            cell.NodeType = ntCPU;
            // Lets run() finish after this attempt and turns later calls into plain SPUs.
            m_state.CpuPlaced = true;
        }
    }
    cell.SecurityCode = RollNodeCode();
    cell.SecurityRating = RollNodeRating();
    cell.IceType = RollIce(cell.SecurityCode, cell.NodeType);
    cell.IceRating = rnd->RollTwoDice() + 1;
    cell.NodeNumber = m_state.NextNodeNumber;
    m_state.NextNodeNumber = m_state.NextNodeNumber + 1;
}

void LiteralGenerator::PlaceDS() {
    m->UpdateCurIndex();
    TMatrixCell& cell = currentCell();
    cell.NodeType = ntDS;
    cell.SecurityCode = RollNodeCode();
    cell.SecurityRating = RollNodeRating();
    cell.IceType = RollIce(cell.SecurityCode, cell.NodeType);
    cell.IceRating = rnd->RollTwoDice() + 1;
    // A code of 0 gets no files and draws no dice for them.
    if (cell.SecurityCode != 0) {
        const int32_t s = rnd->RollTwoDice();
        // Stays 0 for sums of 2 and 12, so those files have a size but no value. Code 2 with a sum
        // of 9 gives 100; a multiplier of 7 then makes a file worth 700 with size 70.
        int32_t v = 0;
        const int32_t code = cell.SecurityCode;
        if (s >= 3 && s <= 4)
            v = code == 1 ? 5 : code == 2 ? 10 : code == 3 ? 25 : 0;
        else if (s >= 5 && s <= 7)
            v = code == 1 ? 10 : code == 2 ? 25 : code == 3 ? 50 : 0;
        else if (s >= 8 && s <= 10)
            v = code == 1 ? 50 : code == 2 ? 100 : code == 3 ? 500 : 0;
        else if (s == 11)
            v = code == 1 ? 100 : code == 2 ? 500 : code == 3 ? 1000 : 0;
        // One to six files, so the cell's file arrays need six places.
        const int32_t n = rnd->RollDie();
        cell.FileCount = n;
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t mult = rnd->RollTwoDice();
            cell.FileName[i - 1].assign("Filename" + std::to_string(i));
            cell.FileValue[i - 1] = v * mult;
            cell.FileSize[i - 1] = 10 * mult;
        }
    }
    cell.NodeNumber = m_state.NextNodeNumber;
    m_state.NextNodeNumber = m_state.NextNodeNumber + 1;
}

void LiteralGenerator::PlaceSM() {
    m->UpdateCurIndex();
    TMatrixCell& cell = currentCell();
    cell.NodeType = ntSM;
    cell.SecurityCode = RollNodeCode();
    cell.SecurityRating = RollNodeRating();
    cell.IceType = RollIce(cell.SecurityCode, cell.NodeType);
    cell.IceRating = rnd->RollTwoDice() + 1;
    cell.NodeNumber = m_state.NextNodeNumber;
    m_state.NextNodeNumber = m_state.NextNodeNumber + 1;
}

void LiteralGenerator::PlaceIOP() {
    m->UpdateCurIndex();
    TMatrixCell& cell = currentCell();
    cell.NodeType = ntIOP;
    cell.SecurityCode = RollNodeCode();
    cell.SecurityRating = RollNodeRating();
    cell.IceType = RollIce(cell.SecurityCode, cell.NodeType);
    cell.IceRating = rnd->RollTwoDice() + 1;
    cell.NodeNumber = m_state.NextNodeNumber;
    m_state.NextNodeNumber = m_state.NextNodeNumber + 1;
}

void LiteralGenerator::PlaceVertConnector() {
    m->UpdateCurIndex();
    currentCell().NodeType = ntVertConnector;
    // Sets connectors apart from nodes, whose numbers start at 1.
    currentCell().NodeNumber = -1;
}

void LiteralGenerator::PlaceHorzConnector() {
    m->UpdateCurIndex();
    currentCell().NodeType = ntHorzConnector;
    currentCell().NodeNumber = -1;
}

// The pending type also reserves the cell, since the CanGrow tests accept only type 0. The parent
// type later picks the table, and the direction is the way back to the parent.
void LiteralGenerator::MarkPending(int32_t parentType, int32_t backDir) {
    m->UpdateCurIndex();
    currentCell().NodeType = ntPending;
    currentCell().ParentType = parentType;
    currentCell().BackDir = backDir;
}

// Called once per node placed. Every CodeStepLimit nodes a die sets the code anew: 1 is one below
// the system's, 6 one above, the rest equal to it. It is measured from SystemCode, so it does not
// drift further than one.
int32_t LiteralGenerator::RollNodeCode() {
    const TSettings& set = m->Settings;
    if (set.LockCode)
        return set.SystemCode;
    m_state.CodeStepCount = m_state.CodeStepCount + 1;
    if (m_state.CodeStepCount != m_state.CodeStepLimit)
        return m_state.CurrentCode;
    m_state.CodeStepCount = 0;
    const int32_t d = rnd->RollDie();
    // At the ends of the range, 0 and 3, the code stays instead of stepping out.
    if (d == 1)
        m_state.CurrentCode = set.SystemCode == 0 ? set.SystemCode : set.SystemCode - 1;
    else if (d >= 2 && d <= 5)
        m_state.CurrentCode = set.SystemCode;
    else
        m_state.CurrentCode = set.SystemCode == 3 ? set.SystemCode : set.SystemCode + 1;
    return m_state.CurrentCode;
}

// Works like RollNodeCode() with its own counter and limit, keeping to the range 1 to 12. On a 30
// x 30 grid the die is rolled at the 90th node.
int32_t LiteralGenerator::RollNodeRating() {
    const TSettings& set = m->Settings;
    if (set.LockRating)
        return set.SystemRating;
    m_state.RatingStepCount = m_state.RatingStepCount + 1;
    if (m_state.RatingStepCount != m_state.RatingStepLimit)
        return m_state.CurrentRating;
    m_state.RatingStepCount = 0;
    const int32_t d = rnd->RollDie();
    if (d == 1)
        m_state.CurrentRating = set.SystemRating == 1 ? set.SystemRating : set.SystemRating - 1;
    else if (d >= 2 && d <= 5)
        m_state.CurrentRating = set.SystemRating;
    else
        m_state.CurrentRating = set.SystemRating == 12 ? set.SystemRating : set.SystemRating + 1;
    return m_state.CurrentRating;
}

int32_t LiteralGenerator::RollIce(int32_t code, int32_t nodeType) {
    // Both rolls are made before the code is looked at, so a node without ICE uses up the same
    // draws.
    const int32_t d = rnd->RollDie();
    const int32_t s = rnd->RollTwoDice();
    // The chance of ICE grows with the code: one in six for 1, two for 2, three for 3.
    if (code == 0 || (code == 1 && d > 1) || (code == 2 && d > 2) || (code == 3 && d > 3))
        return 0;
    if (code < 0 || code > 3)
        return 0; // no ICE table for a code outside 0..3
    // Higher codes reach the harder classes sooner: a sum of 8 is White for code 1 but Gray for
    // codes 2 and 3.
    enum { White, Gray, Black } iceClass;
    if (code == 1)
        iceClass = s <= 8 ? White : s <= 11 ? Gray : Black;
    else if (code == 2)
        iceClass = s <= 7 ? White : s <= 10 ? Gray : Black;
    else
        iceClass = s <= 6 ? White : s <= 10 ? Gray : Black;
    const int32_t t = rnd->RollTwoDice();
    if (iceClass == White) {
        if (t >= 2 && t <= 4)
            return 1;
        if (t >= 5 && t <= 8) {
            // Type 4 is a DS, which alone tosses a coin between two kinds.
            if (nodeType == 4)
                return rnd->Coin() ? 4 : 2;
            return 2;
        }
        return 3;
    }
    if (iceClass == Gray) {
        // Sums 2 to 8 map to the sum plus 4, so 5 gives 9; 12 falls to the default.
        switch (t) {
        case 2: return 6;
        case 3: return 7;
        case 4: return 8;
        case 5: return 9;
        case 6: return 10;
        case 7: return 11;
        case 8: return 12;
        case 9:
        case 10: return 13;
        case 11: return 14;
        default: return 15;
        }
    }
    // Sums of 9 and above fall through to 17.
    if (t <= 4)
        return 16;
    if (t <= 8)
        return 18;
    return 17;
}

} // namespace zelvorn::reference
