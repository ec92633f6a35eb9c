// Feeds arbitrary bytes to the matrix file reader. A refusal must give a reason;
// whatever it accepts must write back to a file of the announced length that
// reads back to the same matrix, and the readers of its links must agree on it.

#include "FuzzMatrix.h"
#include "model/SystemCheck.h"
#include "model/SystemLinks.h"
#include "reports/SystemSummary.h"

using namespace zelvorn;
using fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Made once: a matrix is 10,000 records, and the reader fills one in place.
    static TMatrix read;
    static TMatrix readBack;
    static QByteArray written;

    MatrixFileReader reader;
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!fuzz::readMatrix(input, read, reader)) {
        if (reader.errorString().isEmpty())
            fail("refused without a reason");
        return 0;
    }

    written.clear();
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    MatrixFileWriter writer;
    if (!writer.write(read, buffer))
        fail("a matrix the reader accepted could not be written");
    if (written.size() != matrixFileSize(read.GridWidth(), read.GridHeight()))
        fail("written length differs from the header's grid");
    if (!fuzz::readMatrix(written, readBack, reader))
        fail("the written file was refused");
    if (!(readBack.Settings == read.Settings) || !(readBack.Cursor == read.Cursor))
        fail("the written file reads back with other settings");
    // The grid only: both reads empty the rest the same way (the reader's tests
    // show that), and comparing all 10,000 records would cost more than the rest.
    for (int index = 0; index < read.GridWidth() * read.GridHeight(); ++index) {
        if (!(readBack.CellList[index] == read.CellList[index]))
            fail("the written file reads back with other cells");
    }

    // The check and the summary count the CPU's links alike, however damaged
    // the file; the directions an edit writes are true at once.
    const TSanReach reach = reachFromSan(read);
    bool unreachedCpu = false;
    for (const TSystemProblem& problem : checkSystem(read))
        unreachedCpu |= problem.Kind == TProblemKind::Unreached &&
                        read.cell(problem.Row, problem.Col).NodeType == ntCPU;
    const TSystemSummary summary = summarizeSystem(read);
    if (reach.San >= 0 && summary.NodesByType[ntCPU] == 1 && unreachedCpu != (summary.CpuSteps < 0))
        fail("the check and the summary disagree on the CPU");
    readBack = read;
    setTrueBackDirs(readBack);
    if (!setTrueBackDirs(readBack).empty())
        fail("true directions are not true");
    return 0;
}
