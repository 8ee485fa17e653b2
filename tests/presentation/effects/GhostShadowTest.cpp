// The afterimage trail on the simulated clock: snapshots while the owner moves, none while it
// stands, the reuse that stops baking after two seconds, a renderer destroyed mid-snapshot,
// an owner without skinned renderers and the snapshot materials per slot.
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "entities/EntityRole.h"
#include "presentation/effects/GhostShadow.h"

namespace noxtest {
namespace {

class GhostShadowTest : public EffectTest {
protected:
    // A body with `renderers` skinned renderers of two material slots each (the second slot
    // without a main texture, so it is not drawn) and its trail, initialised and on.
    GhostShadow* Body(int renderers = 1) {
        body = engine::GameObject::Create("body");
        for (int i = 0; i < renderers; ++i) {
            engine::GameObject* part = engine::GameObject::Create("skin" + std::to_string(i));
            part->transform()->SetParent(body->transform(), false);
            auto* r = part->AddComponent<engine::SkinnedMeshRenderer>();
            auto mesh = std::make_shared<engine::Mesh>("skin");
            mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
            mesh->SetSubMeshCount(2);
            mesh->SetTriangles({0, 1, 2}, 0);
            mesh->SetTriangles({1, 3, 2}, 1);
            r->SetSharedMesh(mesh);
            auto textured = std::make_shared<engine::Material>("tess/Character/Role");
            textured->SetTexture("_MainTex", texture);
            auto plain = std::make_shared<engine::Material>("tess/Character/Eyes");
            r->SetSharedMaterials({textured, plain});
            skins.push_back(r);
        }
        auto* ghost = body->AddComponent<GhostShadow>();
        ghost->Initilize();
        ghost->RefreshMeshRenderer();
        ghost->SetGhostShadowState(true);
        return ghost;
    }
    // Moves the body by one step and runs a frame.
    void Step(float dx = 0.2f) {
        body->transform()->SetPosition(body->transform()->position() + engine::Vector3(dx, 0, 0));
        Frames(1);
    }

    std::shared_ptr<engine::Object> texture = std::make_shared<engine::Texture2D>("body", 4, 4);
    engine::GameObject* body = nullptr;
    std::vector<engine::SkinnedMeshRenderer*> skins;
};

TEST_F(GhostShadowTest, OneSecondOfMovementAtThirtyFramesMakesAboutThirtySnapshots) {
    GhostShadow* ghost = Body();
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_NEAR(static_cast<int>(ghost->LiveCount()), 30, 1);
    // Every live snapshot is drawn this frame, only its textured slot, on Default, no shadows.
    const auto& draws = engine::Graphics::FrameDraws();
    EXPECT_EQ(draws.size(), ghost->LiveCount());
    for (const auto& d : draws) {
        EXPECT_EQ(d.submesh, 0);
        EXPECT_EQ(d.layer, 0);
        EXPECT_FALSE(d.castShadows);
        EXPECT_FALSE(d.receiveShadows);
        EXPECT_EQ(d.camera, nullptr);
    }
    // Older snapshots have faded more.
    const auto& items = ghost->LiveItems();
    EXPECT_LT(items.front()->_Alpha, items.back()->_Alpha);
    EXPECT_LE(items.back()->_Alpha, ghost->_InitialAlpha);
}

TEST_F(GhostShadowTest, AStandingOwnerDrawsNothingAndRetiresOldSnapshotsWhenItMovesAgain) {
    GhostShadow* ghost = Body();
    for (int i = 0; i < 10; ++i) Step();
    const size_t live = ghost->LiveCount();
    Frames(75);  // 2.5 s standing
    EXPECT_TRUE(engine::Graphics::FrameDraws().empty());
    EXPECT_EQ(ghost->LiveCount(), live);
    Step();
    EXPECT_EQ(ghost->LiveCount(), 1u);  // a new one (none was idle yet); the old ones went idle
    EXPECT_EQ(ghost->IdleCount(), live);
}

TEST_F(GhostShadowTest, AfterTwoSecondsNothingIsBakedAndTheMeshCountStaysFlat) {
    GhostShadow* ghost = Body(3);
    for (int i = 0; i < 75; ++i) Step();
    const int64_t bakes = engine::SkinnedMeshRenderer::BakeCount();
    const int64_t meshes = engine::Mesh::LiveCount();
    // A reused snapshot keeps the pose of its first bake: the body's mesh changes now.
    skins[0]->sharedMesh()->SetVertices({{5, 5, 5}, {6, 5, 5}, {5, 6, 5}, {6, 6, 5}});
    for (int i = 0; i < 90; ++i) Step();
    EXPECT_EQ(engine::SkinnedMeshRenderer::BakeCount(), bakes);
    EXPECT_EQ(engine::Mesh::LiveCount(), meshes);
    for (const auto& item : ghost->LiveItems()) EXPECT_EQ(item->_meshInfoList[0]._Mesh->vertices()[0].x, 0);
    // ... drawn at the matrices of their new snapshot.
    const engine::Vector3 at = ghost->LiveItems().back()->_meshInfoList[0]._Matrix.MultiplyPoint3x4({0, 0, 0});
    EXPECT_NEAR(at.x, body->transform()->position().x, 1e-3);
}

TEST_F(GhostShadowTest, ARendererDestroyedMidSnapshotLeaksNothingAndIsCollectedAgain) {
    GhostShadow* ghost = Body(2);
    int64_t before = engine::Mesh::LiveCount();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(engine::Mesh::LiveCount(), before + 10);
    engine::Object::DestroyImmediate(skins[1]);  // its own mesh goes with it
    --before;
    Step();
    // The new snapshot baked the first renderer, met the destroyed one and gave its mesh back;
    // the renderers were collected again that frame (the live snapshots with them).
    EXPECT_TRUE(ghost->IsInit());
    EXPECT_EQ(ghost->RendererCount(), 1u);
    EXPECT_EQ(ghost->LiveCount(), 0u);
    EXPECT_EQ(engine::Mesh::LiveCount(), before);
    Step();
    EXPECT_EQ(ghost->LiveCount(), 1u);
    ghost->Dispose();
    EXPECT_EQ(engine::Mesh::LiveCount(), before);
    EXPECT_FALSE(ghost->_OpenGhostShadow);
}

TEST_F(GhostShadowTest, AnOwnerWithoutSkinnedRenderersSwitchesItsTrailOff) {
    GhostShadow* ghost = Body(0);
    EXPECT_TRUE(ghost->_OpenGhostShadow);
    Frames(3);
    EXPECT_TRUE(ghost->_OpenGhostShadow);  // standing: nothing happens yet
    Step();
    EXPECT_FALSE(ghost->_OpenGhostShadow);
}

TEST_F(GhostShadowTest, ResetRenderersSilencesTheTrailUntilItIsRefreshed) {
    GhostShadow* ghost = Body();
    for (int i = 0; i < 5; ++i) Step();
    ghost->ResetRenderers();
    EXPECT_EQ(ghost->LiveCount() + ghost->IdleCount(), 0u);
    Step();
    EXPECT_TRUE(engine::Graphics::FrameDraws().empty());
    ghost->RefreshMeshRenderer();
    Step();
    EXPECT_EQ(engine::Graphics::FrameDraws().size(), 1u);
}

TEST_F(GhostShadowTest, EachSlotGetsTheMaterialItsPropertiesAskFor) {
    GhostShadow* ghost = Body();
    auto matcap = std::make_shared<engine::Material>("a");
    matcap->SetTexture("_MainTex", texture);
    matcap->SetFloat("_MatCap_A", 1);
    auto tinted = std::make_shared<engine::Material>("tess/Effects/Glow");
    tinted->SetTexture("_MainTex", texture);
    tinted->SetColor("_TintColor", {0.2f, 0.4f, 0.6f, 1});
    auto other = std::make_shared<engine::Material>("b");
    other->SetTexture("_MainTex", texture);
    skins[0]->SetSharedMaterials({matcap, tinted, other, nullptr});
    ghost->ResetRenderers();
    ghost->RefreshMeshRenderer();
    Step();
    const auto& mats = ghost->LiveItems().at(0)->_meshInfoList.at(0)._Materials;
    ASSERT_EQ(mats.size(), 4u);
    EXPECT_EQ(mats[0]->shaderName(), GhostShadow::kCutoutShader);
    EXPECT_EQ(mats[0]->mainTexture(), texture);
    EXPECT_EQ(mats[1]->shaderName(), "tess/Effects/Glow");
    EXPECT_NE(mats[1], tinted);
    const engine::Color tint = mats[1]->GetColor("_TintColor");
    EXPECT_FLOAT_EQ(tint.g, 0.4f);
    EXPECT_LT(tint.a, 0.81f);  // the snapshot's alpha, colour kept
    EXPECT_EQ(tinted->GetColor("_TintColor").a, 1);
    EXPECT_EQ(mats[2]->shaderName(), GhostShadow::kModeShader);
    EXPECT_EQ(mats[3], nullptr);
    // Slots 0 and 1 are sub-meshes of the mesh; slot 2 has none and is not drawn.
    EXPECT_EQ(engine::Graphics::FrameDraws().size(), 2u);
}

TEST_F(GhostShadowTest, ARoleCarriesItsTrailAndDisposesIt) {
    EntityRole* role = Spawn(7101);
    ASSERT_NE(role, nullptr);
    GhostShadow* ghost = role->Ghost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(role->gameObject()->GetComponent<GhostShadow>(), ghost);
    EXPECT_EQ(role->Ghost(), ghost);
    ghost->SetGhostShadowState(true);
    ghost->RefreshMeshRenderer();
    role->Dispose();
    EXPECT_FALSE(ghost->_OpenGhostShadow);
    EXPECT_FALSE(ghost->IsInit());
}

}  // namespace
}  // namespace noxtest
