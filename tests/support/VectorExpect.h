#pragma once
// Component-wise closeness of engine vectors, for tests.
#include <gtest/gtest.h>

#include "platform/engine/math/Vector.h"

namespace noxtest {

inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace noxtest
