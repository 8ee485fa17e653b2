// The authoring triangle: its text, validity, bounding box, neighbour slots and their index
// checks, and the side it shares with a navigation-mesh triangle.
#include <gtest/gtest.h>

#include "entities/navigation/NavmeshTriangle.h"
#include "support/EngineFixture.h"
#include "world/scene/NavTri.h"

namespace noxtest {
namespace {

using engine::Vector3;

class NavTriTest : public EngineTest {};

TEST_F(NavTriTest, TextBoxAndNeighbours) {
    const NavTri t(4, {0, 1, 0}, {2, 1, 0}, {0, 1.5f, 3});
    EXPECT_EQ(t.ToString(), "id = 4 p1 = " + Vector3(0, 1, 0).ToString() + " p1 = " + Vector3(2, 1, 0).ToString() +
                                " p1 = " + Vector3(0, 1.5f, 3).ToString());
    EXPECT_EQ(t.NeighdorIDs, (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_FLOAT_EQ(t.boxCollider.xMax(), 2);
    EXPECT_FLOAT_EQ(t.boxCollider.yMax(), 3);
    EXPECT_EQ(t.Points[2], engine::Vector2(0, 3));

    NavTri a = t;
    NavTri b(7, {2, 0, 0}, {0, 0, 3}, {2, 0, 3});
    a.SetNeighbor(1, 7);
    EXPECT_TRUE(a.isNeighbor(b));
    EXPECT_FALSE(b.isNeighbor(a));
    EXPECT_EQ(a.GetNeighbor(1), 7);
    // Side 1 of a runs from (2, 0) to (0, 3) in the plane; the mesh triangle has it backwards.
    const NavmeshTriangle mesh(9, {0, 0, 3}, {2, 0, 0}, {3, 0, 3});
    EXPECT_EQ(a.GetNeighborWall(mesh), 1);
    EXPECT_EQ(a.GetNeighborWall(NavmeshTriangle(10, {5, 0, 5}, {6, 0, 5}, {5, 0, 6})), -1);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);

    // Index checks log and give neutral values.
    EXPECT_EQ(a.GetNeighbor(3), -1);
    a.SetNeighbor(-1, 5);
    EXPECT_EQ(a.GetPoint(3), Vector3::zero());
    EXPECT_EQ(a.NeighdorIDs, (std::array<int32_t, 3>{-1, 7, -1}));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "GetNeighbor:The index is large than 3."));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "SetNeighbor:The index is large than 3."));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "GetPoint:The index is large than 3."));
}

TEST_F(NavTriTest, ValidWhenTheThreeCornersArePairwiseApart) {
    struct Case {
        Vector3 p0, p1, p2;
        bool valid;
        bool flatError;  // two corners coincide in the plane
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, true, false},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, false, true},
        {{0, 0, 0}, {0, 2, 0}, {0, 0, 1}, true, true},   // apart in 3D, one point in the plane
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, false, true},
    };
    for (const Case& c : cases) {
        log.clear();
        const NavTri t(0, c.p0, c.p1, c.p2);
        EXPECT_EQ(t.isValild(), c.valid) << t.ToString();
        EXPECT_EQ(HasLog(engine::LogType::Error, "Triangle:This is not a triangle."), c.flatError) << t.ToString();
        if (c.flatError) {
            EXPECT_EQ(t.boxCollider.width, 0) << t.ToString();
        }
    }
}

}  // namespace
}  // namespace noxtest
