// Reads any bytes as a run file. Its first two bytes choose the grid the system
// has (10 to 99 each way), the third which cells are nodes; the rest is the
// file. A refusal says why and leaves the run as it was; what is accepted lies
// inside the grid and the bounds of a run, keeps states only on nodes, and is
// written back as a file that reads as the same run.

#include "FuzzProperty.h"
#include "files/RunFile.h"
#include "model/RunActions.h"

#include <QBuffer>

using namespace zelvorn;
using fuzz::fail;

namespace {

bool readRun(const QByteArray& bytes, const TMatrix& matrix, TRun& run, RunFileReader& reader) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return reader.read(buffer, matrix, run);
}

bool withinBounds(const std::string& text) {
    return !runTextRefusal(text);
}

void checkAccepted(const TRun& run, const TMatrix& matrix) {
    const int cells = matrix.GridWidth() * matrix.GridHeight();
    for (const int index : run.Revealed.revealedCells())
        if (index >= cells)
            fail("a revealed cell outside the grid");
    for (const auto& [cell, state] : run.NodeStates) {
        if (cell < 0 || cell >= cells || !isNode(matrix.CellList[cell].NodeType))
            fail("a state kept on a cell that is no node");
        if (state.isEmpty() || !withinBounds(state.Note))
            fail("an empty state or a note past the bounds");
    }
    if (!RunnerCountLimits.allows(int64_t(run.Runners.size())) || run.CurrentRunner < 0 ||
        size_t(run.CurrentRunner) >= run.Runners.size())
        fail("runners past the bounds");
    for (const TRunner& runner : run.Runners)
        if ((runner.Cell != -1 && !isNode(matrix.CellList[runner.Cell].NodeType)) ||
            !withinBounds(runner.Name))
            fail("a runner off the nodes or with a name past the bounds");
    if (!AlertSegmentLimits.allows(run.Clock.Segments) || run.Alert < 0 ||
        run.Alert > run.Clock.Segments || !RoundLimits.allows(run.Round))
        fail("the clock or the round past the bounds");
    for (const TAlertThreshold& threshold : run.Clock.Thresholds)
        if (threshold.Segment < 1 || threshold.Segment > run.Clock.Segments)
            fail("a threshold past the clock");
    if (run.Events.size() > size_t(RunMaxEvents))
        fail("more events than a run holds");
    for (const TRunEvent& event : run.Events)
        if ((isNodeEvent(event.Kind) && (event.Cell < 0 || event.Cell >= cells)) ||
            !withinBounds(event.Text) || !withinBounds(event.Runner))
            fail("an event off the grid or with a text past the bounds");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    TMatrix matrix;
    matrix.Settings.GridWidth = 10 + data[0] % 90;
    matrix.Settings.GridHeight = 10 + data[1] % 90;
    const int stride = 1 + data[2] % 8;
    const int cells = matrix.GridWidth() * matrix.GridHeight();
    for (int index = 0; index < cells; index += stride)
        matrix.CellList[index].NodeType = ntSPU;
    const QByteArray text =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));

    // A run no file for this grid can give: the last cell of the list revealed.
    TRun run;
    run.Revealed.setRevealed(CellCount - 1, true);
    const TRun before = run;
    RunFileReader reader;
    if (!readRun(text, matrix, run, reader)) {
        if (reader.errorString().isEmpty())
            fail("refused without a reason");
        if (!(run == before))
            fail("a refused file changed the run");
        return 0;
    }
    checkAccepted(run, matrix);

    const QByteArray written = runJson(run, matrix.Settings);
    TRun readBack;
    if (!readRun(written, matrix, readBack, reader))
        fail("the written file was refused");
    if (!(readBack == run) || reader.leftOut() != 0)
        fail("the written file reads back as another run");
    return 0;
}
