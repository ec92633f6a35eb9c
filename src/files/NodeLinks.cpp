#include "NodeLinks.h"

#include "model/Vocabulary.h"

namespace zelvorn {

std::vector<int32_t> linkedNodeNumbers(const TMatrix& matrix, int32_t row, int32_t col) {
    const int32_t width = matrix.GridWidth();
    const int32_t height = matrix.GridHeight();
    std::vector<int32_t> links;
    // The position test comes first: without it the row-major list would wrap a
    // row edge onto the neighbouring row, or reach past the grid.
    const auto follow = [&](bool roomInThatDirection, int32_t rowStep, int32_t colStep,
                            int32_t connectorType) {
        if (!roomInThatDirection)
            return;
        if (matrix.cell(row + rowStep, col + colStep).NodeType != connectorType)
            return;
        const TMatrixCell& linked = matrix.cell(row + 2 * rowStep, col + 2 * colStep);
        if (isNode(linked.NodeType) && linked.NodeNumber != 0)
            links.push_back(linked.NodeNumber);
    };
    follow(row <= height - 3, 1, 0, ntVertConnector);
    follow(col >= 2, 0, -1, ntHorzConnector);
    follow(row >= 2, -1, 0, ntVertConnector);
    follow(col <= width - 3, 0, 1, ntHorzConnector);
    return links;
}

} // namespace zelvorn
