/*
 * Examines a finished system and lists what is wrong with it, as errors or as warnings.
 * checkSystem() first gathers facts about the whole grid: what the starting SAN reaches, where the
 * CPUs are and which connectors close loops. It then goes through the cells in row-major order and
 * adds problems to a TProblemList, which works out each one's place from the cell index. The
 * helpers find the loops and word the texts; the matrix is only read.
 */
#include "SystemCheck.h"

#include "Limits.h"
#include "SystemLinks.h"

#include <algorithm>
#include <unordered_map>

namespace zelvorn {

namespace {

std::string nodeName(const TMatrixCell& cell) {
    return std::string(nodeTypeWord(cell.NodeType)) + " " + std::to_string(cell.NodeNumber);
}

// Row and column counted from 0: index 65 in a grid 30 wide gives "2,5".
std::string cellPlace(const TMatrix& matrix, int index) {
    return std::to_string(index / matrix.GridWidth()) + "," +
           std::to_string(index % matrix.GridWidth());
}

class TProblemList {
public:
    explicit TProblemList(const TMatrix& matrix) : m_matrix(matrix) {}

    void add(TProblemKind kind, int index, std::string text, std::vector<std::string> values = {},
             TProblemSeverity severity = TProblemSeverity::Error) {
        TSystemProblem problem;
        problem.Kind = kind;
        problem.Severity = severity;
        problem.Row = index / m_matrix.GridWidth();
        problem.Col = index % m_matrix.GridWidth();
        const TMatrixCell& cell = m_matrix.CellList[index];
        // Only a node's number is recorded; for other cells Node keeps its default.
        if (isNode(cell.NodeType))
            problem.Node = cell.NodeNumber;
        problem.Text = std::move(text);
        problem.Values = std::move(values);
        m_problems.push_back(std::move(problem));
    }

    // Moves the list out, so it is called once, after the last add().
    std::vector<TSystemProblem> take() { return std::move(m_problems); }

private:
    const TMatrix& m_matrix;
    std::vector<TSystemProblem> m_problems;
};

// The connectors that close loops: every one that joins two nodes but is on
// no node's way back, toward the SAN numbered 1 as BackDir points, or in a
// part that SAN does not reach, toward the part's first node in row-major order.
std::vector<bool> loopClosers(const TMatrix& matrix, const TSanReach& reach) {
    const int32_t width = matrix.GridWidth();
    const int cells = int(reach.Steps.size());
    std::vector<bool> wayBack(size_t(cells), false);
    // The connector lies midway between two linked nodes. At width 30, nodes 64 (2,4) and 66 (2,6)
    // give 65; nodes 64 and 124 (4,4) give 94, which is (3,4).
    auto between = [width](int node, int other) {
        return (node / width + other / width) / 2 * width + (node % width + other % width) / 2;
    };
    std::vector<bool> seen(size_t(cells), false);
    for (int index = 0; index < cells; ++index) {
        seen[size_t(index)] = reach.reached(index);
        // A negative Nearer means there is no node to step back to, and so no connector to mark.
        if (reach.Nearer[size_t(index)] >= 0)
            wayBack[size_t(between(index, reach.Nearer[size_t(index)]))] = true;
    }
    // Parts the SAN does not reach have no way back to it, so each is walked from its first node
    // instead. This relies on walkLinks() marking the nodes it meets in `seen`; otherwise a part
    // would be walked again from its other nodes.
    for (int start = 0; start < cells; ++start)
        if (!seen[size_t(start)] && isNode(matrix.CellList[start].NodeType))
            walkLinks(matrix, start, seen,
                      [&wayBack](int, const TLink& link) { wayBack[size_t(link.Connector)] = true; });
    std::vector<bool> closers(size_t(cells), false);
    for (int index = 0; index < cells; ++index) {
        // What is left over closes a loop: four nodes in a square with four connectors need three
        // for their ways back, so one remains. Connectors without two ends are left to the loose
        // connector check.
        closers[size_t(index)] = !wayBack[size_t(index)] &&
                                 connectorEnds(matrix, index / width, index % width).has_value();
    }
    return closers;
}

// The nodes of the shortest loop through the connector at `index`: the
// shortest way between its two nodes that does not take it, and them.
std::vector<int> shortestLoop(const TMatrix& matrix, int index) {
    const int32_t width = matrix.GridWidth();
    // A loop's connector always joins two nodes.
    const auto [from, to] = connectorEnds(matrix, index / width, index % width).value();
    // Holds the node each one was reached from, with -1 for not reached yet. The start points to
    // itself so that it counts as reached.
    std::vector<int> nearer(size_t(width * matrix.GridHeight()), -1);
    nearer[size_t(from)] = from;
    std::vector<int> queue{from};
    // Breadth-first, so the first way to reach `to` is a shortest one. The queue grows during the
    // loop, hence the index instead of an iterator.
    for (size_t next = 0; next < queue.size() && nearer[size_t(to)] < 0; ++next) {
        const int node = queue[next];
        for (const TLink& link : nodeLinks(matrix, node / width, node % width)) {
            if (link.Connector == index || nearer[size_t(link.Node)] >= 0)
                continue;
            nearer[size_t(link.Node)] = node;
            queue.push_back(link.Node);
        }
    }
    std::vector<int> loop{to};
    // Follows the way back to the start. This ends only if the two nodes are also linked without
    // the connector, so the function must be called for loop closers alone.
    for (int node = to; node != from; node = nearer[size_t(node)])
        loop.push_back(nearer[size_t(node)]);
    return loop;
}

// "76, 79, 81 and 87".
std::string numberList(const std::vector<std::string>& numbers) {
    std::string list;
    for (size_t i = 0; i < numbers.size(); ++i)
        list += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + numbers[i];
    return list;
}

} // namespace

std::vector<TSystemProblem> checkSystem(const TMatrix& matrix) {
    TProblemList problems(matrix);
    const int cells = matrix.GridWidth() * matrix.GridHeight();
    const TSanReach reach = reachFromSan(matrix);

    // The whole system's problems stand at the SAN, or where the grid begins.
    int firstNode = -1, numberedOne = -1;
    std::vector<int> cpus;
    for (int index = 0; index < cells; ++index) {
        const TMatrixCell& cell = matrix.CellList[index];
        if (!isNode(cell.NodeType))
            continue;
        if (firstNode < 0)
            firstNode = index;
        if (numberedOne < 0 && cell.NodeNumber == 1)
            numberedOne = index;
        if (cell.NodeType == ntCPU)
            cpus.push_back(index);
    }
    // Falls back from the SAN to the first node, and to cell 0 in a grid without nodes, so the
    // index can be used either way.
    const int systemCell = reach.San >= 0 ? reach.San : std::max(firstNode, 0);
    // If some node has the number 1 without being the starting SAN, the problem is shown there.
    if (reach.San < 0)
        problems.add(TProblemKind::NoStartingSan, std::max(numberedOne, 0), "No SAN numbered 1");
    if (cpus.empty())
        problems.add(TProblemKind::NoCpu, systemCell, "No CPU");

    const std::vector<bool> closers = loopClosers(matrix, reach);
    // Counted ahead of the pass so that the summary can say how many loops are not named.
    const int loops = int(std::count(closers.begin(), closers.end(), true));
    int loopsNamed = 0;

    std::unordered_map<int32_t, int> firstWithNumber;
    for (int index = 0; index < cells; ++index) {
        const TMatrixCell& cell = matrix.CellList[index];
        const int32_t type = cell.NodeType;
        if (isConnector(type)) {
            if (!connectorEnds(matrix, index / matrix.GridWidth(), index % matrix.GridWidth()))
                problems.add(TProblemKind::LooseConnector, index,
                             "Connector that joins no two nodes");
            if (!closers[size_t(index)])
                continue;
            // If MostLoopsNamed were 3 and there were 5 loops, three would be named, the fourth
            // would report 2 more and the fifth would add nothing.
            if (loopsNamed < MostLoopsNamed) {
                std::vector<int32_t> numbers;
                for (const int node : shortestLoop(matrix, index))
                    numbers.push_back(matrix.CellList[node].NodeNumber);
                // Sorted as numbers before they become text, because as strings "100" would come
                // before "76".
                std::sort(numbers.begin(), numbers.end());
                std::vector<std::string> values;
                for (const int32_t number : numbers)
                    values.push_back(std::to_string(number));
                problems.add(TProblemKind::Loop, index, "Loop through nodes " + numberList(values),
                             values, TProblemSeverity::Warning);
            } else if (loopsNamed == MostLoopsNamed) {
                const int more = loops - MostLoopsNamed;
                problems.add(TProblemKind::MoreLoops, index,
                             std::to_string(more) + (more == 1 ? " more connector closes a loop"
                                                               : " more connectors close loops"),
                             {std::to_string(more)}, TProblemSeverity::Warning);
            }
            // Counts on past the limit, so the summary is added once only.
            ++loopsNamed;
            continue;
        }
        if (type == ntEmpty)
            continue;
        if (!isNode(type)) {
            problems.add(TProblemKind::UnknownType, index,
                         "Cell of unknown type " + std::to_string(type), {std::to_string(type)});
            continue;
        }
        const std::string name = nodeName(cell);
        // The first CPU in row-major order is the one the others are compared with, and gets no
        // problem itself.
        if (type == ntCPU && cpus.size() > 1 && index != cpus.front()) {
            const std::string first = nodeName(matrix.CellList[cpus.front()]);
            problems.add(TProblemKind::ExtraCpu, index, name + ": a second CPU, besides " + first,
                         {name, first});
        }
        // Skipped when there is no starting SAN, as that is already reported and would otherwise
        // be repeated for every node.
        if (reach.San >= 0 && !reach.reached(index))
            problems.add(TProblemKind::Unreached, index, name + ": not linked to SAN 1", {name});
        // A number out of range is reported as that alone and never enters the duplicate check.
        if (!NodeNumberLimits.allows(cell.NodeNumber)) {
            const std::string lowest = std::to_string(NodeNumberLimits.Min);
            const std::string highest = std::to_string(NodeNumberLimits.Max);
            problems.add(TProblemKind::NumberOutOfRange, index,
                         name + ": number outside " + lowest + " to " + highest,
                         {name, lowest, highest});
        } else if (const auto [earlier, first] =
                       firstWithNumber.try_emplace(cell.NodeNumber, index);
                   !first) {
            // try_emplace keeps the first cell with a number, so a third node with it also names
            // the first one's place.
            const std::string place = cellPlace(matrix, earlier->second);
            problems.add(TProblemKind::DuplicateNumber, index,
                         name + ": number also used at " + place, {name, place});
        }
        // Steps is used only for a CPU that was reached. With a minimum of 15, a CPU 14 links away
        // is reported and one at 15 is not.
        if (type == ntCPU && reach.reached(index) &&
            reach.Steps[size_t(index)] < matrix.Settings.MinStepsToCPU) {
            const std::string links = std::to_string(reach.Steps[size_t(index)]);
            const std::string steps = std::to_string(matrix.Settings.MinStepsToCPU);
            problems.add(TProblemKind::CpuTooNear, index,
                         name + ": " + links +
                             (reach.Steps[size_t(index)] == 1 ? " link" : " links") +
                             " from SAN 1, fewer than the " + steps + " minimal steps",
                         {name, links, steps}, TProblemSeverity::Warning);
        }
    }
    return problems.take();
}

// Warnings alone, such as loops or a CPU too near, do not count, and an empty list gives false.
bool hasErrors(const std::vector<TSystemProblem>& problems) {
    return std::any_of(problems.begin(), problems.end(), [](const TSystemProblem& problem) {
        return problem.Severity == TProblemSeverity::Error;
    });
}

} // namespace zelvorn
