/*
 * Sizes the growth grid and frees its cells for a new run.
 */
#include "GrowthGrid.h"

#include <algorithm>

namespace zelvorn {

void TGrowthGrid::reset(int32_t width, int32_t height) {
    m_width = width;
    m_height = height;
    m_stride = width + 2 * Border;
    m_strideReciprocal = reciprocal(m_stride);
    m_toward = {0, -m_stride, 1, m_stride, -1};
    // Taking everything first leaves the frame taken once the rows are freed.
    m_use.fill(TUse::Taken);
    for (int32_t row = 0; row < height; ++row)
        std::fill_n(m_use.begin() + cellAt(row, 0), width, TUse::Free);
}

} // namespace zelvorn
