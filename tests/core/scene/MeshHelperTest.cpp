#include <gtest/gtest.h>

#include <cmath>

#include "core/scene/MeshHelper.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// The tests that build objects in a scene.
class MeshHelperSceneTest : public noxtest::EngineTest {};
}  // namespace

TEST(MeshHelperTest, SectorMeshFanAndUvs) {
    const float r = 3;
    auto m = MeshHelper::DrawSectorMesh(90, r);
    ASSERT_EQ(m->vertexCount(), 92u);
    EXPECT_EQ(m->triangles().size(), 90u * 3);
    const float s = r * std::sin(45 * engine::Mathf::Deg2Rad), c = r * std::cos(45 * engine::Mathf::Deg2Rad);
    Vector3 first = m->vertices()[1], last = m->vertices()[91];
    EXPECT_NEAR(first.x, -s, 1e-4f * r);
    EXPECT_NEAR(first.z, c, 1e-4f * r);
    EXPECT_NEAR(last.x, s, 1e-4f * r);
    EXPECT_NEAR(last.z, c, 1e-4f * r);
    EXPECT_EQ(m->vertices()[0], Vector3::zero());
    const auto& uv = m->uv();
    EXPECT_EQ(uv[0], Vector2(0, 1));
    EXPECT_EQ(uv[1], Vector2(1, 1));
    EXPECT_EQ(uv[91], Vector2(0, 0));
    EXPECT_EQ(uv[2], Vector2(1, 1));          // l = 0: top of the right edge
    EXPECT_EQ(uv[2 + 44], Vector2(1, 0));     // l = f = 44: the corner
    EXPECT_EQ(m->triangles()[3 * 89 + 2], 91);
    for (const Vector2& u : uv) EXPECT_FALSE(std::isnan(u.x) || std::isnan(u.y));

    auto tiny = MeshHelper::DrawSectorMesh(2, 1);
    for (const Vector2& u : tiny->uv()) EXPECT_FALSE(std::isnan(u.x));
    EXPECT_EQ(MeshHelper::DrawSectorMesh(-5, 1)->vertexCount(), 0u);
}

TEST(MeshHelperTest, RectMeshAndYAxisMatrix) {
    auto m = MeshHelper::DrawRectMesh(2, 4);
    ASSERT_EQ(m->vertexCount(), 4u);
    EXPECT_EQ(m->vertices()[2], Vector3(1, 0, 4));
    EXPECT_EQ(m->triangles(), (std::vector<int32_t>{0, 2, 1, 3, 2, 0}));
    EXPECT_EQ(m->uv()[3], Vector2(0, 1));
    engine::Matrix4x4 y = MeshHelper::GetYAxisMatrix(90);
    EXPECT_EQ(y(3, 3), 0.0f);
    Vector3 turned = y.MultiplyVector({1, 0, 0});
    EXPECT_NEAR(turned.z, -1, 1e-6f);
}

TEST_F(MeshHelperSceneTest, DrawSectorBuildsObjectWithMeshAndMaterial) {
    engine::GameObject* go = MeshHelper::DrawSector(60, 2);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "sector");
    EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 62u);
    EXPECT_EQ(go->GetComponent<engine::MeshRenderer>()->sharedMaterial()->shaderName(), "Diffuse");
    engine::GameObject* rect = MeshHelper::DrawRect(1, 1, "Custom/Warn");
    EXPECT_EQ(rect->name(), "sector");
    EXPECT_EQ(rect->GetComponent<engine::MeshRenderer>()->sharedMaterial()->shaderName(), "Custom/Warn");
}
