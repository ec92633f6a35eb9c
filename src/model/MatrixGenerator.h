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
// Draws exactly what the plain algorithm draws, in the same order, and leaves
// the same cells and cursor. What it does not copy is the plain algorithm's
// cost: an attempt grows on a one-byte-per-cell grid and keeps its nodes in a
// short log, and the cell records are written only for the attempt that is
// kept; pending cells are found through a bitmap rather than a scan; the
// distance to the SAN is carried along rather than walked; and a run clears
// only the records the previous run wrote, when nothing else touched the list
// since. A TMersenneRandom is drawn from without virtual calls.
class TMatrixGenerator {
public:
    // Reached once per step, after the next pending cell was found and before it
    // is resolved; the matrix then holds the system as it stands.
    using ProgressPoint = std::function<void()>;

    TMatrixGenerator();
    ~TMatrixGenerator();
    TMatrixGenerator(const TMatrixGenerator&) = delete;
    TMatrixGenerator& operator=(const TMatrixGenerator&) = delete;

    TGenerationResult run(TMatrix& matrix, TRandomSource& random,
                          const ProgressPoint& progress = {});
    // The same run, the same draws and counts, with no matrix to fill: for a
    // caller that keeps nothing of the system but how its making went.
    TGenerationResult run(const TSettings& settings, TRandomSource& random);

    // The state the last attempt left.
    const TGenerationState& state() const { return m_state; }

private:
    struct TWorkspace;
    template <class Source> class TGrowth;

    // Checks the settings, then runs on the concrete source type.
    TGenerationResult start(const TSettings& settings, TMatrix* matrix, TRandomSource& random,
                            const ProgressPoint& progress);
    // Fills `matrix` unless it is null.
    template <class Source>
    TGenerationResult runWith(const TSettings& settings, TMatrix* matrix, Source& random,
                              const ProgressPoint& progress);
    // Makes the records show the current attempt: its nodes and connectors, and
    // its pending cells when `withPending`.
    void writeAttempt(TCellList& cells, bool withPending);

    std::unique_ptr<TWorkspace> m_work;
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
};

} // namespace zelvorn
