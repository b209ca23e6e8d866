#pragma once

#include <gtest/gtest.h>

#include "engine/core/Vector.h"

namespace testing_support {

// Each axis within `tolerance`: positions are sums of float steps.
inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace testing_support
