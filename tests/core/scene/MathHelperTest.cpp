#include <gtest/gtest.h>

#include <cmath>

#include "core/scene/MathHelper.h"

using engine::Vector2;
using engine::Vector3;

TEST(MathHelperTest, TolerantComparisons) {
    EXPECT_TRUE(MathHelper::IsInvalid(Vector3(-9999, -9999, -9999)));
    EXPECT_FALSE(MathHelper::IsInvalid(Vector3(-9999, -9998.9f, -9999)));
    EXPECT_FALSE(MathHelper::IsInvalid(Vector3(0, 0, 0)));
    EXPECT_TRUE(MathHelper::IsInvalid(MathHelper::Invalid3));
    EXPECT_TRUE(MathHelper::IsInvalid(Vector2(-10000.005f, -9999.995f)));
    EXPECT_FALSE(MathHelper::IsInvalid(Vector2(-9999.9f, -10000)));
    EXPECT_TRUE(MathHelper::IsZore(Vector3(1e-8f, -1e-8f, 0)));
    EXPECT_FALSE(MathHelper::IsZore(Vector3(2e-8f, 0, 0)));
    EXPECT_TRUE(MathHelper::Vector3Equal({0, 0, 0}, {0.0999f, 0, 0}));
    EXPECT_FALSE(MathHelper::Vector3Equal({0, 0, 0}, {0.1f, 0, 0}));
    EXPECT_TRUE(MathHelper::Vector3EqualXZ({0, 5, 0}, {0.4f, -5, 0.4f}, 0.5f));
    EXPECT_FLOAT_EQ(MathHelper::Parabolic_CalulateDownTime(4.9f, -9.8f), 1.0f);
    EXPECT_EQ(MathHelper::Parabolic_CalulateDownTime(-1, -9.8f), 0.0f);
    EXPECT_FLOAT_EQ(MathHelper::Parabolic_CalulateUpTime(19.6f, -9.8f), 2.0f);
    EXPECT_FLOAT_EQ(MathHelper::Parabolic_CalulateVerticalSpeed(-4.9f, 9.8f), 9.8f);
    EXPECT_TRUE(std::isinf(MathHelper::Parabolic_CalulateUpTime(1, 0)));
}

TEST(MathHelperTest, FlatDirectionIgnoresHeightAndIsZeroOnAVerticalLine) {
    Vector3 d = MathHelper::GetDirByXZ({1, 5, 1}, {4, -3, 5});
    EXPECT_NEAR(d.x, 0.6f, 1e-6f);
    EXPECT_EQ(d.y, 0);
    EXPECT_NEAR(d.z, 0.8f, 1e-6f);
    EXPECT_EQ(MathHelper::GetDirByXZ({2, 0, 2}, {2, 9, 2}), Vector3::zero());
    EXPECT_EQ(MathHelper::Normalize({0, 1e-6f, 0}), Vector3::zero());
}
