/*
 * Checks the flat geometry under the path search: how a line classifies points and meets other
 * lines, and what a triangle derives from its corners. Corners are 3D, but the 2D tests use x and
 * z only, so a Vector2 here holds (x, z). Side i runs from corner i to the next one, wrapping
 * after 2, and the neighbour slots use the same index. The later tests cover the state a search
 * keeps in a triangle, its entry side and parent, and the values returned for bad indexes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavLogCapture.h"
#include "entities/navigation/NavmeshTriangle.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Corners wound so that the inside is on the right of each side: (0,0) -> (1,0) -> (3,-2).
NavmeshTriangle Wedge() { return NavmeshTriangle(0, {0, 0, 0}, {1, 0, 0}, {3, 0, -2}); }

}  // namespace

// Sides are as seen looking from the first point to the second. This line points along +x, so a
// negative second coordinate is on the right.
TEST(NavmeshLine2D, ClassifiesBothSidesAndTheLine) {
    const NavmeshLine2D line(Vector2(0, 0), Vector2(1, 0));
    EXPECT_EQ(line.ClassifyPoint({0.5f, -1}), PointSide::RIGHT_SIDE);
    EXPECT_EQ(line.ClassifyPoint({0.5f, 1}), PointSide::LEFT_SIDE);
    EXPECT_EQ(line.ClassifyPoint({5, 0}), PointSide::ON_LINE);        // the infinite line
    EXPECT_EQ(line.ClassifyPoint({0.5f, 0.00005f}), PointSide::ON_LINE);  // within EPSILON
}

// Endpoints are compared in either order and within a small tolerance. A line of zero length
// equals nothing, not even itself.
TEST(NavmeshLine2D, EqualsIgnoresDirectionAndRejectsDegenerate) {
    const NavmeshLine2D a(Vector2(0, 0), Vector2(1, 1));
    EXPECT_TRUE(a.Equals(NavmeshLine2D(Vector2(1, 1), Vector2(0, 0))));
    EXPECT_TRUE(a.Equals(NavmeshLine2D(Vector2(0.00005f, 0), Vector2(1, 1))));
    EXPECT_FALSE(a.Equals(NavmeshLine2D(Vector2(0, 0), Vector2(1, 2))));
    const NavmeshLine2D point(Vector2(1, 1), Vector2(1, 1));
    EXPECT_FALSE(point.Equals(point));
}

TEST(NavmeshLine2D, IntersectionStates) {
    const NavmeshLine2D a(Vector2(0, 0), Vector2(2, 2));
    Vector2 at;
    EXPECT_EQ(a.Intersection(NavmeshLine2D(Vector2(0, 2), Vector2(2, 0)), &at), LineCrossState::CROSS);
    EXPECT_EQ(at, Vector2(1, 1));
    // Overlapping on the same line is COLINE, while the next case, parallel but shifted by 5, is
    // NOT_CROSS. The crossing point is an optional output, left out in these calls.
    EXPECT_EQ(a.Intersection(NavmeshLine2D(Vector2(1, 1), Vector2(3, 3))), LineCrossState::COLINE);
    EXPECT_EQ(a.Intersection(NavmeshLine2D(Vector2(5, 0), Vector2(6, 1))), LineCrossState::NOT_CROSS);
    EXPECT_EQ(a.Intersection(NavmeshLine2D(Vector2(0, 1), Vector2(3, 1))), LineCrossState::CROSS);
}

TEST(NavmeshTriangle, DerivedFields) {
    const NavmeshTriangle t(7, {0, 1, 0}, {2, 2, 0}, {0, 3, -2});
    EXPECT_EQ(t.ID, 7);
    // The height is dropped: corner (0, 3, -2) becomes (0, -2). The 3D center keeps it, as (1 + 2
    // + 3) / 3 = 2.
    EXPECT_EQ(t.Points[2], Vector2(0, -2));
    EXPECT_EQ(t.Center3D, Vector3(2.0f / 3, 2, -2.0f / 3));
    EXPECT_EQ(t.boxCollider, engine::Rect(0, -2, 2, 2));
    // Midpoints: side 0 (1, 0), side 1 (1, -1), side 2 (0, -1).
    EXPECT_DOUBLE_EQ(t.wallDistance[0], 1.0);
    // Entry i is the distance between the midpoints of side i and the next side, so entry 2 wraps
    // round to side 0: from (0, -1) to (1, 0) is the square root of 2.
    EXPECT_DOUBLE_EQ(t.wallDistance[1], 1.0);
    EXPECT_NEAR(t.wallDistance[2], std::sqrt(2.0), 1e-6);
    // -1 marks a side without a neighbour.
    EXPECT_EQ(t.NeighdorIDs, (std::array<int32_t, 3>{-1, -1, -1}));
}

TEST(NavmeshTriangle, PointInside) {
    // (0,0) -> (3,2) -> (1,0): side 2 lies on the box's minimum z edge, side 0 and 1 inside.
    const NavmeshTriangle t(0, {0, 0, 0}, {3, 0, 2}, {1, 0, 0});
    // The box spans x 0 to 3 and z 0 to 2, with its minimum edges inside and its maximum edges
    // outside. At x = 1.5 the triangle covers z from 0.5 on side 1 to 1 on side 0, so 0.7 is
    // inside.
    struct Case {
        Vector2 p;
        bool in;
        const char* what;
    } cases[] = {
        {{1.5f, 0.7f}, true, "inside"},
        {{0.5f, 0}, true, "on side 2"},
        {{1.5f, 1}, true, "on side 0"},
        {{2, 1}, true, "on side 1"},
        {{1, 0}, true, "on a corner"},
        {{2, 0}, false, "on side 2's line beyond its corner, inside the box"},
        {{2.5f, 0.4f}, false, "inside the box, outside the triangle"},
        {{3, 2}, false, "on the corner at the box's maximum x and z"},
        {{1, 3}, false, "outside the box"},
    };
    for (const Case& c : cases) EXPECT_EQ(t.IsPointIn(c.p), c.in) << c.what;
    // A point on the box's high edge is outside even when it lies on a side.
    EXPECT_FALSE(Wedge().IsPointIn({0.5f, 0})) << "side 0 of the wedge is its box's maximum z edge";
}

// Two equal corners do not stop construction: the constructor logs, so the capture has to be in
// place before it runs. The box stays zero.
TEST(NavmeshTriangle, DegenerateCornersLogAndLeaveTheBoxZero) {
    navtest::LogCapture log;
    const NavmeshTriangle t(0, {0, 0, 0}, {0, 0, 0}, {1, 0, 1});
    EXPECT_TRUE(log.Saw("Triangle:This is not a triangle."));
    EXPECT_EQ(t.boxCollider, engine::Rect());
    EXPECT_FALSE(t.IsPointIn({3, 3}));  // on the line through the corners, off the segment
}

TEST(NavmeshTriangle, SlotsSidesAndCosts) {
    NavmeshTriangle t(0, {0, 0, 0}, {2, 0, 0}, {0, 0, -2});
    t.SetNeighbor(0, 10);
    t.SetNeighbor(1, 11);
    t.SetNeighbor(2, 12);
    // Shares side 0 but runs it the other way, from (2, 0) to (0, 0).
    NavmeshTriangle across(10, {2, 0, 0}, {0, 0, 0}, {1, 0, 3});
    EXPECT_EQ(t.GetNeighborWall(across), 0);
    EXPECT_EQ(t.GetWallIndex(11), 1);
    EXPECT_EQ(t.GetWallIndex(-1), -1);
    EXPECT_EQ(t.GetWallIndex(99), -1);

    // Each row gives the side entered, the ID of the neighbour headed for and the expected cost.
    // Entering by side 0 and leaving for 12 across side 2 costs wallDistance[2], the distance
    // between those two midpoints. An entry side of -1 means none is set and costs 0.
    struct Cost {
        int in;
        int toward;
        double cost;
    } costs[] = {
        {-1, 11, 0}, {0, 11, t.wallDistance[0]}, {0, 12, t.wallDistance[2]},
        {1, 10, t.wallDistance[1]}, {2, 11, t.wallDistance[1]},
    };
    for (const Cost& c : costs) {
        t.InWallIndex = c.in;
        EXPECT_DOUBLE_EQ(t.GetCost(c.toward), c.cost) << "in " << c.in << " toward " << c.toward;
    }
    t.SetArrivalWall(12);
    EXPECT_EQ(t.InWallIndex, 2);
    // An ID found in no slot leaves the earlier arrival side in place instead of clearing it.
    t.SetArrivalWall(-1);
    EXPECT_EQ(t.InWallIndex, 2);
    // Reset clears the entry side and the parent, so the next search does not start from old
    // values.
    t.Reset();
    EXPECT_EQ(t.InWallIndex, -1);
    EXPECT_EQ(t.ParentID, -1);
}

TEST(NavmeshTriangle, BadIndexesLogAndGiveNeutralValues) {
    navtest::LogCapture log;
    NavmeshTriangle t = Wedge();
    // Valid indexes are 0 to 2. The write is dropped and all three slots keep -1.
    t.SetNeighbor(3, 5);
    EXPECT_EQ(t.NeighdorIDs, (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(t.GetNeighbor(3), -1);
    EXPECT_EQ(t.GetPoint(-1), Vector3::zero());
    EXPECT_EQ(t.GetWallDis(4), -1);
    // GetSide returns a reference, so a bad index must still yield an existing side; comparing
    // addresses shows that it is side 0 itself.
    EXPECT_EQ(&t.GetSide(7), &t.GetSide(0));
    for (const char* text : {"SetNeighbor:The index is large than 3.", "GetNeighbor:The index is large than 3.",
                             "GetPoint:The index is large than 3.", "GetWallDis:The index is large than 3."})
        EXPECT_TRUE(log.Saw(text)) << text;
}
