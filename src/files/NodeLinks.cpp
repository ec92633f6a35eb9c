/*
 * Takes the cell's links in the order nodeLinks() gives them and keeps each target's NodeNumber,
 * skipping targets numbered 0.
 */
#include "NodeLinks.h"

#include "model/SystemLinks.h"

namespace zelvorn {

std::vector<int32_t> linkedNodeNumbers(const TMatrix& matrix, int32_t row, int32_t col) {
    std::vector<int32_t> links;
    for (const TLink& link : nodeLinks(matrix, row, col)) {
        const int32_t number = matrix.CellList[link.Node].NodeNumber;
        if (number != 0)
            links.push_back(number);
    }
    return links;
}

} // namespace zelvorn
