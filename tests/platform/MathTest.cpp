#include <gtest/gtest.h>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"

using namespace engine;

TEST(Maths, EulerYawTurnsForwardToRight) {
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
}
