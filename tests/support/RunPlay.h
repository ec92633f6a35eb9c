#pragma once

#include "model/RunActions.h"

#include <gtest/gtest.h>

namespace zelvorn::test {

// Takes an action the test expects to be taken.
inline void act(TRun& run, const TRunAction& change) {
    ASSERT_TRUE(change.ok()) << "refused: " << int(change.why());
    change->apply(run);
}

} // namespace zelvorn::test
