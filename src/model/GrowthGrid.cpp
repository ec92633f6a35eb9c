#include "GrowthGrid.h"

#include <algorithm>

namespace zelvorn {

void TGrowthGrid::Reset(int32_t width, int32_t height) {
    m_width = width;
    m_height = height;
    m_stride = width + 2 * Border;
    m_taken.fill(1);
    for (int32_t row = 0; row < height; ++row)
        std::fill_n(m_taken.begin() + CellAt(row, 0), width, uint8_t(0));
    m_takenCount = 0;
}

} // namespace zelvorn
