// The values of the point lists along a path: field of view, tilt, speed, orientation and
// the ease zones of delays.
#include <gtest/gtest.h>

#include "CameraPathFixture.h"
#include "support/VectorExpect.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Checks what a camera path reports at a given fraction of its length for each kind of entry list.
// The tests run on a straight path of three points 10 units apart, place entries on a list with
// At, then compare the path's getters with figures worked out by hand or with Smooth. Several
// tests first query the empty list for its default, then add entries one at a time, so the order
// of the lines matters. The last test moves on from values to how an entry's place follows its
// control points.
class CameraPathLists : public noxtest::CameraPathTest {
protected:
    void SetUp() override {
        CameraPathTest::SetUp();
        path = MakePath({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
        path->SetNormalised(false);
        // MakePath left one set of entries per control point in these lists. Left in place, they
        // would hide the empty-list defaults and add neighbours that the expected blends do not
        // count.
        ClearPointLists(path);
    }
    // Callers set the value on the returned entry, after it has been listed, so the expectations
    // also rely on the getters seeing that later write.
    template <class T>
    T* At(CameraPathPointList* list, float percent) {
        T* e = AddEntry<T>(path);
        list->AddPoint(e, percent);
        return e;
    }
    // The expected easing, worked out apart from the code under test: 0.25 gives 0.15625, 0.5
    // gives 0.5 and 0.75 gives 0.84375.
    static float Smooth(float t) { return t * t * (3 - 2 * t); }
    CameraPath* path = nullptr;
};

TEST_F(CameraPathLists, FieldOfViewIs60WithoutEntriesTheEntryWithOneAndASmoothstepBlendBetween) {
    EXPECT_FLOAT_EQ(path->GetPathFOV(0.3f), 60);
    At<CameraPathFOV>(path->fovList(), 0.2f)->FOV = 40;
    EXPECT_FLOAT_EQ(path->GetPathFOV(0.9f), 40);
    At<CameraPathFOV>(path->fovList(), 0.6f)->FOV = 80;
    // Outside the entries the nearest value holds. 0.3 lies a quarter of the way from 0.2 to 0.6,
    // so the blend gives 40 + 40 * 0.15625 = 46.25.
    struct Case {
        float p, fov;
    } cases[] = {{0.1f, 40}, {0.2f, 40}, {0.3f, 40 + 40 * Smooth(0.25f)}, {0.4f, 60}, {0.6f, 80}, {0.95f, 80}};
    for (const auto& c : cases) EXPECT_NEAR(path->GetPathFOV(c.p), c.fov, 1e-4f) << c.p;
    path->fovList()->interpolation = CameraPathFOVList::Interpolation::Linear;
    // The same quarter without easing: 40 + 40 * 0.25 = 50.
    EXPECT_NEAR(path->GetPathFOV(0.3f), 50, 1e-4f);
}

TEST_F(CameraPathLists, AHeldListPlacesItsEntriesOnlyWhenReleased) {
    CameraPathFOVList* list = path->fovList();
    list->HoldRecalculation(true);
    auto* late = AddEntry<CameraPathFOV>(path);
    list->AddPoint(late, path->GetPoint(1), path->GetPoint(2), 0.5f);  // free: placed by the recalculation
    // Added second but with the lower percent, so that sorting on release has to swap the two.
    At<CameraPathFOV>(list, 0.1f);
    EXPECT_EQ(list->pointAt(0), late);  // appended, not yet sorted
    EXPECT_FLOAT_EQ(late->percent(), 0);
    list->HoldRecalculation(false);
    // Halfway along the curve from point 1 (0.5) to point 2 (1.0).
    EXPECT_NEAR(late->percent(), 0.75f, 1e-4f);
    EXPECT_EQ(list->pointAt(1), late);
}

TEST_F(CameraPathLists, TiltBlendsByTheListsInterpolation) {
    EXPECT_FLOAT_EQ(path->GetPathTilt(0.5f), 0);
    At<CameraPathTilt>(path->tiltList(), 0.0f)->tilt = 10;
    EXPECT_FLOAT_EQ(path->GetPathTilt(0.5f), 10);
    At<CameraPathTilt>(path->tiltList(), 1.0f)->tilt = 30;
    using I = CameraPathTiltList::Interpolation;
    // A quarter of the way from 10 to 30: eased 13.125, linear 15. With None the next entry's 30
    // applies, not the 10 already passed.
    struct Case {
        I interpolation;
        float tilt;
    } cases[] = {{I::SmoothStep, 10 + 20 * Smooth(0.25f)}, {I::Linear, 15}, {I::None, 30}};
    for (const auto& c : cases) {
        // Only the mode changes, with no recalculation in between, so it has to take effect at the
        // next query.
        path->tiltList()->interpolation = c.interpolation;
        EXPECT_NEAR(path->GetPathTilt(0.25f), c.tilt, 1e-4f) << static_cast<int>(c.interpolation);
    }
}

TEST_F(CameraPathLists, SpeedHoldsBeforeTheFirstAndAfterTheLastEntryAndNeverFallsToZero) {
    CameraPathSpeedList* speeds = path->speedList();
    EXPECT_FALSE(speeds->enabled());  // no entries: the animator's own speed applies
    At<CameraPathSpeed>(speeds, 0.2f)->SetSpeed(5);
    EXPECT_TRUE(speeds->enabled());
    EXPECT_FLOAT_EQ(path->GetPathSpeed(0.9f), 5);
    At<CameraPathSpeed>(speeds, 0.6f)->SetSpeed(15);
    // 0.5 is three quarters of the way from 0.2 to 0.6, giving 5 + 10 * 0.84375 = 13.4375. A
    // percent past the end, 1.5, holds the last speed.
    struct Case {
        float p, speed;
    } cases[] = {{0.0f, 5}, {0.1f, 5}, {0.4f, 10}, {0.5f, 5 + 10 * Smooth(0.75f)}, {0.8f, 15}, {1.0f, 15}, {1.5f, 15}};
    for (const auto& c : cases) EXPECT_NEAR(path->GetPathSpeed(c.p), c.speed, 1e-4f) << c.p;
    speeds->interpolation = CameraPathSpeedList::Interpolation::None;
    EXPECT_FLOAT_EQ(path->GetPathSpeed(0.3f), 15);  // the next entry's
    speeds->interpolation = CameraPathSpeedList::Interpolation::Linear;
    EXPECT_NEAR(path->GetPathSpeed(0.5f), 12.5f, 1e-4f);

    // This entry is never put on the list, so the floor belongs to the entry itself and not to the
    // list's blending.
    CameraPathSpeed* stopped = AddEntry<CameraPathSpeed>(path);
    stopped->SetSpeed(0);
    EXPECT_FLOAT_EQ(stopped->speed(), 1e-7f);
}

TEST_F(CameraPathLists, TheSquadBlendPassesThroughEachEntryAndTurnsSmoothlyBetween) {
    const Quaternion rotations[] = {Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 90, 0), Quaternion::Euler(30, 120, 0),
                                    Quaternion::Euler(0, 200, 10)};
    const float percents[] = {0.0f, 0.3f, 0.7f, 1.0f};
    EXPECT_TRUE(path->GetPathRotation(0.5f) == Quaternion::identity());
    for (int i = 0; i < 4; ++i) At<CameraPathOrientation>(path->orientationList(), percents[i])->rotation = rotations[i];
    ASSERT_EQ(path->orientationList()->interpolation, CameraPathOrientationList::Interpolation::Cubic);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(path->GetPathRotation(percents[i]) == rotations[i]) << i;
    // No jumps: neighbouring samples stay within a few degrees, also across the entries.
    Quaternion previous = path->GetPathRotation(0);
    // The first span turns 90 degrees in 60 of these steps, 1.5 a step on average. The limit of 5
    // leaves room for easing but catches a jump.
    for (int i = 1; i <= 200; ++i) {
        Quaternion q = path->GetPathRotation(i / 200.0f);
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1, 1e-4f);
        EXPECT_LT(Quaternion::Angle(previous, q), 5) << i;
        previous = q;
    }
    // Halfway between two entries lies between them.
    Quaternion mid = path->GetPathRotation(0.15f);
    // The two entries are 90 degrees apart, so staying under 90 from both rules out a result stuck
    // at either one.
    EXPECT_LT(Quaternion::Angle(mid, rotations[0]), 90);
    EXPECT_LT(Quaternion::Angle(mid, rotations[1]), 90);
}

TEST_F(CameraPathLists, EaseZonesSlowBeforeAndSpeedUpAfterADelayButNeverFallBelowTheMinimum) {
    CameraPathDelayList* delays = path->delayList();
    EXPECT_FLOAT_EQ(path->GetPathEase(0.5f), 1);
    CameraPathDelay* d = At<CameraPathDelay>(delays, 0.5f);
    d->introStartEasePercentage = 0.2f;  // from 0.4 (a fifth of the way from the start delay at 0)
    d->introCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    d->outroEndEasePercentage = 0.2f;  // up to 0.6
    d->outroCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Each zone is a fifth of a gap of 0.5, so 0.1 wide. 0.45 is halfway through the falling curve
    // and gives 0.5; at 0.5 the curve reaches 0 and the minimum of 0.01 takes over.
    struct Case {
        float p, ease;
    } cases[] = {{0.3f, 1}, {0.4f, 1}, {0.45f, 0.5f}, {0.499f, 0.01f}, {0.5f, 0.01f}, {0.55f, 0.5f}, {0.6f, 1}, {0.9f, 1}};
    for (const auto& c : cases) EXPECT_NEAR(path->GetPathEase(c.p), c.ease, 1e-3f) << c.p;
    // The ease scales the speed list's speed.
    At<CameraPathSpeed>(path->speedList(), 0.0f)->SetSpeed(8);
    // 8 * 0.5, the ease at 0.45.
    EXPECT_NEAR(path->GetPathSpeed(0.45f), 4, 1e-3f);
    for (int i = 0; i <= 100; ++i) EXPECT_GE(path->GetPathEase(i / 100.0f), 0.01f);
}

TEST_F(CameraPathLists, FreeEntriesLieBetweenTheirControlPointsAndFollowThemOnRecalculation) {
    CameraPathFOV* e = AddEntry<CameraPathFOV>(path);
    path->fovList()->AddPoint(e, path->GetPoint(1), path->GetPoint(2), 0.5f);
    EXPECT_FLOAT_EQ(e->percent(), 0.75f);
    noxtest::ExpectNear(e->worldPosition, {15, 0, 0});
    auto* extra = path->gameObject()->AddComponent<CameraPathControlPoint>();
    extra->SetPosition({30, 0, 0});
    path->AddPoint(extra);
    path->RecalculateStoredValues();  // now three curves: points 1 and 2 at 1/3 and 2/3
    // Halfway between 1/3 and 2/3. The percent drops from 0.75 because the path grew from 20 to 30
    // units, while the place in the world stays, as points 1 and 2 did not move.
    EXPECT_NEAR(e->percent(), 0.5f, 1e-6f);
    noxtest::ExpectNear(e->worldPosition, {15, 0, 0});
}

}  // namespace
