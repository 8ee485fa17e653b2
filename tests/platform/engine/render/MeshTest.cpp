/*
 * Checks which lists a mesh accepts for its vertices, and the bounds and normals it works out.
 */
#include <gtest/gtest.h>

#include "platform/engine/render/Mesh.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

using namespace engine;

using MeshTest = noxtest::EngineTest;

TEST_F(MeshTest, DataIsValidated) {
    Mesh m("m");
    m.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    // Refused: two indices make no triangle, and index 3 is past three vertices.
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_TRUE(m.SetTriangles({0, 1, 2}));
    EXPECT_FALSE(m.SetUV({{0, 0}}));
    EXPECT_TRUE(m.SetUV({{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_TRUE(m.SetColors({Color::red(), Color::red(), Color::red()}));
    noxtest::ExpectNear(m.bounds().max(), {1, 0, 1});
    // (0, 0, 1) x (1, 0, 0) gives +y.
    m.RecalculateNormals();
    noxtest::ExpectNear(m.normals()[0], {0, 1, 0});
    m.SetVertices({{0, 0, 0}});  // the triangle now points past the end
    EXPECT_TRUE(m.triangles().empty());
}
