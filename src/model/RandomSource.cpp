#include "RandomSource.h"

#include <QTime>

namespace zelvorn {

uint32_t SeedFromClock() {
    return static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}

} // namespace zelvorn
