// The curve of a camera path: interpolations, point indexes, the stored arc lengths and the
// normalisation table.
#include <gtest/gtest.h>

#include <cmath>

#include "CameraPathFixture.h"
#include "support/VectorExpect.h"

using engine::Vector3;
using Interp = CameraPath::Interpolation;

namespace {

// Checks the geometry under the animator: where a percentage lands on the curve for each
// interpolation, how point indexes wrap or clamp, and how percentages become even steps of arc
// length. Passing true as the second argument of GetPathPosition uses the raw parameter, in which
// each curve takes an equal share; without it the percentage goes through ParsePercentage and, on
// a normalised path, through the stored table. That table is a snapshot, so a test that moves
// handles or adds points calls RecalculateStoredValues before it reads lengths or percentages.
class CameraPathCurve : public noxtest::CameraPathTest {
protected:
    // Each side is 10 long. An open path has three of them, a looped one adds the side back to the
    // first point.
    const std::vector<Vector3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
};

TEST_F(CameraPathCurve, OneControlPointIsNotACurveAndGivesTheZeroVector) {
    CameraPath* path = MakePath({{3, 4, 5}});
    EXPECT_EQ(path->numberOfCurves(), 0);
    // Drops whatever building the path logged, so the error found below comes from
    // GetPathPosition.
    log.clear();
    // The result is zero and not the position of the only point, (3, 4, 5).
    noxtest::ExpectNear(path->GetPathPosition(0.5f), Vector3::zero());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "Not enough points to define a curve"));
}

TEST_F(CameraPathCurve, EachInterpolationGivesItsReferenceValueInsideTheSecondCurve) {
    // Raw 5/12 is curve 1 (from (10,0,0) to (10,0,10)) at t = 0.25.
    struct Case {
        Interp interpolation;
        Vector3 expected;
    } cases[] = {
        {Interp::Linear, {10, 0, 2.5f}},
        {Interp::SmoothStep, {10, 0, 1.5625f}},
        {Interp::CatmullRom, {10.9375f, 0, 2.03125f}},
        {Interp::Hermite, {10.52734375f, 0, 1.6796875f}},  // tension 0.5, bias 0.25
        {Interp::Bezier, {11.6875f, 0, 1.0f}},             // handles (4,0,0) out of point 1, (0,0,-4) into point 2
    };
    CameraPath* path = MakePath(square);
    path->GetPoint(1)->SetForwardControlPoint({4, 0, 0});
    // The handle into a point mirrors the one out of it, so the Bezier points are (10,0,0),
    // (14,0,0), (10,0,6) and (10,0,10). At t = 0.25 their weights 27, 27, 9 and 1 over 64 give x =
    // 11.6875 and z = 1.
    path->GetPoint(2)->SetForwardControlPoint({0, 0, 4});
    // Tension and bias matter to the Hermite case only.
    path->hermiteTension = 0.5f;
    path->hermiteBias = 0.25f;
    for (const auto& c : cases) {
        path->SetInterpolation(c.interpolation);
        SCOPED_TRACE(static_cast<int>(c.interpolation));
        // The raw parameter keeps t at 0.25 in each case, although the curves differ in length.
        noxtest::ExpectNear(path->GetPathPosition(5.0f / 12.0f, true), c.expected, 1e-4f);
        // Every curve passes through its control points.
        noxtest::ExpectNear(path->GetPathPosition(1.0f / 3.0f, true), {10, 0, 0}, 1e-4f);
        noxtest::ExpectNear(path->GetPathPosition(1.0f, true), {0, 0, 10}, 1e-4f);
    }
}

TEST_F(CameraPathCurve, ALoopedPathOfFourPointsHasFourCurvesAndWrapsItsIndexes) {
    CameraPath* path = MakePath(square, Interp::Linear, true);
    // The closing point is counted, so a looped path reports one more point than it was given.
    EXPECT_EQ(path->numberOfPoints(), 5);
    EXPECT_EQ(path->numberOfCurves(), 4);
    // 0.8 is curve 3 (point 3 back to point 0) at t = 0.2.
    noxtest::ExpectNear(path->GetPathPosition(0.8f, true), {0, 0, 8});
    EXPECT_EQ(path->GetPoint(4), path->GetPoint(0));
    EXPECT_EQ(path->GetPoint(-1), path->GetPoint(3));
    EXPECT_FLOAT_EQ(path->pathLength(), 40);
    // The path object's transform carries the curve.
    path->transform()->SetPosition({100, 0, 0});
    // The local point (0, 0, 8) is moved by the transform without a recalculation.
    noxtest::ExpectNear(path->GetPathPosition(0.8f, true), {100, 0, 8});

    CameraPath* open = MakePath(square, Interp::Linear, false, "Open");
    EXPECT_EQ(open->numberOfCurves(), 3);
    // An open path clamps where a looped one wraps: 5 becomes the last index, 3, and -2 becomes 0.
    EXPECT_EQ(open->GetPoint(5), open->GetPoint(3));
    EXPECT_EQ(open->GetPoint(-2), open->GetPoint(0));
}

TEST_F(CameraPathCurve, ParsePercentageWrapsALoopedPathClampsAnOpenOneAndMapsThroughTheTable) {
    // Two straight curves of 10 and 30 units: arc fraction 0.25 is raw 0.5.
    CameraPath* path = MakePath({{0, 0, 0}, {10, 0, 0}, {40, 0, 0}});
    EXPECT_NEAR(path->pathLength(), 40, 1e-3f);
    // Forty units give 400 stored values, one for each tenth of a unit.
    EXPECT_EQ(path->storedValueArraySize(), 400);
    EXPECT_FLOAT_EQ(path->GetPoint(1)->percentage, 0.5f);
    // The middle point is half of the raw range, being one curve of two, but only 10 / 40 of the
    // length.
    EXPECT_NEAR(path->GetPoint(1)->normalisedPercentage, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(path->GetPoint(2)->normalisedPercentage, 1.0f);

    struct Case {
        bool normalised, looped;
        float in, out;
    } cases[] = {
        {false, false, 0.3f, 0.3f},  {false, false, 1.5f, 1.0f},  {false, false, -0.5f, 0.0f},
        {false, true, 1.25f, 0.25f}, {false, true, -0.25f, 0.75f}, {true, false, 0.25f, 0.5f},
        {true, false, 0.5f, 0.5f + 0.5f / 3.0f}, {true, false, 1.0f, 1.0f}, {true, false, 0.0f, 0.0f},
        {true, true, 1.25f, 0.5f},  // wrapped first, then mapped
    };
    for (const auto& c : cases) {
        path->SetNormalised(c.normalised);
        path->SetLooped(c.looped);
        SCOPED_TRACE(testing::Message() << c.normalised << c.looped << " " << c.in);
        // Arc 0.5 is 20 units, 10 into the second curve of 30, so raw 0.5 + 0.5 / 3. The last case
        // wraps 1.25 to 0.25 and still maps to 0.5, because SetLooped leaves the table of the open
        // path in place.
        EXPECT_NEAR(path->ParsePercentage(c.in), c.out, 1e-4f);
    }
    // The last case left the path looped.
    path->SetLooped(false);
    path->SetNormalised(true);
    noxtest::ExpectNear(path->GetPathPosition(0.5f), {20, 0, 0}, 1e-3f);
}

TEST_F(CameraPathCurve, ANormalisedPathMovesEvenlyAlongItsArc) {
    // Bezier handles bunch the raw parameter near the points.
    CameraPath* path = MakePath({{0, 0, 0}, {20, 0, 0}, {20, 0, 30}}, Interp::Bezier);
    path->GetPoint(0)->SetForwardControlPoint({18, 0, 0});
    path->GetPoint(1)->SetForwardControlPoint({5, 0, 5});
    path->GetPoint(2)->SetForwardControlPoint({0, 0, 15});
    // The handles were changed after the path was built, so the table has to be made again.
    path->RecalculateStoredValues();
    const float length = path->pathLength();
    // The straight lines between the points add up to 20 + 30, and the bent curve must be longer.
    ASSERT_GT(length, 50);
    const int steps = 40;
    for (int i = 0; i < steps; ++i) {
        float d = Vector3::Distance(path->GetPathPosition(i / float(steps)), path->GetPathPosition((i + 1) / float(steps)));
        // Each step may differ from the average by two percent.
        EXPECT_NEAR(d, length / steps, 0.02f * length / steps) << i;
    }
    // Raw steps of the same size are uneven on this curve.
    float first = Vector3::Distance(path->GetPathPosition(0, true), path->GetPathPosition(0.025f, true));
    float middle = Vector3::Distance(path->GetPathPosition(0.4f, true), path->GetPathPosition(0.425f, true));
    EXPECT_GT(std::fabs(first - middle), 0.1f * length / steps) << first << " " << middle;
    EXPECT_FLOAT_EQ(CameraPath::GetPathPercentage(0.2f, 0.6f, 0.5f), 0.4f);
    // The third argument is clamped: 3 gives the end of the range and does not run past it.
    EXPECT_FLOAT_EQ(CameraPath::GetPathPercentage(0.2f, 0.6f, 3), 0.6f);
    EXPECT_TRUE(path->bounds().Contains({20, 0, 15}));
}

TEST_F(CameraPathCurve, AddPointRaisesThePointAddedEventAndTheThreeListsFixAnEntryToIt) {
    CameraPath* path = MakePath({{0, 0, 0}, {10, 0, 0}});
    int raised = 0;
    // Added after MakePath, so the path's first two points are not counted.
    path->PointAddedEvent.Add([&](CameraPathControlPoint*) { ++raised; });
    auto* point = path->gameObject()->AddComponent<CameraPathControlPoint>();
    point->SetPosition({20, 0, 0});
    path->AddPoint(point);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(path->realNumberOfPoints(), 3);
    // Speed, event and delay entries are made by hand; a new point brings none of them.
    EXPECT_EQ(path->speedList()->count() + path->eventList()->count() + path->delayList()->count(), 0);
    path->RecalculateStoredValues();
    for (CameraPathPointList* list : std::initializer_list<CameraPathPointList*>{path->fovList(), path->orientationList(), path->tiltList()}) {
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->pointAt(2)->point.get(), point);
    }
    // Two curves for three points put the middle entry at 0.5 and the new one at 1.
    EXPECT_FLOAT_EQ(path->fovList()->pointAt(1)->percent(), 0.5f);
    EXPECT_FLOAT_EQ(path->fovList()->pointAt(2)->percent(), 1.0f);
}

}  // namespace
