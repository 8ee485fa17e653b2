// The story cut-scene camera: how it is made and set up, switching and replacing cameras,
// binding to roles and objects, fades, shakes, culling masks, removal and the clean-up order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CutSceneFixture.h"
#include "core/scene/LayerHelper.h"
#include "entities/EntityRole.h"
#include "platform/engine/math/Quaternion.h"
#include "resources/pools/PoolMgr.h"
#include "support/VectorExpect.h"
#include "world/camera/CameraFadeWidget.h"
#include "world/camera/CameraShakeWidget.h"
#include "world/cutscene/CGCameraHelper.h"

using engine::Vector3;

namespace {

// The tests switch between the fixture's main camera and the cut-scene camera that the pool
// manager makes on demand. Because some calls create that camera and others do not, the state is
// checked through a lookup that has no such side effect.
class CGCameraTest : public noxtest::CutSceneTest {
protected:
    // Looks the camera up without making one, so a test can assert that none exists; CGCamera()
    // would create it while checking.
    static engine::Camera* CG() { return StoryCGPoolMgr::ExistingCGCamera(); }
    // Turns a layer number into its mask bit, for example 3 into 8. A negative number gives 0, so
    // it adds nothing to the mask and avoids an undefined shift.
    static int32_t Bit(int32_t layer) { return layer >= 0 ? 1 << layer : 0; }
};

TEST_F(CGCameraTest, MadeFromTheTemplateAndSetUpWithTheFieldOfViewOfA16By9Screen) {
    struct Case {
        int32_t width, height;
        float fov, expected;
    };
    // The given field of view is scaled by (16/9) / aspect: at 2400x1080 the aspect is 2.222, so
    // 40 becomes 40 * 0.8 = 32, and on the square screen 45 becomes 45 * 1.778 = 80. At 16:9 it
    // stays as given.
    for (const Case& c : {Case{1920, 1080, 40, 40}, Case{2400, 1080, 40, 32}, Case{1080, 1080, 45, 80}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetResolution(c.width, c.height, true);
        // The screen size has to be set before the create call, which is where the field of view
        // is worked out.
        StoryCGPoolMgr::CGCameraCreate(1, 2, 3, 10, 200, 0, c.fov);
        ASSERT_NE(CG(), nullptr);
        EXPECT_NEAR(CG()->fieldOfView, c.expected, 1e-3);
    }
    engine::Camera* cg = CG();
    EXPECT_FALSE(cg->enabled());  // the demo's template: off until the cut-scene switches to it
    EXPECT_EQ(cg->gameObject()->name(), StoryCGPoolMgr::kCameraName);
    EXPECT_EQ(engine::GameObject::Find(StoryCGPoolMgr::kCameraName), cg->gameObject());
    noxtest::ExpectNear(cg->transform()->position(), Vector3{1, 2, 3});
    noxtest::ExpectNear(cg->transform()->eulerAngles(), Vector3{10, 200, 0}, 1e-3f);
    EXPECT_FALSE(cg->useOcclusionCulling);
    EXPECT_FALSE(cg->allowHDR);
    EXPECT_FALSE(cg->allowMSAA);
    EXPECT_FLOAT_EQ(cg->farClipPlane, 1500);
    EXPECT_FLOAT_EQ(cg->depth, -2);
    EXPECT_FLOAT_EQ(cg->backgroundColor.r, 0.75f);
    EXPECT_FLOAT_EQ(cg->backgroundColor.a, 0);
    EXPECT_EQ(cg->cullingMask, Bit(LayerHelper::BlockCameraMask()) | Bit(LayerHelper::SceneEffectMask()) |
                                   Bit(LayerHelper::CGRole()) | Bit(LayerHelper::Ground()) | Bit(LayerHelper::Default()));
    // Made once: a second create re-aims the same camera.
    StoryCGPoolMgr::CGCameraCreate(0, 0, 0, 0, 0, 0, 40);
    EXPECT_EQ(CG(), cg);
}

TEST_F(CGCameraTest, ReadingTheCameraMakesItFromTheMainCameraButGetCameraMakesNothing) {
    main->transform()->SetPosition({5, 6, 7});
    main->transform()->SetEulerAngles({-20, 90, 0});  // read back as 340
    // While no cut-scene camera exists, the main camera is the answer, and asking does not make
    // one.
    EXPECT_EQ(StoryCGPoolMgr::GetCamera(), main);
    EXPECT_EQ(CG(), nullptr);

    engine::Camera* cg = StoryCGPoolMgr::CGCamera();
    ASSERT_NE(cg, nullptr);
    noxtest::ExpectNear(cg->transform()->position(), Vector3{5, 6, 7});
    noxtest::ExpectNear(cg->transform()->eulerAngles(), Vector3{340, 90, 0}, 1e-3f);
    EXPECT_NEAR(cg->fieldOfView, 50, 1e-4);
    EXPECT_EQ(StoryCGPoolMgr::GetCamera(), main);  // made switched off
    // The enabled state decides which camera is returned, not mere existence: the same call
    // returned the main camera a moment ago.
    cg->SetEnabled(true);
    EXPECT_EQ(StoryCGPoolMgr::GetCamera(), cg);

    // Without a main camera nothing is made.
    StoryCGPoolMgr::CGCameraRemove();
    // The main camera's object is destroyed at the end of the frame, hence the frame before the
    // checks.
    engine::Object::Destroy(main->gameObject());
    Frames(1);
    EXPECT_EQ(StoryCGPoolMgr::CGCamera(), nullptr);
    EXPECT_EQ(StoryCGPoolMgr::GetCamera(), nullptr);
    // Three calls that would normally work on the cut-scene camera. With no main camera to make it
    // from, they have to return without creating one.
    StoryCGPoolMgr::CGCameraActive(true);
    CGCameraHelper::CameraCullingMask(false, true, {1});
    CGCameraHelper::Shake(1, 1, 1);
    EXPECT_EQ(CG(), nullptr);
}

TEST_F(CGCameraTest, ActiveSwitchesTheCamerasAndCopiesThePoseOnlyWhenItChangesState) {
    StoryCGPoolMgr::CGCameraCreate(1, 1, 1, 0, 0, 0, 40);
    // Moved after the cut-scene camera was made at (1, 1, 1), so a copied pose can be told from
    // the one it was created with.
    main->transform()->SetPosition({9, 9, 9});
    main->transform()->SetEulerAngles({0, 45, 0});
    // Already in that state: nothing changes, not even the main camera.
    main->SetEnabled(false);
    StoryCGPoolMgr::CGCameraActive(false);
    EXPECT_FALSE(main->enabled());

    StoryCGPoolMgr::CGCameraActive(true);
    EXPECT_TRUE(CG()->enabled());
    EXPECT_FALSE(main->enabled());
    noxtest::ExpectNear(CG()->transform()->position(), Vector3{9, 9, 9});
    EXPECT_NEAR(CG()->transform()->eulerAngles().y, 45, 1e-3);

    // The main camera is switched back on and moved to the origin. A repeated request for the
    // active state must neither switch it off nor copy the new pose, so the cut-scene camera stays
    // at (9, 9, 9).
    main->SetEnabled(true);
    main->transform()->SetPosition({0, 0, 0});
    StoryCGPoolMgr::CGCameraActive(true);
    EXPECT_TRUE(main->enabled());
    noxtest::ExpectNear(CG()->transform()->position(), Vector3{9, 9, 9});

    StoryCGPoolMgr::CGCameraActive(false);
    EXPECT_FALSE(CG()->enabled());
    EXPECT_TRUE(main->enabled());
}

TEST_F(CGCameraTest, ReplaceWithoutFadeSwapsAtOnceAndSwitchesTheShadow) {
    ShadowWidget* shadow = MakeShadow();
    ASSERT_NE(shadow, nullptr);
    StoryCGPoolMgr::CGCameraCreate(0, 0, 0, 0, 0, 0, 40);
    int done = 0;
    // The first flag names the target: false goes to the cut-scene camera, true back to the main
    // one. The second asks for a fade. Without it the completion runs before the call returns.
    CGCameraHelper::CameraReplace(false, false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(CG()->enabled());
    EXPECT_FALSE(main->enabled());
    // The shadow follows the camera in use: off with the cut-scene camera, on again with the main
    // one.
    EXPECT_FALSE(ShadowOn(shadow));

    CGCameraHelper::CameraReplace(true, false, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(CG()->enabled());
    EXPECT_TRUE(main->enabled());
    EXPECT_TRUE(ShadowOn(shadow));
    CGCameraHelper::CameraReplace(true, false, nullptr);  // no completion: skipped

    // A camera missing: complete at once, nothing else.
    StoryCGPoolMgr::CGCameraRemove();
    engine::Object::Destroy(main->gameObject());
    Frames(1);
    // A fade is requested here, yet with no cameras there is nothing to run it on, so the
    // completion comes within the call.
    CGCameraHelper::CameraReplace(false, true, [&] { ++done; });
    EXPECT_EQ(done, 3);
}

TEST_F(CGCameraTest, ReplaceWithFadeFadesOutSwapsFadesInThenCompletesOnceLeavingTheShadow) {
    ShadowWidget* shadow = MakeShadow();
    ASSERT_NE(shadow, nullptr);
    StoryCGPoolMgr::CGCameraCreate(0, 0, 0, 0, 0, 0, 40);
    // The state of a running cut-scene is set up by hand. The shadow is switched off so that the
    // last check can show the faded way back does not turn it on, unlike the immediate swap.
    CG()->SetEnabled(true);
    main->SetEnabled(false);
    shadow->Enable(false);
    int done = 0;
    CGCameraHelper::CameraReplace(true, true, [&] { ++done; });
    // The fade-out sits on the camera being left, which has to stay enabled until the picture has
    // faded.
    auto* leftFade = CG()->GetComponent<CameraFadeWidget>();
    ASSERT_NE(leftFade, nullptr);
    EXPECT_FLOAT_EQ(leftFade->fadeRange(), 1);  // a fade-out runs from 1 to 0
    EXPECT_TRUE(CG()->enabled());
    Frames(36);  // 1.2 s: the fade-out has ended, the fade-in runs
    EXPECT_FALSE(CG()->enabled());
    EXPECT_TRUE(main->enabled());
    EXPECT_EQ(done, 0);
    // 72 frames, or 2.4 s, have now passed, enough for both fades. The 60 that follow would expose
    // a second completion.
    Frames(36);
    EXPECT_EQ(done, 1);
    Frames(60);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ShadowOn(shadow));
}

TEST_F(CGCameraTest, CullingMaskSetsAndClearsBitsModulo32AndRefusesNegativeLayers) {
    StoryCGPoolMgr::CGCameraCreate(0, 0, 0, 0, 0, 0, 40);
    CG()->cullingMask = 0;
    // 35 modulo 32 is 3, so bits 3 and 1 are set: 8 + 2 = 0b1010.
    CGCameraHelper::CameraCullingMask(false, true, {35, 1});
    EXPECT_EQ(CG()->cullingMask, 0b1010);
    // Clearing bit 3 leaves 0b0010; bit 31 was not set to begin with. The negative layer is
    // reported in the log and does not undo the rest of the call.
    CGCameraHelper::CameraCullingMask(false, false, {3, -1, 31});
    EXPECT_EQ(CG()->cullingMask, 0b0010);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "layer -1"));

    main->cullingMask = ~0;
    // Starting from all bits set, clearing the highest and the lowest leaves 0x7ffffffe. The first
    // argument selects the main camera, so the cut-scene camera's mask stays as it was.
    CGCameraHelper::CameraCullingMask(true, false, {31, 0});
    EXPECT_EQ(main->cullingMask, 0x7ffffffe);
    EXPECT_EQ(CG()->cullingMask, 0b0010);
}

TEST_F(CGCameraTest, SetCameraBindsToTheRolesCameraChildOrItsObjectOrDetaches) {
    EntityRole* plain = Spawn(31);
    EntityRole* rigged = Spawn(32);
    ASSERT_TRUE(plain && rigged);
    // The two roles stand apart, away from the origin, so a position taken relative to the wrong
    // parent would show.
    plain->SetPosition({10, 0, 0});
    rigged->SetPosition({-10, 0, 0});
    engine::GameObject* mount = engine::GameObject::Create("camera");
    // Passing false keeps the local pose instead of the world pose while the parent is set.
    mount->transform()->SetParent(rigged->Prefab()->transform(), false);
    mount->transform()->SetLocalPosition({0, 2, -3});

    // No child named "camera": under the role's object at the requested world pose.
    CGCameraHelper::SetCamera(1, 2, 3, 0, 90, 0, 40, 31, false);
    engine::Transform* node = CG()->transform();
    EXPECT_EQ(node->parent(), plain->transform());
    // The role stands at x 10, so a world position of (1, 2, 3) means the camera was placed in
    // world space and did not take the numbers as an offset from its parent.
    noxtest::ExpectNear(node->position(), Vector3{1, 2, 3});
    EXPECT_NEAR(node->eulerAngles().y, 90, 1e-3);

    // A "camera" child: at its origin.
    CGCameraHelper::SetCamera(0, 0, 0, 0, 0, 0, 40, 32, true);
    EXPECT_EQ(node->parent(), mount->transform());
    noxtest::ExpectNear(node->position(), mount->transform()->position());
    noxtest::ExpectNear(node->localPosition(), Vector3{0, 0, 0});
    ASSERT_NE(CG()->GetComponent<CameraFadeWidget>(), nullptr);
    EXPECT_TRUE(CG()->GetComponent<CameraFadeWidget>()->isFading());

    // An unknown role leaves the parent; id 0 detaches at the world pose.
    CGCameraHelper::SetCamera(4, 4, 4, 0, 0, 0, 40, 999, false);
    EXPECT_EQ(node->parent(), mount->transform());
    CGCameraHelper::SetCamera(5, 5, 5, 0, 0, 0, 40, 0, false);
    EXPECT_EQ(node->parent(), nullptr);
    noxtest::ExpectNear(node->position(), Vector3{5, 5, 5});
}

TEST_F(CGCameraTest, GameObjectBindReparentsWithoutKeepingTheWorldPose) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->transform()->SetPosition({100, 0, 0});
    engine::GameObject* prop = engine::GameObject::Create("prop");
    // The pose is local to the new parent: x is 100 + 1 = 101, while y and z stay 2 and 3.
    CGCameraHelper::SetGameObjectBind("prop", "holder", 1, 2, 3, 0, 90, 0);
    EXPECT_EQ(prop->transform()->parent(), holder->transform());
    noxtest::ExpectNear(prop->transform()->position(), Vector3{101, 2, 3});
    EXPECT_NEAR(prop->transform()->localEulerAngles().y, 90, 1e-3);
    // A missing bind object: a root object at the local pose.
    CGCameraHelper::SetGameObjectBind("holder/prop", "nobody", 7, 0, 0, 0, 0, 0);
    EXPECT_EQ(prop->transform()->parent(), nullptr);
    noxtest::ExpectNear(prop->transform()->position(), Vector3{7, 0, 0});
    CGCameraHelper::SetGameObjectBind("", "holder", 0, 0, 0, 0, 0, 0);
    // An object that cannot be found must not disturb anything: the prop remains a root object.
    CGCameraHelper::SetGameObjectBind("nobody", "holder", 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(prop->transform()->parent(), nullptr);
}

TEST_F(CGCameraTest, FadesAndShakesOnTheCutSceneCameraAndTheirRemoval) {
    int done = 0;
    // Mode 1 fades in and mode 2, further down, fades out.
    CGCameraHelper::PlayCameraFade(1, 0.5f, [&] { ++done; });
    ASSERT_NE(CG(), nullptr);  // made from the main camera
    auto* fade = CG()->GetComponent<CameraFadeWidget>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->fadeRange(), 0);  // a fade-in runs from 0 to 1
    // Twenty frames are about 0.67 s, past the end of the half-second fade.
    Frames(20);
    EXPECT_EQ(done, 1);
    CGCameraHelper::PlayCameraFade(2, 0.5f, nullptr);
    // Looked up again, because the widget of the finished fade may not be the one that runs the
    // new fade.
    fade = CG()->GetComponent<CameraFadeWidget>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->fadeRange(), 1);

    // The cut-scene camera's widget goes first; then the main camera's.
    auto* mainFade = main->gameObject()->AddComponent<CameraFadeWidget>();
    CGCameraHelper::DestoryCameraFadeWidget();
    EXPECT_TRUE(fade->IsDestroyed());
    EXPECT_FALSE(mainFade->IsDestroyed());
    // The frame lets the destroyed widget leave the cut-scene camera, so the second call finds
    // none there and goes on to the main camera.
    Frames(1);
    CGCameraHelper::DestoryCameraFadeWidget();
    EXPECT_TRUE(mainFade->IsDestroyed());

    CGCameraHelper::Shake(0.5f, 0.3f, 0.05f);
    auto* shake = CG()->GetComponent<CameraShakeWidget>();
    ASSERT_NE(shake, nullptr);
    EXPECT_TRUE(shake->isShaking());
    CGCameraHelper::DelShake();
    // The shake's widget counts as destroyed as soon as the call returns, without a frame passing.
    EXPECT_TRUE(shake->IsDestroyed());
}

TEST_F(CGCameraTest, RemoveDestroysTheCameraEnablesTheMainCameraAndTheShadowAndANewOneIsMadeNext) {
    ShadowWidget* shadow = MakeShadow();
    ASSERT_NE(shadow, nullptr);
    StoryCGPoolMgr::CGCameraRemove();  // none yet: nothing
    EXPECT_TRUE(ShadowOn(shadow));

    engine::Camera* first = StoryCGPoolMgr::CGCamera();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(ShadowOn(shadow));  // made: the shadow goes off
    // Switched off by hand, so that finding it enabled afterwards is the work of the removal.
    main->SetEnabled(false);
    engine::Ref<engine::GameObject> object = first->gameObject();
    StoryCGPoolMgr::CGCameraRemove();
    // The manager forgets the camera at once, although its object is gone only after the next
    // frame. Code that asks in between must not get the dying camera back.
    EXPECT_EQ(CG(), nullptr);
    EXPECT_TRUE(main->enabled());
    EXPECT_TRUE(ShadowOn(shadow));
    Frames(1);
    EXPECT_FALSE(object);
    EXPECT_NE(StoryCGPoolMgr::CGCamera(), nullptr);
}

TEST_F(CGCameraTest, CleanAllRunsItsStepsInOrderWithAndWithoutTheShadowHook) {
    // Both passes must end in the same state, so the clean-up may not depend on a hook being set.
    // The first pass also has to leave the tables empty for the second to start from.
    for (bool withHook : {true, false}) {
        SCOPED_TRACE(withHook);
        StoryCGPoolMgr::CGCameraCreate(0, 0, 0, 0, 0, 0, 40);
        // Five seconds is far longer than the test takes to reach the clean-up, so the fade is
        // still there to be removed.
        CGCameraHelper::PlayCameraFade(1, 5, nullptr);
        engine::Ref<engine::GameObject> camera = CG()->gameObject();
        engine::Ref<CameraFadeWidget> fade = CG()->GetComponent<CameraFadeWidget>();
        ASSERT_TRUE(CGPreloadHelper::LoadCameraPath(1));
        engine::Ref<engine::GameObject> path = PathObject(1);
        int preloaded = 0;
        CGPreloadHelper::Instance()->PreloadRes(std::vector<std::string>{"Prefabs/CG/Tree"}, std::nullopt,
                                                [&] { ++preloaded; });
        // The preloaded resource arrives over frames, unlike the camera path above, which is ready
        // when its call returns.
        ASSERT_TRUE(RunFramesUntil([&] { return preloaded == 1; }));
        engine::Ref<engine::GameObject> tree = Pool().PreObj.at("Prefabs/CG/Tree");
        ASSERT_TRUE(tree);
        main->SetEnabled(false);

        std::vector<std::string> seen;
        // The hook is called in the middle of the clean-up and probes the state at that moment. It
        // captures this pass's locals by reference, so it must not run once the pass is over; the
        // second pass replaces it with an empty function before cleaning up.
        StoryCGPoolMgr::SetShadowHook(withHook ? std::function<void()>([&] {
            // What the steps before it did, and what the steps after it have not done yet.
            if (!fade.IsLive()) seen.push_back("fade gone");
            // Two things are checked together: the object is on its way out and the manager no
            // longer hands the camera out.
            if (!camera.IsLive() && !StoryCGPoolMgr::ExistingCGCamera()) seen.push_back("camera gone");
            // The entry still being listed shows that the path objects are destroyed before the
            // table is emptied.
            if (!path.IsLive() && Pool().CPS.count(1)) seen.push_back("paths destroyed, still listed");
            if (main->enabled()) seen.push_back("main camera on");
            // The preloaded object is still alive and still in the table, so releasing it has to
            // come after the hook.
            if (Pool().PreObj.size() == 1 && tree.IsLive()) seen.push_back("preloaded still held");
        })
                                                        : std::function<void()>());
        StoryCGPoolMgr::CleanAll();
        // The texts are pushed in the fixed order of the checks above, so a step that ran too late
        // or too early shows as a missing entry, not as a changed order.
        if (withHook)
            EXPECT_EQ(seen, (std::vector<std::string>{"fade gone", "camera gone", "paths destroyed, still listed",
                                                      "main camera on", "preloaded still held"}));
        EXPECT_TRUE(main->enabled());
        EXPECT_TRUE(Pool().CPS.empty());
        // The table is empty as soon as the clean-up returns, while the objects themselves are
        // given some frames to disappear.
        EXPECT_TRUE(Pool().PreObj.empty());
        Frames(15);  // given back to a pool that keeps nothing: destroyed after its delay
        EXPECT_FALSE(tree);
        EXPECT_FALSE(camera);
        EXPECT_FALSE(path);
    }
}

}  // namespace
