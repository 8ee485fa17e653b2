#include <gtest/gtest.h>

#include "platform/engine/math/Quaternion.h"
#include "support/VectorExpect.h"

using engine::Quaternion;
using engine::Vector3;

TEST(Rotations, LogAndExpAreInversesOfEachOther) {
    for (Quaternion q : {Quaternion::Euler(10, 20, 30), Quaternion::AngleAxis(170, {1, 1, 0}), Quaternion::identity()}) {
        Quaternion l = Quaternion::Log(q);
        EXPECT_FLOAT_EQ(l.w, 0);
        EXPECT_TRUE(Quaternion::Exp(l) == q);
    }
    // The log of a turn of 90 degrees about y is the axis times half the angle.
    Quaternion l = Quaternion::Log(Quaternion::AngleAxis(90, Vector3::up()));
    EXPECT_NEAR(l.y, engine::Mathf::PI / 4, 1e-5f);
    EXPECT_NEAR(l.x, 0, 1e-6f);
}

TEST(Rotations, AngleAxisRoundTripsAndTheIdentityHasAngleZero) {
    float angle = -1;
    Vector3 axis;
    Quaternion::AngleAxis(60, {0, 0, 2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60, 1e-3f);
    noxtest::ExpectNear(axis, Vector3::forward());
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_FLOAT_EQ(angle, 0);
}

TEST(Rotations, SlerpNoInvertTakesTheArcAsGivenWhereSlerpTakesTheShortOne) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::AngleAxis(90, Vector3::up());
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);  // the same rotation from the other hemisphere
    EXPECT_TRUE(Quaternion::Slerp(a, negB, 0.5f) == Quaternion::AngleAxis(45, Vector3::up()));
    // Along the long way round the halfway rotation is 135 degrees the other way.
    EXPECT_TRUE(Quaternion::SlerpNoInvert(a, negB, 0.5f) == Quaternion::AngleAxis(-135, Vector3::up()));
    EXPECT_TRUE(Quaternion::SlerpNoInvert(a, b, 0.5f) == Quaternion::AngleAxis(45, Vector3::up()));
    EXPECT_TRUE(Quaternion::SlerpNoInvert(a, b, 1) == b);
}
