// Sub-meshes, baking a skinned renderer's pose, and immediate mesh draws recorded per frame.
#include <gtest/gtest.h>

#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class MeshDrawTest : public noxtest::EngineTest {};

// A unit square cut along the edge from vertex 1 to 2, with one triangle in each sub-mesh. The
// count is raised first, because a sub-mesh index at or past it is refused.
std::shared_ptr<Mesh> Quad() {
    auto m = std::make_shared<Mesh>("quad");
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    m->SetSubMeshCount(2);
    m->SetTriangles({0, 1, 2}, 0);
    m->SetTriangles({1, 3, 2}, 1);
    return m;
}

TEST_F(MeshDrawTest, SubMeshesKeepTheirTrianglesAndJoinInTheWholeList) {
    auto m = Quad();
    EXPECT_EQ(m->subMeshCount(), 2);
    EXPECT_EQ(m->GetTriangles(1), (std::vector<int32_t>{1, 3, 2}));
    EXPECT_EQ(m->triangles(), (std::vector<int32_t>{0, 1, 2, 1, 3, 2}));
    // Index 2 is past the two sub-meshes, and vertex 9 past the four vertices. Both are refused
    // with false, while reading a sub-mesh that does not exist gives an empty list.
    EXPECT_FALSE(m->SetTriangles({0, 1, 2}, 2));
    EXPECT_FALSE(m->SetTriangles({0, 1, 9}, 0));
    EXPECT_TRUE(m->GetTriangles(5).empty());
    EXPECT_TRUE(m->SetTriangles({0, 1, 2}));  // the whole mesh: one sub-mesh again
    EXPECT_EQ(m->subMeshCount(), 1);
}

TEST_F(MeshDrawTest, BakingCopiesTheCurrentPoseIntoAMeshOfItsOwn) {
    auto* skin = GameObject::Create("skin")->AddComponent<SkinnedMeshRenderer>();
    Mesh baked("baked");
    // With no shared mesh yet, baking leaves the target empty.
    skin->BakeMesh(baked);
    EXPECT_EQ(baked.vertexCount(), 0u);
    skin->SetSharedMesh(Quad());
    // The counter is static and may already hold earlier bakes, so the difference is compared.
    const int64_t before = SkinnedMeshRenderer::BakeCount();
    skin->BakeMesh(baked);
    EXPECT_EQ(SkinnedMeshRenderer::BakeCount(), before + 1);
    EXPECT_EQ(baked.vertexCount(), 4u);
    EXPECT_EQ(baked.subMeshCount(), 2);
    EXPECT_EQ(baked.GetTriangles(1), (std::vector<int32_t>{1, 3, 2}));
    // Had the bake shared its vertices, x would now read 9 and the bounds would be 9 wide.
    skin->sharedMesh()->SetVertices({{9, 9, 9}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_EQ(baked.vertices()[0].x, 0);
    EXPECT_FLOAT_EQ(baked.bounds().size().x, 1);
}

TEST_F(MeshDrawTest, DrawsAreRecordedForTheirFrameOnly) {
    auto mesh = Quad();
    auto material = std::make_shared<Material>("UI/Default");
    Graphics::DrawMesh(mesh, Matrix4x4::Translate({1, 2, 3}), material, 0, nullptr, 1, false, false);
    Graphics::DrawMesh(mesh, Matrix4x4::identity(), material, 0, nullptr, 2);  // no such sub-mesh
    // A null mesh is dropped too, so only the first of the three calls is recorded.
    Graphics::DrawMesh(nullptr, Matrix4x4::identity(), material, 0);
    ASSERT_EQ(Graphics::FrameDraws().size(), 1u);
    // This refers into the frame's list, so it is read before the next frame empties that list.
    const MeshDraw& d = Graphics::FrameDraws()[0];
    EXPECT_EQ(d.submesh, 1);
    // The record holds the mesh weakly and does not keep it alive.
    EXPECT_EQ(d.mesh.lock(), mesh);
    EXPECT_FALSE(d.castShadows);
    EXPECT_FLOAT_EQ(d.matrix.MultiplyPoint3x4({0, 0, 0}).y, 2);
    Frames(1);
    EXPECT_TRUE(Graphics::FrameDraws().empty());
    // A destroyed mesh draws nothing; the live count follows the meshes that exist.
    const int64_t live = Mesh::LiveCount();
    Object::Destroy(mesh.get());
    Graphics::DrawMesh(mesh, Matrix4x4::identity(), material, 0);
    EXPECT_TRUE(Graphics::FrameDraws().empty());
    // The last strong pointer the test holds goes here, after which the count is one lower.
    mesh.reset();
    EXPECT_EQ(Mesh::LiveCount(), live - 1);
}

}  // namespace
