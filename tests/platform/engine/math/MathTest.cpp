/*
 * Checks the conventions that the rest of the engine's maths rests on: handedness, rotation order,
 * tolerant vector equality, transform matrices and ray tests against boxes. Expected values are
 * worked out by hand or by a second route, such as composing single-axis turns.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "support/VectorExpect.h"

using namespace engine;

using noxtest::ExpectNear;

TEST(Maths, EulerAnglesRotateLeftHandedYUp) {
    struct Case {
        Vector3 euler, input, expected;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},   // yaw right
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},    // pitch down
        {{0, 0, 90}, Vector3::right(), Vector3::up()},        // roll
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
    };
    for (const auto& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
}

TEST(Maths, EulerOrderIsZThenXThenY) {
    Quaternion q = Quaternion::Euler(30, 45, 60);
    Quaternion manual = Quaternion::AngleAxis(45, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                        Quaternion::AngleAxis(60, Vector3::forward());
    // In a product the rightmost rotation acts first: 60 about z, then 30 about x, then 45 about
    // y.
    EXPECT_TRUE(q == manual);
    ExpectNear(q.eulerAngles(), {30, 45, 60}, 1e-3f);
    // Negative angles come back wrapped into the positive range, so -10 reads as 350.
    ExpectNear(Quaternion::Euler(-10, 350, 0).eulerAngles(), {350, 350, 0}, 1e-3f);
}

TEST(Maths, VectorEqualityUsesSquaredDistance) {
    // The squared distances are about 2.5e-11 here and 1e-8 below; the threshold lies between
    // them.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000005f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector3(0, 0, 0).normalized(), Vector3::zero());
}

TEST(Maths, MatrixInverseAndTrs) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
    Vector3 p{4, -5, 6};
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    ExpectNear(m.MultiplyPoint3x4(Vector3::zero()), {1, 2, 3});
}

TEST(Maths, BoundsRayAndContainment) {
    // The second argument is the full size, so the box reaches from -1 to 1; a ray from z = -5
    // enters after 4.
    Bounds b({0, 0, 0}, {2, 2, 2});
    float d = 0;
    EXPECT_TRUE(b.IntersectRay(Ray({0, 0, -5}, Vector3::forward()), d));
    EXPECT_NEAR(d, 4.0f, 1e-5f);
    EXPECT_FALSE(b.IntersectRay(Ray({0, 3, -5}, Vector3::forward()), d));
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
}
