// The projected role shadow and its frame-rate check, the NPC close-up camera and the scene
// follow camera.
#include <gtest/gtest.h>

#include <cmath>

#include "core/scene/MathHelper.h"
#include "entities/npc/Npc.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/Projector.h"
#include "platform/engine/render/RenderTexture.h"
#include "support/VectorExpect.h"
#include "world/camera/CameraFixture.h"
#include "world/camera/GameCameraWidget.h"
#include "world/camera/NpcCameraWidget.h"
#include "world/camera/ShadowWidget.h"
#include "world/imageeffects/IE_Blur.h"
#include "world/imageeffects/ImageEffectComponents.h"

using engine::Vector3;

namespace {

// An NPC placed by hand: its own object is its body, its facing is its node's.
class HandNpc : public Npc {
public:
    // Reports the invalid position without moving the node, so the same NPC class covers both the
    // framed and the unframed case.
    Vector3 Position() const override { return invalid ? MathHelper::Invalid3 : transform()->position(); }
    Vector3 Forward() const override { return transform()->forward(); }
    engine::Transform* Transform() const override { return transform(); }
    // There is no role data behind this NPC, so the camera has to frame it from its position and
    // facing alone.
    std::shared_ptr<RoleData> Data() const override { return nullptr; }
    bool invalid = false;
};

// Holds the set-up shared by the shadow, NPC camera and follow camera tests. The first two leave
// static instances behind, which have to be cleared between tests.
class ShadowAndNpcCameraTest : public camtest::CameraTest {
protected:
    void SetUp() override {
        camtest::CameraTest::SetUp();
        RegisterImageEffectShaders();  // the blur's shaders, as the client's start-up does
    }
    void TearDown() override {
        ShadowWidget::Release();
        NpcCameraWidget::ReleaseRes();
        // The releases above finish destroying their objects during a frame, so one has to run
        // before the base fixture is torn down.
        Frames(1);
        camtest::CameraTest::TearDown();
    }
    ShadowWidget* MakeShadow(engine::Transform* target, Vector3 offset) {
        ShadowWidget* shadow = ShadowWidget::CreateShadow(target, offset, 0);
        Frames(1);  // started: child, Instance and the first shadow map
        return shadow;
    }
    // Frames of the given length (simulated real time moves on with them).
    void FramesOf(int n, double seconds) {
        for (int i = 0; i < n; ++i) {
            // Frames(1) adds its own 1/30 s, so only the difference is added here. For 1/20 s that
            // is 0.05 - 0.0333 = 0.0167 s.
            engine->clock().AdvanceSimulated(seconds - 1.0 / 30.0);
            Frames(1);
        }
    }
};

TEST_F(ShadowAndNpcCameraTest, ShadowFollowsItsTargetWithClipPlanesRoundTheLookPoint) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->transform()->SetPosition({4, 0, 2});
    ShadowWidget* shadow = MakeShadow(player->transform(), {0, 6, -8});  // 10 from the look point
    ASSERT_EQ(ShadowWidget::Instance(), shadow);
    EXPECT_EQ(shadow->gameObject()->name(), "Shadow");
    engine::Camera* camera = shadow->shadowCamera();
    engine::Projector* projector = shadow->shadowProjector();
    ASSERT_TRUE(camera && projector);
    EXPECT_EQ(shadow->ShadowCullingMask(), camtest::Mask(LayerHelper::MainRole()) | camtest::Mask(LayerHelper::Role()));
    EXPECT_EQ(shadow->UnanbleShadowCullingMask(), camtest::Mask(LayerHelper::CGRole()));
    // The projector names the layers it skips, so the inverse of the ground mask leaves the ground
    // as the one layer that receives the shadow.
    EXPECT_EQ(projector->ignoreLayers, ~camtest::Mask(LayerHelper::Ground()));
    EXPECT_TRUE(camera->orthographic && projector->orthographic);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_FALSE(camera->allowHDR || camera->allowMSAA || camera->useOcclusionCulling);

    // The camera stands at target plus offset, (4, 0, 2) + (0, 6, -8), and looks back along the
    // offset: (0, -6, 8) / 10.
    noxtest::ExpectNear(camera->transform()->position(), Vector3(4, 6, -6), 1e-4f);
    noxtest::ExpectNear(camera->transform()->forward(), Vector3(0, -0.6f, 0.8f), 1e-4f);
    // The clip planes lie one orthographic size either side of the look point: 10 - 6.3 = 3.7 and
    // 10 + 6.3 = 16.3. Changing the size or the offset length moves both.
    EXPECT_NEAR(camera->nearClipPlane, 3.7f, 1e-4f);
    EXPECT_NEAR(camera->farClipPlane, 16.3f, 1e-4f);
    EXPECT_NEAR(camera->orthographicSize, 6.3f, 1e-5f);
    // The projector starts at the look point's own depth, 10, and reaches 3 further, so ground
    // well above the target's feet gets no shadow.
    EXPECT_NEAR(projector->nearClipPlane, 10.0f, 1e-4f);
    EXPECT_NEAR(projector->farClipPlane, 13.0f, 1e-4f);
    // The shadow map: a square 16-bit depth texture, the camera's target and the projector's.
    const auto map = shadow->shadowMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->width(), 512);
    EXPECT_EQ(map->depth(), 16);
    EXPECT_EQ(map->format(), engine::RenderTextureFormat::Depth);
    EXPECT_TRUE(map->isPowerOfTwo);
    EXPECT_EQ(camera->targetTexture, map);
    EXPECT_EQ(shadow->projectorMaterial()->GetTexture("_ShadowTex"), map);
    EXPECT_FLOAT_EQ(shadow->projectorMaterial()->GetFloat("_Ismoblie"), 1.0f);  // the fixture runs as Android
    EXPECT_TRUE(projector->Covers({4, 0, 2}, LayerHelper::Ground()));
    EXPECT_FALSE(projector->Covers({4, 0, 2}, LayerHelper::Role()));

    // Aimed ahead of the target along its forward.
    shadow->TargetForward = 2;
    Frames(1);
    // The target faces +z, so the aim point is (4, 0, 4). From the camera at (4, 6, -6) that is
    // (0, -6, 10).
    noxtest::ExpectNear(camera->transform()->forward(), Vector3(0, -6, 10).normalized(), 1e-4f);

    // Without a target the pose stays.
    shadow->TargetForward = 0;
    // This frame brings the pose back to the unshifted aim before the target is dropped, since the
    // pose then stays as it was last set.
    Frames(1);
    shadow->SetTarget(nullptr, {0, 6, -8}, 0);
    player->transform()->SetPosition({50, 0, 50});
    Frames(3);
    noxtest::ExpectNear(camera->transform()->position(), Vector3(4, 6, -6), 1e-4f);
}

TEST_F(ShadowAndNpcCameraTest, DisablingGivesTheShadowMapBackAndTheNextFrameTakesAnother) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    ShadowWidget* shadow = MakeShadow(player->transform(), {-7, 10, -2});
    // Counted while the shadow holds its map, so inUse - 1 below means that the map was given back
    // and inUse that exactly one is held again.
    const int32_t inUse = engine::RenderTexture::temporaryInUse();
    ASSERT_NE(shadow->shadowMap(), nullptr);
    shadow->SetEnabled(false);
    EXPECT_EQ(shadow->shadowMap(), nullptr);
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), inUse - 1);
    // The camera must let go of the texture together with the widget, or it would go on drawing
    // into a map that has been returned to the pool.
    EXPECT_EQ(shadow->shadowCamera()->targetTexture, nullptr);
    shadow->SetEnabled(true);
    Frames(1);
    ASSERT_NE(shadow->shadowMap(), nullptr);
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), inUse);
    // Resizing swaps the map within the call: the old one goes back as the new one is taken, so
    // the count is unchanged and no frame is needed.
    shadow->ResetRenderTexture(256);
    EXPECT_EQ(shadow->shadowMap()->width(), 256);
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), inUse);

    // Enable switches the drawn layers; the projector keeps projecting.
    shadow->Enable(false);
    EXPECT_EQ(shadow->shadowCamera()->cullingMask, camtest::Mask(LayerHelper::CGRole()));
    shadow->Enable(true);
    EXPECT_EQ(shadow->ShadowCullingMask(), camtest::Mask(LayerHelper::MainRole()) | camtest::Mask(LayerHelper::Role()));

    ShadowWidget::Release();
    // Destruction is completed by a frame. The object and its map are looked for after it.
    Frames(1);
    EXPECT_EQ(ShadowWidget::Instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Shadow"), nullptr);
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), inUse - 1);
}

TEST_F(ShadowAndNpcCameraTest, FrameRateVerdictsSwitchTheShadowOnlyWhenTheyChange) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    ShadowWidget* shadow = MakeShadow(player->transform(), {-7, 10, -2});
    shadow->ResetRenderTexture(32);  // a small map: many frames are rendered below
    AutoQualityWidget* quality = AutoQualityWidget::Create();
    const int32_t on = camtest::Mask(LayerHelper::MainRole()) | camtest::Mask(LayerHelper::Role());
    const int32_t off = camtest::Mask(LayerHelper::CGRole());

    // The first check (after a second) says on; a cut-scene then switches the shadow off, and
    // the checks at 30 frames per second leave it off.
    Frames(40);
    EXPECT_NEAR(quality->currFPS, 30.0f, 1.5f);
    shadow->Enable(false);
    // 100 frames are 3.3 s, long enough for several further checks. If each check applied its
    // verdict again, the shadow would come back on in the middle of the cut-scene.
    Frames(100);
    EXPECT_EQ(shadow->shadowCamera()->cullingMask, off) << "the same verdict is not told again";
    // Put back on by hand, because the unchanged verdict will not do it. The slow frames below
    // then start from a visible shadow.
    shadow->Enable(true);

    // 45 frames of 0.05 s are 2.25 s, so at least one check measures nothing but slow frames.
    FramesOf(45, 1.0 / 20.0);  // exactly 20: stays on
    EXPECT_NEAR(quality->currFPS, 20.0f, 1e-3f);
    // The limit itself counts as good enough. A measurement rounded to just under 20 would switch
    // the shadow off, which is why this is checked besides the tolerance above.
    EXPECT_GE(quality->currFPS, 20.0f);
    EXPECT_EQ(shadow->shadowCamera()->cullingMask, on);
    FramesOf(45, 1.0 / 19.9);  // below: off at the next check
    EXPECT_LT(quality->currFPS, 20.0f);
    EXPECT_EQ(shadow->shadowCamera()->cullingMask, off);
    // 70 frames are 2.3 s. The first check may still include slow frames, but the next one sees 30
    // frames per second throughout.
    Frames(70);  // recovered: on again
    EXPECT_EQ(shadow->shadowCamera()->cullingMask, on);
}

TEST_F(ShadowAndNpcCameraTest, NpcCameraFramesTheNpcAndReleaseGivesTheViewBack) {
    PlayerCameraWidget* player = MakeCamera();
    engine::GameObject* shadowTarget = engine::GameObject::Create("Hero");
    ShadowWidget* shadow = MakeShadow(shadowTarget->transform(), {-7, 10, -2});
    // Shadow and player camera are both switched off first, so that Release can be seen to turn
    // them on again.
    shadow->Enable(false);
    player->SetEnable(false);

    engine::GameObject* camObject = engine::GameObject::Create("NpcCamera");
    // The camera component is added before the widget. The widget's instance, focus node and scene
    // camera are then there as soon as AddComponent returns, without a frame.
    camObject->AddComponent<engine::Camera>();
    NpcCameraWidget* npcCamera = camObject->AddComponent<NpcCameraWidget>();
    ASSERT_EQ(NpcCameraWidget::Instance(), npcCamera);
    ASSERT_NE(npcCamera->focus(), nullptr);
    EXPECT_EQ(npcCamera->focus()->name(), "npcTargetFocus");
    NpcSceneCameraWidget* scene = npcCamera->sceneCamera();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->gameObject()->name(), "NPCameraScene");
    // An empty mask keeps the scene camera from drawing any object until the NPC view is enabled.
    EXPECT_EQ(scene->camera()->cullingMask, 0);
    EXPECT_FLOAT_EQ(scene->camera()->depth, -3);
    ASSERT_NE(scene->blur(), nullptr);
    EXPECT_FALSE(scene->blur()->enabled());

    engine::GameObject* npcObject = engine::GameObject::Create("Npc");
    npcObject->transform()->SetPosition({10, 0, 5});
    npcObject->transform()->SetEulerAngles({0, 90, 0});  // facing +x
    HandNpc* npc = npcObject->AddComponent<HandNpc>();
    int done = 0;
    // Distance 3 along the NPC's facing and height 1.5 give (10, 0, 5) + (3, 0, 0) + (0, 1.5, 0) =
    // (13, 1.5, 5). The callback runs inside the call.
    npcCamera->moveTo(npc, [&] { ++done; }, 3, 1.5f);
    EXPECT_EQ(done, 1);
    // The NPC is moved to its own layer because the close-up camera draws that layer and nothing
    // else.
    EXPECT_EQ(npcObject->layer(), LayerHelper::Npc());
    noxtest::ExpectNear(camObject->transform()->position(), Vector3(13, 1.5f, 5), 1e-4f);
    // The aim is 1 above the NPC's position: (10, 1, 5) - (13, 1.5, 5) = (-3, -0.5, 0).
    noxtest::ExpectNear(camObject->transform()->forward(), Vector3(-3, -0.5f, 0).normalized(), 1e-4f);
    npcCamera->Enable(true);
    EXPECT_EQ(npcCamera->camera()->cullingMask, camtest::Mask(LayerHelper::Npc()));
    EXPECT_EQ(scene->camera()->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_TRUE(scene->blur()->enabled());

    // An NPC at the invalid position: not framed, but the dialogue goes on.
    engine::GameObject* lostObject = engine::GameObject::Create("Lost");
    HandNpc* lost = lostObject->AddComponent<HandNpc>();
    lost->invalid = true;
    npcCamera->moveTo(lost, [&] { ++done; }, 3, 1.5f);
    // A dialogue waiting for this callback would hang if the unframed case skipped it. The layer
    // still changes, while the camera keeps its last pose.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(lostObject->layer(), LayerHelper::Npc());
    noxtest::ExpectNear(camObject->transform()->position(), Vector3(13, 1.5f, 5), 1e-4f);

    // A null callback is accepted. This call also makes the first NPC the current one again, so it
    // is the one whose layer Release changes.
    npcCamera->moveTo(npc, nullptr, 3, 1.5f);
    npcCamera->Release([&] { ++done; });
    EXPECT_EQ(done, 3);
    // Release puts the NPC on the role layer, which is among the layers the shadow camera draws
    // once it is enabled again.
    EXPECT_EQ(npcObject->layer(), LayerHelper::Role());
    EXPECT_EQ(shadow->shadowCamera()->cullingMask,
              camtest::Mask(LayerHelper::MainRole()) | camtest::Mask(LayerHelper::Role()));
    EXPECT_TRUE(player->isEnabled());
    EXPECT_EQ(npcCamera->camera()->cullingMask, 0);
    EXPECT_FALSE(scene->blur()->enabled());

    // Release only ends the close-up and keeps the objects for the next one. ReleaseRes destroys
    // them.
    NpcCameraWidget::ReleaseRes();
    Frames(1);
    EXPECT_EQ(NpcCameraWidget::Instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("npcTargetFocus"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("NpcCamera"), nullptr);
}

TEST_F(ShadowAndNpcCameraTest, FollowCameraOffsetRisesHoldsAndSnapsBackWithOrWithoutATarget) {
    for (const bool withTarget : {true, false}) {
        SCOPED_TRACE(withTarget ? "with a target" : "without a target");
        engine::GameObject* object = engine::GameObject::Create("GameCamera");
        object->transform()->SetPosition({1, 1, 1});
        GameCameraWidget* follow = object->AddComponent<GameCameraWidget>();
        ASSERT_EQ(GameCameraWidget::Instance(), follow);
        engine::GameObject* target = engine::GameObject::Create("Target");
        // With a target the last argument places the camera at once, at target plus offset, so the
        // start can be checked before any frame.
        if (withTarget) follow->SetTargetObj(target->transform(), {30, 0, 0}, {0, 5, -5}, true);
        else follow->SetLookAt({0, 0, 0}, {30, 0, 0}, {0, 5, -5});
        const Vector3 start = object->transform()->position();
        if (withTarget) noxtest::ExpectNear(start, Vector3(0, 5, -5), 1e-5f);
        follow->SetLookAt({0, 0, 0}, {30, 0, 0}, {0, 5, -5});  // both offsets (0, 5, -5)
        // Adds 2 to the height over the first second, holds it until 3 s after the start, then
        // drops it in one step instead of easing back.
        follow->PlayChangeOffset({0, 2, 0}, 1, 3);
        Frames(15);
        EXPECT_NEAR(follow->curTargetOffset().y, 5 + 2 * 0.5f, 0.01f);
        Frames(30);  // 1.5 s
        EXPECT_NEAR(follow->curTargetOffset().y, 7, 1e-4f);
        // 15 + 30 + 44 = 89 frames are 2.97 s, the last frame before the limit. Two more make 3.03
        // s.
        Frames(44);  // 2.97 s
        EXPECT_NEAR(follow->curTargetOffset().y, 7, 1e-4f);
        Frames(2);  // past 3 s
        EXPECT_NEAR(follow->curTargetOffset().y, 5, 1e-4f);
        EXPECT_FLOAT_EQ(follow->keepTime(), 0);
        if (withTarget) {
            // The camera trails its target point (0, 5, -5) with the damped spring.
            target->transform()->SetPosition({10, 0, 0});
            Frames(1);
            // After one frame the camera must have moved but not arrived: 0 would mean that it
            // does not follow, 10 that it jumps.
            const float x = object->transform()->position().x;
            EXPECT_GT(x, 0.0f);
            EXPECT_LT(x, 10.0f);
            Frames(90);
            noxtest::ExpectNear(object->transform()->position(), Vector3(10, 5, -5), 1e-2f);
            follow->FaceTo({10, 0, 0}, {0, 5, -5}, {0, 0, 0});
            Frames(1);
            // From the settled place (10, 5, -5) to the faced point (10, 0, 0) the direction is
            // (0, -5, 5).
            noxtest::ExpectNear(object->transform()->forward(), Vector3(0, -5, 5).normalized(), 1e-3f);
            follow->ShaleAny(0.2f);
            Frames(1);
            // The shake strays at most half the value passed in, 0.2 / 2 = 0.1, measured from the
            // place the camera is meant to be at.
            EXPECT_LE(Vector3::Distance(object->transform()->position(), follow->lookAtTarget()), 0.1f + 1e-4f);
        } else {
            Frames(5);
            // Without a target the offset still runs through its rise and fall, but the camera
            // itself is not moved by it.
            noxtest::ExpectNear(object->transform()->position(), start, 1e-5f);
        }
        // Destroyed at once rather than at the end of a frame, so that the instance is already
        // cleared when it is checked and the second pass starts without the first pass's camera.
        engine::Object::DestroyImmediate(object);
        engine::Object::DestroyImmediate(target);
        EXPECT_EQ(GameCameraWidget::Instance(), nullptr);
    }
}

}  // namespace
