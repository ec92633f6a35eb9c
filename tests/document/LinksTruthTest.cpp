/*
 * Checks that the different readers of a system's links tell the same story: the stored parent
 * directions, the reachability search, the system check, the summary, the LTG export and the
 * reveal path. The helpers work out the distance from the SAN separately for the stored directions
 * and the export text, and disagreement() compares them node by node, returning a description of
 * the first mismatch. One test rebuilds a CPU by hand and the other applies long runs of random
 * edits with undo and redo. Both also send the system through the file writer and reader, so what
 * is saved has to agree as well.
 */
#include "document/MatrixDocument.h"
#include "document/ShapeCommands.h"

#include "files/LtgExport.h"
#include "files/MatrixFile.h"
#include "model/RevealPath.h"
#include "model/SystemCheck.h"
#include "model/SystemLinks.h"
#include "reports/SystemSummary.h"

#include <QBuffer>
#include <QTest>
#include <QUndoStack>

#include <map>
#include <random>
#include <set>
#include <sstream>

using namespace zelvorn;

namespace {

// Throws for a direction that is not in LinkSteps, dirNone included, so callers must first know
// that the cell has a real one.
const TLinkStep& stepToward(int32_t direction) {
    for (const TLinkStep& step : LinkSteps)
        if (step.Direction == direction)
            return step;
    throw std::invalid_argument("no direction " + std::to_string(direction));
}

// The links the stored parent directions walk from the node at `index` to the
// SAN numbered 1; -1 when they lead nowhere, cross no connector or go round.
int backDirSteps(const TMatrix& matrix, int san, int index) {
    // A walk that visits no node twice takes fewer links than the grid has cells, so using up this
    // bound means the directions go round in a circle.
    const int32_t width = matrix.GridWidth();
    for (int steps = 0; steps <= width * matrix.GridHeight(); ++steps) {
        if (index == san)
            return steps;
        const int32_t direction = matrix.CellList[index].BackDir;
        if (direction == dirNone)
            return -1;
        // A stored direction counts only if a link really leaves the node that way. Without this
        // test a direction left over from a removed connector would still appear to lead home.
        const TLinks links = nodeLinks(matrix, index / width, index % width);
        const TLink* link = std::find_if(links.begin(), links.end(), [&](const TLink& l) {
            return l.Direction == direction;
        });
        if (link == links.end())
            return -1;
        index = link->Node;
    }
    return -1;
}

// The links between node 1 and every node as the LTG export's Links lines
// tell them, by number.
std::map<int32_t, int> ltgSteps(const TMatrix& matrix) {
    // Works in two passes: it first collects the numbers linked to each node from the text, then
    // searches breadth first from node 1. It reads only the exported text, so a fault in the
    // export cannot be hidden by the matrix.
    std::map<int32_t, std::vector<int32_t>> links;
    std::istringstream text(ltgText(matrix).Bytes);
    int32_t section = 0;
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // For "[Node12]" stoi reads 12 and stops at the bracket. Indexing the map here also
        // creates an entry for a node without any links, so the later test for node 1 finds it
        // even when it stands alone.
        if (line.rfind("[Node", 0) == 0)
            links[section = std::stoi(line.substr(5))];
        else if (line.rfind("Links=", 0) == 0) {
            // "Links=2/4" adds 2 and 4 to the section read last.
            std::istringstream numbers(line.substr(6));
            for (std::string number; std::getline(numbers, number, '/');)
                links[section].push_back(std::stoi(number));
        }
    }
    std::map<int32_t, int> steps;
    if (!links.count(1))
        return steps;
    std::vector<int32_t> queue{1};
    steps[1] = 0;
    // Goes by position because the queue grows inside the loop, which could invalidate iterators.
    // try_emplace keeps the first distance found, which in a breadth-first search is the shortest.
    // With links 1-2, 2-3 and 1-4 the result is 0 for node 1, 1 for nodes 2 and 4, and 2 for node
    // 3.
    for (size_t next = 0; next < queue.size(); ++next)
        for (const int32_t linked : links[queue[next]])
            if (steps.try_emplace(linked, steps[queue[next]] + 1).second)
                queue.push_back(linked);
    return steps;
}

// Where the readers of a system part ways (the stored directions, the check,
// the summary, the LTG export, the reveal path), or empty when they agree.
QString disagreement(const TMatrix& matrix) {
    // The link search in reach is the yardstick and the others are measured against it. The order
    // of the checks matters, since later ones rely on earlier ones having passed.
    const int32_t width = matrix.GridWidth();
    const TSanReach reach = reachFromSan(matrix);
    std::set<int> unreached;
    for (const TSystemProblem& problem : checkSystem(matrix))
        if (problem.Kind == TProblemKind::Unreached)
            unreached.insert(matrix.indexOf(problem.Row, problem.Col));
    // The LTG export names nodes by number: the edits keep the numbers apart.
    const bool sanIsEntry = reach.San >= 0;
    // ltgSteps starts from number 1 whatever type that node has. Without a starting SAN the map
    // therefore stays empty, so that nodes count as unreached there too.
    const std::map<int32_t, int> ltg = sanIsEntry ? ltgSteps(matrix) : std::map<int32_t, int>{};
    int firstCpu = -1;
    for (int index = 0; index < width * matrix.GridHeight(); ++index) {
        const TMatrixCell& cell = matrix.CellList[index];
        if (!isNode(cell.NodeType))
            continue;
        if (cell.NodeType == ntCPU && firstCpu < 0)
            firstCpu = index;
        const QString node = QStringLiteral("node %1 at %2,%3: ")
                                 .arg(cell.NodeNumber)
                                 .arg(index / width)
                                 .arg(index % width);
        const int links = reach.Steps[size_t(index)];
        const int stored = backDirSteps(matrix, reach.San, index);
        if (stored != links)
            return node + QStringLiteral("BackDir walks %1 links, the links say %2")
                              .arg(stored)
                              .arg(links);
        // backDirSteps also gives -1 for a broken or circular walk. This is stricter: a node that
        // cannot be reached must store no direction at all.
        if (links < 0 && cell.BackDir != dirNone)
            return node + QStringLiteral("BackDir points somewhere, no chain leads back");
        // The set holds the node exactly when the check reports it. A reached node must give 0 and
        // an unreached one 1, so equality with the opposite value is the mismatch.
        if (sanIsEntry && unreached.count(index) == (links >= 0 ? 1u : 0u))
            return node + QStringLiteral("the check says otherwise");
        const auto inLtg = ltg.find(cell.NodeNumber);
        if ((inLtg == ltg.end() ? -1 : inLtg->second) != links)
            return node + QStringLiteral("the LTG links say otherwise");
        // A path over n links covers n + 1 nodes and the n connectors between them, so 3 links
        // make 7 cells.
        const TRevealPath path = pathFromSan(matrix, reach, index / width, index % width);
        if (path.ReachesSan != (links >= 0) ||
            (links >= 0 && path.Cells.size() != size_t(2 * links + 1)))
            return node + QStringLiteral("the reveal path says otherwise");
        // The path starts at the node itself, followed by the connector and then the next node, so
        // Cells[2] is the parent. In a grid 20 wide, a step one row up takes index 84 to 84 - 40 =
        // 44. BackDir is a real direction here, because the walk above already matched a positive
        // count.
        if (links > 0) {
            const TLinkStep& step = stepToward(cell.BackDir);
            if (path.Cells[2] != index + 2 * (step.Rows * width + step.Columns))
                return node + QStringLiteral("the reveal path goes another way than BackDir");
        }
    }
    const TSystemSummary summary = summarizeSystem(matrix);
    // The first CPU in index order counts, and -1 stands both for no CPU and for one that cannot
    // be reached.
    const int cpuSteps = firstCpu >= 0 ? reach.Steps[size_t(firstCpu)] : -1;
    if (summary.CpuSteps != cpuSteps)
        return QStringLiteral("info says the CPU lies %1 links deep, the links say %2")
            .arg(summary.CpuSteps)
            .arg(cpuSteps);
    return QString();
}

// The system as a saved file gives it back.
TMatrix throughFile(const TMatrix& matrix) {
    MatrixFileWriter writer;
    QByteArray bytes = writer.encode(matrix);
    // The buffer works on the byte array without taking it over, so bytes has to outlive the
    // reading.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MatrixFileReader reader;
    std::unique_ptr<TMatrix> read = reader.read(buffer);
    if (!read)
        throw std::runtime_error(reader.errorString().toStdString());
    return *read;
}

int findCpu(const TMatrix& matrix) {
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index)
        if (matrix.CellList[index].NodeType == ntCPU)
            return index;
    return -1;
}

// The nodes two cells away from `index` that the SAN numbered 1 reaches
// without it.
std::vector<int> joinableNeighbours(const TMatrix& matrix, int index) {
    const int32_t width = matrix.GridWidth();
    // Leaves the given node out of the search. A neighbour that is reached only through it would
    // lose its own way back once the node is deleted, so it does not qualify.
    const TSanReach reach = reachFromSan(matrix, index);
    std::vector<int> found;
    for (const TLinkStep& step : LinkSteps) {
        // Nodes lie two cells apart with the connector between them. The grid test comes first in
        // the condition below, as the cell may only be read when it lies inside.
        const int32_t row = index / width + 2 * step.Rows, col = index % width + 2 * step.Columns;
        if (matrix.insideGrid(row, col) && isNode(matrix.cell(row, col).NodeType) &&
            reach.reached(matrix.indexOf(row, col)))
            found.push_back(matrix.indexOf(row, col));
    }
    return found;
}

} // namespace

class LinksTruthTest : public QObject {
    Q_OBJECT

private slots:
    void aCpuRebuiltByHandIsWhereTheLinksSay();
    void randomEditsKeepEveryReaderAgreeing();
};

// Delete the CPU, add a node in its place, connect it, make it the CPU, cut
// the connector its way back took, save: every reader finds it linked, as deep
// as the links say.
void LinksTruthTest::aCpuRebuiltByHandIsWhereTheLinksSay() {
    MatrixDocument document(1);
    TSettings settings = document.settings();
    settings.GridWidth = settings.GridHeight = 20;
    settings.MinStepsToCPU = 5;
    document.setSettings(settings);
    // The search below creates systems until one fits, at most 50 times. The document's fixed seed
    // makes each run go through the same systems.
    int cpu = -1;
    // A system whose CPU has two nodes two cells away that do not hang on it.
    for (int tries = 0; tries < 50 && (cpu < 0 || joinableNeighbours(document.matrix(), cpu).size() < 2);
         ++tries) {
        QVERIFY(document.createMatrix().ok());
        cpu = findCpu(document.matrix());
    }
    const std::vector<int> neighbours = joinableNeighbours(document.matrix(), cpu);
    // Two are needed because one connector is cut further down, and the CPU must still have
    // another way to the SAN.
    QVERIFY(neighbours.size() >= 2);

    QVERIFY(runShapeCommand(document, ShapeCommand::Delete, cpu).changes());
    QVERIFY(runShapeCommand(document, ShapeCommand::AddNode, cpu).changes());
    QVERIFY(runShapeCommand(document, ShapeCommand::Connect, cpu).changes());
    QVERIFY(document.editNodeField(cpu, {TNodeField::NodeType}, int32_t(ntCPU)));
    // The mean of two indices two cells apart is the cell between them, along a row as well as
    // down a column. With a width of 20, 84 and 86 give 85, while 84 and 44 give 64.
    const int connector = (cpu + neighbours.front()) / 2;
    QVERIFY(isConnector(document.cellAt(connector).NodeType));
    QVERIFY(runShapeCommand(document, ShapeCommand::Delete, connector).changes());

    const TMatrix saved = throughFile(document.matrix());
    QCOMPARE(disagreement(saved), QString());
    QVERIFY(!hasErrors(checkSystem(saved)));
    const std::vector<std::string> info = summaryLines(summarizeSystem(saved));
    const int steps = reachFromSan(saved).Steps[size_t(cpu)];
    QVERIFY(steps > 0);
    QCOMPARE(info[3], "CPU: " + std::to_string(steps) + " steps from the SAN");
}

// Random shape edits, undone and redone now and then, on generated systems:
// after each, every reader of the system and of its saved file agrees.
void LinksTruthTest::randomEditsKeepEveryReaderAgreeing() {
    // Repeated entries set the odds: of nine draws three add a node, two connect, two delete, and
    // one each deletes a branch or renumbers.
    const ShapeCommand commands[] = {ShapeCommand::AddNode,      ShapeCommand::AddNode,
                                     ShapeCommand::AddNode,      ShapeCommand::Connect,
                                     ShapeCommand::Connect,      ShapeCommand::Delete,
                                     ShapeCommand::Delete,       ShapeCommand::DeleteBranch,
                                     ShapeCommand::Renumber};
    const struct {
        int32_t width, height, minSteps;
    } grids[] = {{10, 10, 4}, {20, 14, 6}, {30, 30, 15}, {41, 25, 10}};
    // Counts the commands that changed something, out of 4 grids x 3 seeds x 60 steps = 720 tries.
    int edits = 0;
    for (const auto& grid : grids) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            MatrixDocument document(seed);
            TSettings settings = document.settings();
            settings.GridWidth = grid.width;
            settings.GridHeight = grid.height;
            settings.MinStepsToCPU = grid.minSteps;
            document.setSettings(settings);
            QVERIFY(document.createMatrix().ok());
            QCOMPARE(disagreement(document.matrix()), QString());
            // Picks the edits apart from the document's own random numbers. The seed is fixed, for
            // example 2 * 31 + 20 = 82, so a failure can be repeated from the grid and seed named
            // in its message.
            std::mt19937 random(seed * 31 + uint32_t(grid.width));
            const int cells = grid.width * grid.height;
            for (int step = 0; step < 60; ++step) {
                const ShapeCommand command =
                    commands[std::uniform_int_distribution<size_t>(0, std::size(commands) - 1)(
                        random)];
                // Half the time beside a node, where edits join and cut things.
                int index = std::uniform_int_distribution<int>(0, cells - 1)(random);
                // Only an index that hit a node is moved, by one cell to where a connector may lie
                // or by two to where a neighbour may stand. If that falls outside the grid, the
                // node itself stays the target.
                if (random() % 2 == 0 && isNode(document.cellAt(index).NodeType)) {
                    const TLinkStep& side = LinkSteps[random() % 4];
                    const int32_t reach = int32_t(random() % 2 + 1);
                    const int32_t row = index / grid.width + reach * side.Rows;
                    const int32_t col = index % grid.width + reach * side.Columns;
                    if (document.matrix().insideGrid(row, col))
                        index = document.matrix().indexOf(row, col);
                }
                // Has to be a copy, since the command changes the matrix in place and the undo
                // below is compared with this state.
                const TCellList before = document.matrix().CellList;
                if (!runShapeCommand(document, command, index).changes())
                    continue;
                ++edits;
                const QString what = QStringLiteral("%1x%2 seed %3, edit %4 (%5 at %6)")
                                         .arg(grid.width)
                                         .arg(grid.height)
                                         .arg(seed)
                                         .arg(step)
                                         .arg(int(command))
                                         .arg(index);
                QVERIFY2(disagreement(document.matrix()).isEmpty(),
                         qPrintable(what + ": " + disagreement(document.matrix())));
                // The live system can agree while its saved form does not, so the file round trip
                // is checked after each edit too.
                QVERIFY2(disagreement(throughFile(document.matrix())).isEmpty(),
                         qPrintable(what + ", saved"));
                // About one edit in four goes on to the undo and redo check.
                if (random() % 4 != 0)
                    continue;
                const TCellList after = document.matrix().CellList;
                document.undoStack()->undo();
                QVERIFY2(document.matrix().CellList == before, qPrintable(what + ", undone"));
                QVERIFY2(disagreement(document.matrix()).isEmpty(), qPrintable(what + ", undone"));
                // The redo also puts the edit back for the steps that follow, so edits pile up on
                // the same system over the 60 steps.
                document.undoStack()->redo();
                QVERIFY2(document.matrix().CellList == after, qPrintable(what + ", redone"));
            }
        }
    }
    // The edits did happen: most random cells are refused by most commands.
    QVERIFY(edits > 200);
}

QTEST_GUILESS_MAIN(LinksTruthTest)
#include "LinksTruthTest.moc"
