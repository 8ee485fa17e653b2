// EntityExtend's camera and scene members driven from Lua: the main camera as they make it,
// the camera members without a camera, the angles and distance with and without the look-at
// at once, looking at a role and back, modes, culling, the grey picture, the scan wave,
// screen points and the map's air walls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntityExtendFixture.h"
#include "core/config/AppSetting.h"
#include "core/data/Json.h"
#include "core/scene/GameTagLayers.h"
#include "core/scene/LayerHelper.h"
#include "entities/monster/Monster.h"
#include "entities/player/MainPlayer.h"
#include "luaapi/EntityExtendCamera.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/FlareLayer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/Transform.h"
#include "support/VectorExpect.h"
#include "world/camera/ShadowWidget.h"
#include "world/imageeffects/IE_Gray.h"
#include "world/imageeffects/ImageEffectComponents.h"
#include "world/scene/SceneAirWallHelp.h"

using engine::Vector3;

namespace {

// Drives the camera calls from Lua and compares them with the state of the one PlayerCameraWidget.
// Most tests place a main player, let the facade make the camera and point it at the player, then
// run a call and read angle, distance and position from the widget. The main player is found
// through the role registry's PlayerID, which the tests set and clear by hand. Some calls move the
// camera at once and others leave that to later frames, so several tests record the position
// before a call.
int32_t Bit(int32_t layer) { return static_cast<int32_t>(1u << layer); }

// The camera members are bound into the same EntityExtend table that the scripts use for roles, so
// they are added once the base fixture has set up the Lua state.
class EntityExtendCameraTest : public noxtest::EntityExtendTest {
protected:
    void SetUp() override {
        EntityExtendTest::SetUp();
        EntityExtendCamera::Bind(lua->L());
    }
    // Air walls and the shadow are kept in statics that outlive a test; they go first, while the
    // base fixture is still up.
    void TearDown() override {
        SceneAirWallHelp::Release();
        ShadowWidget::Release();
        EntityExtendTest::TearDown();
    }
    // The main player at the origin, registered as the registry's player.
    MainPlayer* Me() {
        MainPlayer* me = Place<MainPlayer>(10, RoleType::MainPlayer, {0, 0, 0});
        // Placing the role doesn't make it the main player for the camera calls; they go by this
        // id, and a test can take the player away by setting it to 0.
        EntityMgr::Roles().PlayerID = 10;
        return me;
    }
    // The camera made by the facade and following the main player.
    PlayerCameraWidget* Following(MainPlayer* me) {
        Run("EntityExtend.CreateMianCamera()");
        PlayerCameraWidget* cam = PlayerCameraWidget::Instance();
        // Puts the camera in place without waiting for frames, so a test can compare positions
        // straight away. With a null camera the pointer is passed on for the caller to assert.
        if (cam && me) cam->LookAtTargetImm(static_cast<IPlayerCameraTarget*>(me));
        return cam;
    }
    // Measured from the focal point and not from the player, because the camera orbits a node that
    // is offset from its target.
    float CameraToFocus(PlayerCameraWidget* cam) {
        return (cam->getTransform()->position() - cam->focalPointNode()->position()).magnitude();
    }
};

TEST_F(EntityExtendCameraTest, CreateMianCameraMakesTheMainCameraOnceAndSetsItUpOnEveryCall) {
    Run("EntityExtend.CreateMianCamera()");
    engine::GameObject* object = engine::GameObject::Find(GameTagLayers::MainCamera);
    ASSERT_NE(object, nullptr);
    auto* camera = object->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // The two checks together fix the whole mask: here both excluded layers are off, and below
    // every other bit must be on, since adding the two back gives all 32 bits.
    EXPECT_EQ(camera->cullingMask & (Bit(LayerHelper::UI()) | Bit(LayerHelper::NoMainCamera())), 0);
    EXPECT_EQ(camera->cullingMask | Bit(LayerHelper::UI()) | Bit(LayerHelper::NoMainCamera()), ~0);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
    EXPECT_FLOAT_EQ(camera->depth, -1);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.1f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 1500);
    EXPECT_FALSE(camera->useOcclusionCulling);
    EXPECT_FALSE(camera->allowHDR);
    EXPECT_FALSE(camera->allowMSAA);
    EXPECT_EQ(object->tag(), GameTagLayers::MainCamera);
    EXPECT_NE(object->GetComponent<engine::FlareLayer>(), nullptr);
    PlayerCameraWidget* widget = PlayerCameraWidget::Instance();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->gameObject(), object);
    // The widget keeps its own copy of the mask, which has to agree with the camera's.
    EXPECT_EQ(widget->maskLayer(), camera->cullingMask);

    // The second call finds the object and sets its follow values again.
    widget->collisionLayers = 0;
    // Values no set-up would choose, so the checks below can tell a reset from values that were
    // merely left alone.
    widget->originRotation = {5, 5};
    widget->targetOffset = {0, 3, 0};
    Run("EntityExtend.CreateMianCamera()");
    // The widget is the same one, so a script may repeat the call to reset the follow values
    // without losing the camera. That also discards any changes made to them in between.
    EXPECT_EQ(PlayerCameraWidget::Instance(), widget);
    EXPECT_EQ(widget->collisionLayers, Bit(LayerHelper::BlockCameraMask()) | Bit(LayerHelper::Ground()));
    EXPECT_EQ(widget->originRotation, engine::Vector2(0, 10));
    EXPECT_EQ(widget->targetOffset, Vector3(0, 1, 0));
    int cameras = 0;
    // Counts by name over all objects, since Find would give one object even if the second call
    // had made a duplicate.
    for (engine::GameObject* g : engine->AllObjects()) cameras += g->name() == GameTagLayers::MainCamera;
    EXPECT_EQ(cameras, 1);

    // It survives a scene load; DestoryMainCamera takes it away at the end of the frame.
    engine::SceneManager::LoadScene("town");
    // Gives the load time to finish and to remove the objects that belong to the old scene.
    Frames(2);
    EXPECT_EQ(engine::GameObject::Find(GameTagLayers::MainCamera), object);
    Run("EntityExtend.DestoryMainCamera()");
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find(GameTagLayers::MainCamera), nullptr);
    EXPECT_EQ(PlayerCameraWidget::Instance(), nullptr);
    Run("EntityExtend.DestoryMainCamera()");  // none left: nothing
}

TEST_F(EntityExtendCameraTest, WithoutACameraEveryMemberDoesNothingOrGivesItsNeutralAnswer) {
    MainPlayer* me = Me();
    ASSERT_NE(me, nullptr);
    ASSERT_NE(Place<Monster>(2, RoleType::Monster, {4, 0, 0}), nullptr);
    const float yaw = me->RotationAngles().y;
    // The calls run one at a time with the checks repeated after each, so a call that creates a
    // camera as a side effect is named in the failure message.
    for (const char* call : {
             "EntityExtend.CreateFollowCamera(10)",
             "EntityExtend.CreateFollowCameraForOther(2)",
             "EntityExtend.SetCameraAngle(30, 20, 5)",
             "EntityExtend.SetCameraAngleDistance(2, 30, 20, 5)",
             "EntityExtend.LookAtPlayerBack(30, 20, 5, true, true)",
             "EntityExtend.LookAtPlayerBackAni(30, 20, 5, 3, true, true)",
             "EntityExtend.SetCameraZoom(false, 7)",
             "EntityExtend.ChangePlayerCameraMode(2)",
             "EntityExtend.ChangeFollowType(2)",
             "EntityExtend.cullingLayer(3, true)",
             "EntityExtend.setCameraGray(true)",
             "EntityExtend.OpenScanner(1, 0.5, 0.5, 1, 0.03, true)",
             "EntityExtend.CloseScanner(true)",
         }) {
        Run(call);
        EXPECT_EQ(engine::GameObject::Find(GameTagLayers::MainCamera), nullptr) << call;
        EXPECT_EQ(PlayerCameraWidget::Instance(), nullptr) << call;
    }
    // The look-at calls leave the player's own rotation alone as well.
    EXPECT_FLOAT_EQ(me->RotationAngles().y, yaw);
    // A missing camera is an expected state and is not logged as an error.
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    EXPECT_EQ(Eval<int>("EntityExtend.GetHandlerType()"), 1);
    EXPECT_EQ(Vec("EntityExtend.GetOrgPos()"), "0.00,0.00,0.00");
    // Without a camera there is nothing to project with, so the world point comes back unchanged;
    // a script can't tell this from a real screen point by its form. The billboard variant below
    // answers zero, even though role 2 exists.
    EXPECT_EQ(Vec("EntityExtend.WorldToScreenPoint(1, 2, 3)"), "1.00,2.00,3.00");
    EXPECT_EQ(Vec("EntityExtend.WorldToScreenPointByBillBoardPos(2)"), "0.00,0.00,0.00");
}

TEST_F(EntityExtendCameraTest, FollowingIsForTheMainPlayerOrAnyRoleWithTheRolesYaw) {
    MainPlayer* me = Me();
    Monster* other = Place<Monster>(2, RoleType::Monster, {6, 0, 6});
    ASSERT_TRUE(me && other);
    Run("EntityExtend.CreateMianCamera()");
    PlayerCameraWidget* cam = PlayerCameraWidget::Instance();
    ASSERT_NE(cam, nullptr);
    Run("EntityExtend.CreateFollowCamera(2)");  // not the main player
    EXPECT_FALSE(cam->hasTarget());
    Run("EntityExtend.CreateFollowCamera(10)");
    // The cast gives the address of the interface part of the player, which is the pointer the
    // camera stores.
    EXPECT_EQ(cam->target(), static_cast<IPlayerCameraTarget*>(me));

    Run("EntityExtend.SetEntityRotate(2, 135)");
    // Kept from before the change of target, to show that following another role takes its yaw
    // alone and leaves pitch and distance as they were.
    const float distance = cam->distance;
    const float pitch = cam->Angle.y;
    Run("EntityExtend.CreateFollowCameraForOther(2)");
    EXPECT_EQ(cam->target(), static_cast<IPlayerCameraTarget*>(other));
    // The role was turned to 135, and Angle.x holds the yaw; Angle.y is the pitch.
    EXPECT_NEAR(cam->Angle.x, 135, 0.1);
    EXPECT_FLOAT_EQ(cam->Angle.y, pitch);
    EXPECT_NEAR(cam->distance, distance, 1e-4);
    Run("EntityExtend.CreateFollowCameraForOther(404)");  // no role: still the other
    EXPECT_EQ(cam->target(), static_cast<IPlayerCameraTarget*>(other));
}

TEST_F(EntityExtendCameraTest, SetCameraAngleKeepsTheDistanceForZeroAndLooksAtOnce) {
    PlayerCameraWidget* cam = Following(Me());
    ASSERT_NE(cam, nullptr);
    const float distance = cam->distance;
    Run("EntityExtend.SetCameraAngle(30, 20, 0)");
    EXPECT_FLOAT_EQ(cam->Angle.x, 30);
    // A distance of 0 means "keep the present one", so a script can't ask for a distance of zero.
    EXPECT_FLOAT_EQ(cam->distance, distance);
    // Placed at once: behind the focal point at the distance, turned to the yaw.
    EXPECT_NEAR(CameraToFocus(cam), distance, 0.1);
    EXPECT_NEAR(cam->getTransform()->eulerAngles().y, 30, 0.5);
    Run("EntityExtend.SetCameraAngle(40, 20, 8)");
    EXPECT_FLOAT_EQ(cam->Angle.x, 40);
    // The requested distance is scaled by the screen's shape. On a screen with the ratio
    // SCREEN_RATIO the 8 stays 8; with twice that ratio it would become 4.
    EXPECT_NEAR(cam->distance, AppSetting::SCREEN_RATIO * 8 / cam->curScreenRatio(), 1e-4);
    EXPECT_NEAR(CameraToFocus(cam), cam->distance, 0.1);
    EXPECT_NEAR(cam->getTransform()->eulerAngles().y, 40, 0.5);

    // Without a main player the angle stays.
    EntityMgr::Roles().PlayerID = 0;
    // The angle asked for is 50, but the call needs a main player, so the 40 from before stays.
    Run("EntityExtend.SetCameraAngle(50, 20, 0)");
    EXPECT_FLOAT_EQ(cam->Angle.x, 40);
}

TEST_F(EntityExtendCameraTest, SetCameraAngleDistanceTakesTheRolesYawAndDoesNotLookAtOnce) {
    PlayerCameraWidget* cam = Following(Me());
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(Place<Monster>(2, RoleType::Monster, {3, 0, 0}), nullptr);
    Run("EntityExtend.SetEntityRotate(2, 90)");
    // Recorded before the call, to show below that the camera hasn't been moved yet although its
    // angle has changed.
    const Vector3 placed = cam->getTransform()->position();
    const float distance = cam->distance;
    Run("EntityExtend.SetCameraAngleDistance(2, 10, 20, 0)");
    // The role's yaw of 90 wins over the 10 passed in. The passed value serves as a fallback for a
    // missing role, as the call for 404 shows.
    EXPECT_NEAR(cam->Angle.x, 90, 0.1);
    EXPECT_FLOAT_EQ(cam->distance, distance);
    noxtest::ExpectNear(cam->getTransform()->position(), placed);
    Run("EntityExtend.SetCameraAngleDistance(404, 10, 20, 5)");  // no role: the given yaw
    EXPECT_FLOAT_EQ(cam->Angle.x, 10);
    EXPECT_NEAR(cam->distance, AppSetting::SCREEN_RATIO * 5 / cam->curScreenRatio(), 1e-4);
}

TEST_F(EntityExtendCameraTest, LookAtPlayerBackUsesThePlayersYawAndTheAnimatedOneTurnsSmoothly) {
    MainPlayer* me = Me();
    PlayerCameraWidget* cam = Following(me);
    ASSERT_NE(cam, nullptr);
    Run("EntityExtend.SetEntityRotate(10, 60)");
    Run("EntityExtend.LookAtPlayerBack(5, 25, 0, true, true)");
    // With both flags true the yaw passed in, 5, gives way to the player's 60, while the pitch of
    // 25 is used as given.
    EXPECT_NEAR(cam->Angle.x, 60, 0.1);
    EXPECT_FLOAT_EQ(cam->Angle.y, 25);
    Run("EntityExtend.LookAtPlayerBack(5, 25, 0, false, false)");
    // With both flags false the passed yaw of 5 is taken.
    EXPECT_FLOAT_EQ(cam->Angle.x, 5);

    // The starting point for the animated call: the target angle is set at once, but the camera
    // has to stay here until frames run.
    const Vector3 placed = cam->getTransform()->position();
    Run("EntityExtend.SetEntityRotate(10, 200)");
    Run("EntityExtend.LookAtPlayerBackAni(5, 30, 0, 2.5, true, true)");
    // The 2.5 becomes the widget's rotation smoothing, and it stays there after the call.
    EXPECT_FLOAT_EQ(cam->rotationSmoothing, 2.5f);
    EXPECT_NEAR(cam->Angle.x, 200, 0.1);
    EXPECT_FLOAT_EQ(cam->Angle.y, 30);
    noxtest::ExpectNear(cam->getTransform()->position(), placed);  // no look-at at once
    Frames(3);
    EXPECT_GT((cam->getTransform()->position() - placed).magnitude(), 0.01f);  // turning
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(EntityExtendCameraTest, LookAtPlayerBackLogsAMainPlayerWithoutModelAndReturns) {
    MainPlayer* me = Me();
    PlayerCameraWidget* cam = Following(me);
    ASSERT_TRUE(cam && me->Body());
    const float yaw = cam->Angle.x;
    engine::Object::Destroy(me->Body());
    // Destroy takes effect at the end of the frame, so one frame has to pass before Body() reads
    // as null.
    Frames(1);
    ASSERT_EQ(me->Body(), nullptr);
    Run("EntityExtend.LookAtPlayerBack(77, 25, 0, true, true)");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "LookAtPlayerBack: main player 10 has no model"));
    // The given yaw of 77 isn't used as a fallback: without a model the call ends before it
    // changes the angle.
    EXPECT_FLOAT_EQ(cam->Angle.x, yaw);
}

TEST_F(EntityExtendCameraTest, CameraLookAtEntityTurnsThePlayerAndSwitchesOffUntilTheScriptEndsIt) {
    MainPlayer* me = Me();
    PlayerCameraWidget* cam = Following(me);
    ASSERT_NE(cam, nullptr);
    ShadowWidget::CreateShadow(me->Transform(), {-7, 10, -2}, 0);
    Frames(1);
    ShadowWidget* shadow = ShadowWidget::Instance();
    ASSERT_NE(shadow, nullptr);
    // Kept to tell the shadow's normal mask from the one used while the camera is switched off.
    const int32_t shadowOn = shadow->ShadowCullingMask();

    Run("done = 0 EntityExtend.CameraLookAtEntity(404, 1, 2, function() done = done + 1 end)");
    // Without the role there is nothing to look at, so the callback runs at once and the camera
    // stays on. A script that waits for it isn't left hanging.
    EXPECT_EQ(Eval<int>("done"), 1);
    EXPECT_TRUE(cam->isEnabled());

    ASSERT_NE(Place<Monster>(2, RoleType::Monster, {5, 0, 0}), nullptr);
    Run("EntityExtend.CameraLookAtEntity(2, 1, 2, function() done = done + 1 end)");
    Frames(5);
    // Still 1: with a real role the callback hasn't run after five frames.
    EXPECT_EQ(Eval<int>("done"), 1);
    // Role 2 stands along +x from the player at the origin, which is a yaw of 90.
    EXPECT_NEAR(me->RotationAngles().y, 90, 0.5);
    EXPECT_FALSE(cam->isEnabled());
    // The camera object stays but draws no layer, and the shadow's mask is swapped along with it
    // so that no shadow is left in the picture.
    EXPECT_EQ(cam->getCamera()->cullingMask, 0);
    EXPECT_NE(shadow->ShadowCullingMask(), shadowOn);
    EXPECT_EQ(shadow->ShadowCullingMask(), shadow->UnanbleShadowCullingMask());

    Run("EntityExtend.UnCameraLookAtEntity(function() done = done + 10 end)");
    // 1 + 10 is 11, so the callback given here ran inside the call and the one from
    // CameraLookAtEntity was not run as well.
    EXPECT_EQ(Eval<int>("done"), 11);
    Run("EntityExtend.UnCameraLookAtEntity()");
    // Calling it again without a callback must not repeat the previous one.
    EXPECT_EQ(Eval<int>("done"), 11);
}

TEST_F(EntityExtendCameraTest, ModesZoomCullingGreyScanAndScreenPoints) {
    PlayerCameraWidget* cam = Following(Me());
    ASSERT_NE(cam, nullptr);
    Run("EntityExtend.SetCameraZoom(false, 7)");
    EXPECT_FALSE(cam->allowZoom);
    // The 7 is kept unscaled as the origin distance, while the working distance below is scaled by
    // the screen ratio.
    EXPECT_FLOAT_EQ(cam->originLookAtDistance, 7);
    EXPECT_NEAR(cam->distance, AppSetting::SCREEN_RATIO * 7 / cam->curScreenRatio(), 1e-4);

    Run("EntityExtend.ChangePlayerCameraMode(2)");
    EXPECT_EQ(Eval<int>("EntityExtend.GetHandlerType()"), 2);
    // A mode number outside the known ones leaves the present mode as it is, as an unknown follow
    // type does below.
    Run("EntityExtend.ChangePlayerCameraMode(9)");  // refused
    EXPECT_EQ(Eval<int>("EntityExtend.GetHandlerType()"), 2);
    noxtest::ExpectNear(EntityExtendCamera::GetOrgPos(), cam->GetOrgPos());
    Run("EntityExtend.ChangeFollowType(2)");
    EXPECT_EQ(cam->followType, FollowType::Fixed);
    Run("EntityExtend.ChangeFollowType(7)");
    EXPECT_EQ(cam->followType, FollowType::Fixed);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "follow type 7"));

    Run("EntityExtend.cullingLayer(3, true)");
    // True hides the layer: bit 3 is cleared from the mask. False sets it again.
    EXPECT_EQ(cam->getCamera()->cullingMask & Bit(3), 0);
    Run("EntityExtend.cullingLayer(3, false)");
    EXPECT_NE(cam->getCamera()->cullingMask & Bit(3), 0);

    RegisterImageEffectShaders();  // the grey pass's shader, as the client's start-up does
    Run("EntityExtend.setCameraGray(true)");
    auto* gray = cam->gameObject()->GetComponent<IE_Gray>();
    ASSERT_NE(gray, nullptr);
    EXPECT_TRUE(gray->enabled());
    Run("EntityExtend.setCameraGray(false)");
    // Switching grey off disables the component and leaves it on the camera.
    EXPECT_FALSE(gray->enabled());

    Run("EntityExtend.OpenScanner(1, 0.5, 0.5, 1, 0.03, false)");
    EXPECT_TRUE(cam->isScannerOpen());
    Run("EntityExtend.CloseScanner(false)");
    EXPECT_FALSE(cam->isScannerOpen());

    engine::Camera* view = cam->getCamera();
    // A point 5 units straight ahead, so its depth is known: the z of a screen point is the
    // distance in front of the camera, checked as 5 below.
    const Vector3 ahead = cam->getTransform()->position() + cam->getTransform()->forward() * 5;
    const Vector3 screen = view->WorldToScreenPoint(ahead);
    // Passed as Lua globals rather than written into the script text, where formatting could cost
    // digits. lua_setglobal pops the value, so the stack ends as it began.
    lua_pushnumber(lua->L(), ahead.x);
    lua_setglobal(lua->L(), "ax");
    lua_pushnumber(lua->L(), ahead.y);
    lua_setglobal(lua->L(), "ay");
    lua_pushnumber(lua->L(), ahead.z);
    lua_setglobal(lua->L(), "az");
    Run("p = EntityExtend.WorldToScreenPoint(ax, ay, az)");
    noxtest::ExpectNear(Vector3(static_cast<float>(*Eval<double>("p.x")), static_cast<float>(*Eval<double>("p.y")),
                                static_cast<float>(*Eval<double>("p.z"))),
                        screen, 1e-2f);
    EXPECT_NEAR(screen.z, 5, 1e-3);
    // The billboard variant has to match the plain projection of the billboard's position, so the
    // two are compared and no pixel values are written down.
    const Vector3 board = view->WorldToScreenPoint(EntityExtend::GetBillboardPos(10));
    noxtest::ExpectNear(EntityExtendCamera::WorldToScreenPointByBillBoardPos(10), board, 1e-2f);
}

TEST_F(EntityExtendCameraTest, AirWallsAreRaisedAndLoweredByIndex) {
    SceneAirWallHelp::Build(*VelaJson::Json::ToObject<AirWallRootData>(
        R"({"items": [{"index": 4, "x": 1, "y": 0, "z": 1, "sizeX": 1, "sizeY": 1, "sizeZ": 1, "node": {"prefab": ""}}]})"));
    Run("EntityExtend.AirWallSetActive(4, true)");
    engine::GameObject* wall = SceneAirWallHelp::wallOf(4);
    ASSERT_NE(wall, nullptr);
    // Long enough for the whole move at 30 frames a second, with two frames to spare for the
    // fraction cut off by the cast. A move of 1 second would give 32 frames.
    Frames(static_cast<int>(SceneAirWallHelp::kMoveSeconds * 30) + 2);
    EXPECT_TRUE(wall->activeSelf());
    // A raised wall ends at the x, y and z of its item.
    noxtest::ExpectNear(wall->transform()->position(), {1, 0, 1}, 1e-3f);
    Run("EntityExtend.AirWallSetActive(4, false)");
    Frames(static_cast<int>(SceneAirWallHelp::kMoveSeconds * 30) + 2);
    // A lowered wall is switched off once its move is over and stays available by its index until
    // all walls are removed.
    EXPECT_FALSE(wall->activeSelf());
    Run("EntityExtend.AirWallSetActive(9, true)");  // no such item
    EXPECT_EQ(SceneAirWallHelp::wallOf(9), nullptr);
    Run("EntityExtend.RemoveAllAirWall()");
    // One frame for the removal to take effect before the lookup.
    Frames(1);
    EXPECT_EQ(SceneAirWallHelp::wallOf(4), nullptr);
}

}  // namespace
