#pragma once

#include "CellList.h"
#include "GenerationResult.h"
#include "GenerationState.h"
#include "Matrix.h"
#include "RandomSource.h"

#include <functional>
#include <memory>
#include <vector>

namespace zelvorn {

// Builds a matrix system into a TMatrix from its settings ("Create Matrix").
//
// The contract, which the differential test holds it to against the plain
// transcription in bench/reference:
// - From the same settings and the same random source, a run draws the same
//   numbers in the same order, makes the same attempts, and leaves the same
//   cells (every record of the list, those outside the grid empty), the same
//   cursor (the last pending cell resolved, or the starting SPU) and the same
//   state.
// - A run without a matrix draws and counts the same, and writes nothing.
// - A run that cannot make a system says why: when no chain of the grid is long
//   enough it draws nothing and leaves the cells as they were; when the attempt
//   bound is reached it leaves every record empty.
// - At each progress point the matrix shows the attempt under way: its nodes,
//   connectors and pending cells, nothing of earlier attempts.
// - The settings hold a grid of 10 to 99 cells a side; anything else is the
//   caller's mistake and throws std::out_of_range.
// - A generator may be reused for any number of runs into any lists; whatever
//   a run wrote the next one erases, and a list it did not write last (or that
//   changed since, as its stamp tells) is cleared whole.
class MatrixGenerator {
public:
    // Reached once per step, after the next pending cell was found and before it
    // is resolved; the matrix then holds the system as it stands.
    using ProgressPoint = std::function<void()>;

    MatrixGenerator();
    ~MatrixGenerator();
    MatrixGenerator(const MatrixGenerator&) = delete;
    MatrixGenerator& operator=(const MatrixGenerator&) = delete;

    TGeneration run(TMatrix& matrix, RandomSource& random, const ProgressPoint& progress = {});
    // The same run, the same draws and counts, with no matrix to fill: for a
    // caller that keeps nothing of the system but how its making went.
    TGeneration run(const TSettings& settings, RandomSource& random);

    // The state the last attempt left.
    const TGenerationState& state() const { return m_state; }

private:
    struct Workspace;
    template <class Source> class Growth;

    // Checks the settings, then runs on the concrete source type.
    TGeneration start(const TSettings& settings, TMatrix* matrix, RandomSource& random,
                      const ProgressPoint& progress);
    // Fills `matrix` unless it is null.
    template <class Source>
    TGeneration runWith(const TSettings& settings, TMatrix* matrix, Source& random,
                        const ProgressPoint& progress);
    // Makes the records show the current attempt: its nodes and connectors, and
    // its pending cells when `withPending`.
    void writeAttempt(TCellList& cells, bool withPending);

    std::unique_ptr<Workspace> m_work;
    TGenerationState m_state;
    // Records written into the list by the last write, and the list's stamp
    // then: connectors and pending cells, and nodes with their file counts.
    struct TWrittenNode {
        int Index = 0;
        int Files = 0;
    };
    struct TWritten {
        std::vector<int> Links;
        std::vector<TWrittenNode> Nodes;
        void clear() {
            Links.clear();
            Nodes.clear();
        }
    };
    TWritten m_written;
    TCellList::TStamp m_writtenStamp;
    // False while a run is under way: a run that threw leaves the workspace dirty.
    bool m_settled = false;
    bool m_firstWriteOfRun = false;
};

} // namespace zelvorn
