// Rain splashes: one mesh of quads shared by every child's mesh filter, its layout, and the
// same mesh again from the same seed.
#include <gtest/gtest.h>

#include "platform/engine/math/Random.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"
#include "world/imageeffects/RainsplashManager.h"

using engine::Vector2;
using engine::Vector3;

namespace {

class RainsplashManagerTest : public noxtest::EngineTest {};

// With the default particle count the mesh has 700 quads of 4 vertices and 6 indices, hence 2800
// and 4200.
TEST_F(RainsplashManagerTest, OneMeshOf700QuadsIsSharedByEveryChild) {
    engine::GameObject* rain = engine::GameObject::Create("rain");
    std::vector<engine::MeshFilter*> filters;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* child = engine::GameObject::Create("splash" + std::to_string(i));
        child->transform()->SetParent(rain->transform());
        filters.push_back(child->AddComponent<engine::MeshFilter>());
    }
    engine::GameObject::Create("plain")->transform()->SetParent(rain->transform());  // no filter: left alone
    auto* manager = rain->AddComponent<RainsplashManager>();
    Frames(1);
    const std::shared_ptr<engine::Mesh> mesh = filters[0]->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    for (auto* f : filters) EXPECT_EQ(f->sharedMesh(), mesh);
    ASSERT_EQ(mesh->vertexCount(), 2800u);
    ASSERT_EQ(mesh->triangles().size(), 4200u);
    ASSERT_EQ(mesh->normals().size(), 2800u);
    ASSERT_EQ(mesh->uv2().size(), 2800u);
    const auto& v = mesh->vertices();
    // The first quad's edges give the directions that the sampled quads must share.
    const Vector3 r = (v[1] - v[0]).normalized(), u = (v[2] - v[1]).normalized();
    // Steps of 97 sample eight quads, from 0 to 679. Quad 97, for example, starts at vertex 388
    // and at index 582.
    for (size_t q = 0; q < 700; q += 97) {
        const size_t i = 4 * q;
        EXPECT_EQ(mesh->triangles()[6 * q], static_cast<int32_t>(i));
        EXPECT_EQ(mesh->triangles()[6 * q + 4], static_cast<int32_t>(i + 2));
        EXPECT_EQ(mesh->triangles()[6 * q + 5], static_cast<int32_t>(i + 3));
        EXPECT_EQ(mesh->uv()[i + 2], Vector2(1, 1));
        // The second uv set is compared between a quad's first and last corner, which must carry
        // the same value.
        EXPECT_EQ(mesh->uv2()[i], mesh->uv2()[i + 3]);
        EXPECT_EQ(mesh->normals()[i + 1], Vector3::forward());
        // Every quad is 2w wide along R and 2w tall along U, with w in [0.4, 0.5].
        const float width = (v[i + 1] - v[i]).magnitude();
        EXPECT_GE(width, 0.8f - 1e-4f);
        EXPECT_LE(width, 1.0f + 1e-4f);
        noxtest::ExpectNear((v[i + 1] - v[i]).normalized(), r, 1e-4f);
        noxtest::ExpectNear((v[i + 2] - v[i + 1]).normalized(), u, 1e-4f);
        EXPECT_NEAR((v[i + 3] - v[i]).magnitude(), width, 1e-4f);
        // This is the middle of the quad's first edge, not of its area: that point lies at height
        // 0, within 20 units of the origin on x and z.
        const Vector3 centre = (v[i] + v[i + 1]) * 0.5f;
        EXPECT_LE(std::abs(centre.x), 20.0f);
        EXPECT_LE(std::abs(centre.z), 20.0f);
        EXPECT_EQ(centre.y, 0.0f);
    }
    EXPECT_NEAR(Vector3::Dot(r, u), 0, 1e-4f);

    engine::Random::InitState(42);
    const auto first = manager->createMesh();
    // Building a mesh draws from the shared random generator and moves it on, so the seed has to
    // be set again before the second build for the two to match.
    engine::Random::InitState(42);
    const auto again = manager->createMesh();
    EXPECT_EQ(first->vertices(), again->vertices());
    EXPECT_EQ(first->uv2(), again->uv2());
    // The mesh built at startup came from another random state, so equal vertices here would mean
    // the seed has no effect.
    EXPECT_NE(first->vertices(), mesh->vertices());
}

// A count of -3 is clamped to 0 and still yields a mesh, one without vertices. The warning quotes
// the value as it was before clamping. createMesh is called directly, so no frame is needed.
TEST_F(RainsplashManagerTest, AParticleCountOutsideItsRangeIsLoggedAndClamped) {
    auto* manager = engine::GameObject::Create("rain")->AddComponent<RainsplashManager>();
    manager->numberOfParticles = -3;
    EXPECT_EQ(manager->createMesh()->vertexCount(), 0u);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "numberOfParticles -3"));
}

}  // namespace
