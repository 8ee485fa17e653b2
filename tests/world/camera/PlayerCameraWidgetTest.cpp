// The player camera: distances for the screen, the follow step, the placement in front of
// walls, modes, culling and the bridge the layers below reach it through.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/physics/BoxCollider.h"
#include "presentation/camera/IPlayerCamera.h"
#include "support/VectorExpect.h"
#include "world/camera/CameraFixture.h"
#include "world/camera/PlayerCameraBridge.h"

using engine::Vector3;

namespace {

// Drives a real player camera against a hand-moved target and checks the numbers it produces after
// whole frames of 1/30 s. Each test makes the camera through the fixture, points it at a target
// where one is needed, changes one input, runs frames and reads the transforms back. The focal
// point follows the target first and the camera is then placed round that focal point, so the two
// are checked separately. Calls that act at once, such as mode and culling changes, are checked
// without running a frame. The camera is also a single shared instance, which the bridge test
// creates, reaches and releases.
class PlayerCameraWidgetTest : public camtest::CameraTest {};

TEST_F(PlayerCameraWidgetTest, DistancesFollowTheScreenRatioFromTheStartValues) {
    engine::Screen::SetResolution(2400, 1080, true);
    PlayerCameraWidget* camera = MakeCamera();
    EXPECT_NEAR(camera->minDistance, 2.4f, 1e-4f);
    EXPECT_NEAR(camera->distance, 4.8f, 1e-4f);
    EXPECT_NEAR(camera->maxDistance, 8.0f, 1e-4f);
    // setDistance takes an unscaled value: 6 x 0.8 = 4.8 at this resolution, so passing in a
    // distance that is already scaled would shrink it twice.
    camera->setDistance(6);
    EXPECT_NEAR(camera->distance, 4.8f, 1e-4f);
    // Written straight to the field to spoil the current value. Scaling from it would give 7 x 0.8
    // = 5.6, and scaling the minimum again would give 2.4 x 0.8 = 1.92.
    camera->distance = 7;
    camera->initilize();  // scales the first distances again, not the scaled ones
    EXPECT_NEAR(camera->minDistance, 2.4f, 1e-4f);
    EXPECT_NEAR(camera->distance, 4.8f, 1e-4f);
    EXPECT_NEAR(camera->maxDistance, 8.0f, 1e-4f);
    EXPECT_EQ(PlayerCameraWidget::Instance(), camera);
}

TEST_F(PlayerCameraWidgetTest, CameraSitsAtTheWallAndEasesBackWhenItIsGone) {
    PlayerCameraWidget* camera = MakeCamera();
    camera->smoothOffset = false;
    camtest::FakeTarget target;
    camera->Angle = {0, 0};  // looking along +z: the wanted place is 6 behind, at z = -6
    camera->LookAtTargetImm(&target);
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->SetLayer(LayerHelper::BlockCameraMask());
    wall->transform()->SetPosition({0, 0, -3});
    // The wall is centred at z = -3 and 0.2 thick, so its face towards the focal point is at -3 +
    // 0.1 = -2.9. That is where the camera must stop.
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 0.2f});
    Frames(1);
    const Vector3 focal = camera->focalPointNode()->position();
    noxtest::ExpectNear(focal, Vector3(0, 1, 0), 1e-4f);
    noxtest::ExpectNear(camera->getTransform()->position(), Vector3(0, 1.5f, -2.9f), 1e-3f);
    // The view direction runs from the camera to the focal point: (0, 1, 0) - (0, 1.5, -2.9) = (0,
    // -0.5, 2.9), divided by its length.
    noxtest::ExpectNear(camera->getTransform()->forward(), Vector3(0, -0.5f / std::sqrt(0.25f + 2.9f * 2.9f), 2.9f / std::sqrt(0.25f + 2.9f * 2.9f)), 1e-3f);
    wall->SetActive(false);
    Frames(1);
    // d = 2.9 + (6 - 2.9) x clamp01(dt x zoomSmoothing 5) = 2.9 + 3.1 / 6.
    EXPECT_NEAR(-camera->getTransform()->position().z, 2.9f + 3.1f / 6.0f, 1e-3f);
    // Each frame closes a sixth of the remaining gap, so after 61 frames about 3.1 x (5/6)^61 =
    // 0.00005 is left, well inside the tolerance.
    Frames(60);
    EXPECT_NEAR(-camera->getTransform()->position().z, 6.0f, 1e-2f);
}

TEST_F(PlayerCameraWidgetTest, WithoutTargetCameraAndFocalPointStayStill) {
    PlayerCameraWidget* camera = MakeCamera();
    camera->getTransform()->SetPosition({1, 2, 3});
    Frames(5);
    noxtest::ExpectNear(camera->getTransform()->position(), Vector3(1, 2, 3), 1e-6f);
    // The focal point node is made when a target is first looked at, so code that runs before that
    // has to expect null.
    EXPECT_EQ(camera->focalPointNode(), nullptr);

    camtest::FakeTarget target;
    camera->LookAtTargetImm(&target);
    Frames(3);
    camera->RemoveLookAt();
    // Both places are copied before the target moves. RemoveLookAt keeps the focal node, so its
    // position can still be read afterwards.
    const Vector3 cameraAt = camera->getTransform()->position();
    const Vector3 focalAt = camera->focalPointNode()->position();
    target.position = {5, 0, 5};
    Frames(5);
    noxtest::ExpectNear(camera->getTransform()->position(), cameraAt, 1e-6f);
    noxtest::ExpectNear(camera->focalPointNode()->position(), focalAt, 1e-6f);
}

TEST_F(PlayerCameraWidgetTest, FollowTypesAndADisposedTarget) {
    PlayerCameraWidget* camera = MakeCamera();
    camera->smoothOffset = false;
    camtest::FakeTarget target;
    camera->LookAtTargetImm(&target);
    camera->ChangeFollowType(FollowType::Fixed);
    target.position = {3, 0, 0};
    Frames(1);
    // Fixed covers the whole way in one frame. The focal point sits 1 above the target, hence (3,
    // 1, 0).
    noxtest::ExpectNear(camera->focalPointNode()->position(), Vector3(3, 1, 0), 1e-5f);
    camera->ChangeFollowType(FollowType::Smooth);
    target.position = {6, 0, 0};
    Frames(1);
    // Smooth: a step of clamp01(4 x dt) of the way.
    EXPECT_NEAR(camera->focalPointNode()->position().x, 3.0f + 3.0f * 4.0f / 30.0f, 1e-4f);
    // A disposed target differs from a removed one: the focal point stops following, but the
    // camera is still placed round it and answers angle changes.
    target.disposed = true;
    const Vector3 focalAt = camera->focalPointNode()->position();
    const Vector3 cameraAt = camera->getTransform()->position();
    camera->UpdateAngle(90, 10);
    Frames(3);
    noxtest::ExpectNear(camera->focalPointNode()->position(), focalAt, 1e-6f);
    EXPECT_GT((camera->getTransform()->position() - cameraAt).magnitude(), 0.01f) << "the placement keeps orbiting";
}

TEST_F(PlayerCameraWidgetTest, ChangeModeToTheActiveTypeRunsExecuteWithoutOnExit) {
    PlayerCameraWidget* camera = MakeCamera();
    camtest::FakeTarget target;
    camera->LookAtTargetImm(&target);
    camera->ChangeMode(CameraHandlerType::Fall);
    // Fall's onExit would snap the camera behind the focal point; its Execute resets the angle.
    camera->getTransform()->SetPosition({20, 20, 20});
    camera->Angle = {33, 44};
    // No frame runs between here and the next two checks, so whatever changes comes from
    // ChangeMode itself. The reset angle shows that Execute ran, and the untouched position shows
    // that onExit did not.
    camera->ChangeMode(CameraHandlerType::Fall);
    EXPECT_EQ(camera->Angle, camera->originLookAtRotation);
    noxtest::ExpectNear(camera->getTransform()->position(), Vector3(20, 20, 20), 1e-6f);
    camera->ChangeMode(CameraHandlerType::Free);  // a real change: Fall's onExit snaps
    // From (20, 20, 20) the focal point near the origin is about 34 away, so a distance below 10
    // can only come from the snap.
    EXPECT_LT((camera->getTransform()->position() - camera->focalPointNode()->position()).magnitude(), 10.0f);
    EXPECT_EQ(camera->GetHandlerType(), CameraHandlerType::Free);
}

TEST_F(PlayerCameraWidgetTest, ModeOutsideOneToFiveIsRefused) {
    PlayerCameraWidget* camera = MakeCamera();
    camera->ChangeMode(CameraHandlerType::Sky);
    // Entering a mode may rewrite the angle, so it is read after Sky is active. A refused mode
    // must leave both the angle and the active mode alone.
    const engine::Vector2 angle = camera->Angle;
    camera->ChangeMode(7);
    camera->ChangeMode(0);
    EXPECT_EQ(camera->GetHandlerType(), CameraHandlerType::Sky);
    EXPECT_EQ(camera->Angle, angle);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "camera mode 7"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "camera mode 0"));
}

TEST_F(PlayerCameraWidgetTest, DisabledCameraDrawsNothingAndKeepsCullingChanges) {
    PlayerCameraWidget* camera = MakeCamera();
    engine::Camera* view = camera->getCamera();
    ASSERT_NE(view, nullptr);
    const int32_t all = view->cullingMask;
    camera->SetEnable(false);
    EXPECT_EQ(view->cullingMask, 0);
    // True takes the layer out of the mask, false puts it back. While the camera is disabled the
    // change goes to the stored mask, which SetEnable(true) then copies to the view.
    camera->cullingLayer(5, true);
    EXPECT_EQ(view->cullingMask, 0) << "disabled: only the stored mask changes";
    EXPECT_EQ(camera->maskLayer(), all & ~(1 << 5));
    camera->SetEnable(true);
    EXPECT_EQ(view->cullingMask, all & ~(1 << 5));
    camera->cullingLayer(5, false);
    EXPECT_EQ(view->cullingMask, all);
}

TEST_F(PlayerCameraWidgetTest, BridgeReachesTheInstanceAndReleaseForgetsIt) {
    PlayerCameraBridge::Install();
    // The bridge is installed before there is a camera: the interface exists, but it reports no
    // transform and Exists is false.
    EXPECT_EQ(IPlayerCamera::CameraTransform(), nullptr);
    EXPECT_FALSE(IPlayerCamera::Instance()->Exists());
    PlayerCameraWidget* camera = MakeCamera();
    IPlayerCamera* bridge = IPlayerCamera::Instance();
    EXPECT_EQ(bridge->GetTransform(), camera->getTransform());
    EXPECT_EQ(PlayerCameraWidget::GetCamera(), camera->getCamera());
    bridge->ChangeFollowType(2);
    EXPECT_EQ(camera->followType, FollowType::Fixed);
    bridge->SetRotationSmoothing(1);
    EXPECT_EQ(bridge->rotationSmoothing(), 1);
    bridge->UpdateAngle(30, 20);
    EXPECT_EQ(camera->Angle.x, 30);
    bridge->SetEnable(false);
    EXPECT_FALSE(camera->isEnabled());
    PlayerCameraWidget::Release();
    EXPECT_EQ(PlayerCameraWidget::Instance(), nullptr);
    EXPECT_EQ(bridge->GetTransform(), nullptr);
    bridge->UpdateAngle(1, 1);  // no camera: nothing
    // Release forgets the instance at once, but the object itself is gone only after a frame has
    // run.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("MainCamera"), nullptr);
    PlayerCameraBridge::Uninstall();
    EXPECT_EQ(IPlayerCamera::Instance(), nullptr);
}

TEST_F(PlayerCameraWidgetTest, DefaultFocalOffsetLiftsTheFocalPoint) {
    PlayerCameraWidget* camera = MakeCamera();
    PlayerCameraWidget::SetDefaultFocalOffset(true);
    EXPECT_EQ(camera->focalOffsetY(), 1.0f);
    camtest::FakeTarget target;
    camera->LookAtTargetImm(&target);
    camera->LookAtTargetImm(true);
    // The usual lift of 1 above the target plus the default offset of 1 gives y = 2.
    noxtest::ExpectNear(camera->focalPointNode()->position(), Vector3(0, 2, 0), 1e-5f);
    PlayerCameraWidget::SetDefaultFocalOffset(false);
    EXPECT_EQ(camera->focalOffsetY(), 0.0f);
}

}  // namespace
