/*
 * Checks how a curve turns its keys into a value at a given time: cubic segments shaped by the
 * tangents, end values outside the keys, and a held value where a tangent is infinite. It also
 * covers building a curve key by key, where the returned index shows the sorted position.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/animation/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, EvaluatesHermiteSegmentsBetweenKeysAndClampsOutside) {
    // Flat tangents: a smoothstep from 0 to 10 over 0..2; slope 10 out of the middle key.
    AnimationCurve curve({Keyframe(0, 0), Keyframe(2, 10), Keyframe(4, 10, 0, 0)});
    // For time 0.5 the segment 0..2 gives t = 0.25, so 10 * (3 * 0.0625 - 2 * 0.015625) = 1.5625.
    struct Case {
        float time, value;
    } cases[] = {
        {-5, 0}, {0, 0}, {0.5f, 10 * (3 * 0.0625f - 2 * 0.015625f)}, {1, 5}, {2, 10}, {3, 10}, {4, 10}, {9, 10},
    };
    for (const auto& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4f) << c.time;

    // Tangents shape the segment: a straight line through its keys.
    AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
    EXPECT_NEAR(line.Evaluate(1.5f), 3, 1e-5f);
    EXPECT_NEAR(line.Evaluate(2.5f), 5, 1e-5f);
    EXPECT_FLOAT_EQ(line.Evaluate(0), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(7), 6);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesATakenTime) {
    AnimationCurve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 0);  // empty
    EXPECT_EQ(curve.AddKey(1, 5), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 5);  // one key: its value everywhere
    EXPECT_EQ(curve.AddKey(0, 1), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 3), 1);
    // A refused key returns -1 and leaves the curve alone: still three keys, with 3 at time 0.5.
    EXPECT_EQ(curve.AddKey(0.5f, 9), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3);
}

TEST(AnimationCurve, AnInfiniteTangentHoldsTheValueOverTheSegment) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 4, inf, 0)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 4);
}
