// The camera and scene members of the entity facade. Each member reads the player camera
// through camera() once and returns early without it, so "no camera" is one rule for all of
// them; yaws of roles are the model's local Euler y (Entity::RotationAngles).
#include "luaapi/EntityExtendCamera.h"

#include <optional>
#include <string>

#include "core/scene/GameTagLayers.h"
#include "core/scene/MathHelper.h"
#include "entities/Actor.h"
#include "entities/player/MainPlayer.h"
#include "luaapi/EntityExtend.h"
#include "luaapi/EntityLookup.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Facade.h"
#include "platform/lua/FunctionRef.h"
#include "world/camera/CameraGrayWidget.h"
#include "world/camera/CameraTypes.h"
#include "world/camera/PlayerCameraWidget.h"
#include "world/camera/ShadowWidget.h"
#include "world/scene/OcclusionBoxHelper.h"

namespace {
// Looked up afresh on each call and never cached in this code, so a camera made or destroyed
// between two calls is noticed. The pointer may be null, and callers test it before use.
PlayerCameraWidget* camera() { return PlayerCameraWidget::Instance(); }
Actor* role(int64_t id) { return EntityLookup::GetRole<Actor>(id); }

// A PlayerID of 0 stands for no main player, so the registry is not asked for it. The result is
// also null when the id has no role of class MainPlayer, so callers have one null test for all
// these cases.
MainPlayer* mainPlayer() {
    const int64_t id = EntityMgr::Roles().PlayerID;
    return id != 0 ? EntityLookup::GetRole<MainPlayer>(id) : nullptr;
}

// Takes a reference, so the caller must have tested the role for null first.
float modelYaw(const Actor& a) { return a.RotationAngles().y; }

// Calling an empty std::function throws std::bad_function_call. The test lets scripts leave the
// completion out.
void call(const EntityExtendCamera::Complete& complete) {
    if (complete) complete();
}
}  // namespace

// ---- the main camera ----

void EntityExtendCamera::CreateMianCamera() { PlayerCameraWidget::CreateMianCamera(); }

void EntityExtendCamera::DestoryMainCamera() {
    // Found by name and not through camera(), so this works even when there is no player camera
    // widget.
    if (engine::GameObject* object = engine::GameObject::Find(GameTagLayers::MainCamera))
        engine::Object::Destroy(object);
}

// ---- what the camera follows ----

void EntityExtendCamera::CreateFollowCamera(int64_t id) {
    PlayerCameraWidget* cam = camera();
    // The test for 0 is needed on its own: without a main player PlayerID is 0 as well, and an id
    // of 0 would then pass the comparison.
    if (!cam || id == 0 || id != EntityMgr::Roles().PlayerID) return;
    // The cast picks the overload that takes a target to follow; SetCameraAngle calls the one that
    // takes a bool.
    if (Actor* a = role(id)) cam->LookAtTargetImm(static_cast<IPlayerCameraTarget*>(a));
}

void EntityExtendCamera::CreateFollowCameraForOther(int64_t id) {
    PlayerCameraWidget* cam = camera();
    Actor* a = role(id);
    if (!cam || !a) return;
    cam->LookAtTargetImm(static_cast<IPlayerCameraTarget*>(a));
    // Angle.y and distance are the camera's present values handed back, so only the yaw changes.
    // SetCameraAngle does nothing without a main player; the role is then still followed, but the
    // yaw stays as it was.
    SetCameraAngle(modelYaw(*a), cam->Angle.y, cam->distance);
}

// ---- angles, distance and zoom ----

void EntityExtendCamera::SetCameraAngle(float angleX, float angleY, float distance) {
    PlayerCameraWidget* cam = camera();
    // The main player is only required to exist; nothing is read from it here.
    if (!cam || !mainPlayer()) return;
    cam->UpdateAngle(angleX, angleY);
    // 0 means "keep the present distance": with the camera at 8, passing 0 leaves 8 and passing 5
    // sets 5.
    if (distance != 0) cam->setDistance(distance);
    // Comes last, so that the immediate look-at works from the new angles and distance and not
    // from the old ones.
    cam->LookAtTargetImm(false);
}

void EntityExtendCamera::SetCameraAngleDistance(int64_t id, float angleX, float angleY, float distance) {
    PlayerCameraWidget* cam = camera();
    if (!cam) return;
    // A role that is found overrides the angleX passed in; for an unknown id the caller's yaw
    // stands. Unlike SetCameraAngle, no main player is needed.
    if (Actor* a = role(id)) angleX = modelYaw(*a);
    cam->UpdateAngle(angleX, angleY);
    if (distance != 0) cam->setDistance(distance);
}

void EntityExtendCamera::LookAtPlayerBack(float angleX, float angleY, float distance, bool isLookPlayer,
                                          bool isUpdateAngleY) {
    MainPlayer* me = mainPlayer();
    if (!me) return;
    // Tested before the yaw is read from the model and before the camera is touched, so a player
    // without a model leaves the view unchanged.
    if (!me->Body()) {
        engine::Debug::LogError("EntityExtend.LookAtPlayerBack: main player " + std::to_string(me->ID()) +
                                " has no model");
        return;
    }
    if (isLookPlayer) angleX = modelYaw(*me);
    SetCameraAngle(angleX, angleY, distance);
    // SetCameraAngle has already applied this pitch together with the yaw; this sets the pitch
    // alone once more, after the immediate look-at. The camera is fetched again because
    // SetCameraAngle returns silently without one.
    if (isUpdateAngleY)
        if (PlayerCameraWidget* cam = camera()) cam->UpdateAngleY(angleY);
}

// Sets the angles itself instead of going through SetCameraAngle, whose closing immediate look-at
// would defeat the smooth turn.
void EntityExtendCamera::LookAtPlayerBackAni(float angleX, float angleY, float distance, float rotaionSmoothing,
                                             bool isLookPlayer, bool isUpdateAngleY) {
    PlayerCameraWidget* cam = camera();
    MainPlayer* me = mainPlayer();
    if (!cam || !me) return;
    if (isLookPlayer) angleX = modelYaw(*me);
    // Written to the camera before the new angles. This member does not put the former smoothing
    // back afterwards.
    cam->rotationSmoothing = rotaionSmoothing;
    cam->UpdateAngle(angleX, angleY);
    if (isUpdateAngleY) cam->UpdateAngleY(angleY);
    if (distance != 0) cam->setDistance(distance);
}

void EntityExtendCamera::SetCameraZoom(bool isCan, float distance) {
    PlayerCameraWidget* cam = camera();
    if (!cam) return;
    cam->allowZoom = isCan;
    // Both the look-at distance and the present one are set. Here 0 has no special meaning and is
    // passed on like any other value, unlike in the angle members.
    cam->originLookAtDistance = distance;
    cam->setDistance(distance);
}

// ---- modes ----

void EntityExtendCamera::ChangePlayerCameraMode(int32_t type) {
    if (PlayerCameraWidget* cam = camera()) cam->ChangeMode(type);
}

void EntityExtendCamera::ChangeFollowType(int32_t type) {
    PlayerCameraWidget* cam = camera();
    if (!cam) return;
    // Checked before the cast, since static_cast would turn any integer into a FollowType without
    // complaint. A 3, for example, is logged and the present follow type stays.
    if (type != static_cast<int32_t>(FollowType::Smooth) && type != static_cast<int32_t>(FollowType::Fixed)) {
        engine::Debug::LogError("EntityExtend.ChangeFollowType: follow type " + std::to_string(type) +
                                " is neither 1 (Smooth) nor 2 (Fixed)");
        return;
    }
    cam->ChangeFollowType(static_cast<FollowType>(type));
}

int32_t EntityExtendCamera::GetHandlerType() {
    PlayerCameraWidget* cam = camera();
    return static_cast<int32_t>(cam ? cam->HandlerType : CameraHandlerType::Free);
}

engine::Vector3 EntityExtendCamera::GetOrgPos() {
    PlayerCameraWidget* cam = camera();
    return cam ? cam->GetOrgPos() : engine::Vector3::zero();
}

// ---- looking at a role ----

void EntityExtendCamera::CameraLookAtEntity(int64_t id, float /*camOffsetX*/, float /*camOffsetY*/,
                                            const Complete& complete) {
    Actor* target = role(id);
    // With no role to look at, complete runs at once so that a waiting script goes on. On the
    // other path it is neither called nor stored, so the script must hand its completion to
    // UnCameraLookAtEntity itself.
    if (!target || !target->Initilized()) {
        call(complete);
        return;
    }
    // The three steps are independent: without a main player nobody turns, yet the camera and the
    // shadow are still switched off.
    if (MainPlayer* me = mainPlayer()) me->LookAt(MathHelper::GetDirByXZ(me->Position(), target->Position()));
    if (PlayerCameraWidget* cam = camera()) cam->SetEnable(false);
    if (ShadowWidget* shadow = ShadowWidget::Instance()) shadow->Enable(false);
}

void EntityExtendCamera::UnCameraLookAtEntity(const Complete& complete) { call(complete); }

// ---- picture ----

void EntityExtendCamera::cullingLayer(int32_t layer, bool isHide) {
    if (PlayerCameraWidget* cam = camera()) cam->cullingLayer(layer, isHide);
}

void EntityExtendCamera::setCameraGray(bool gray) { CameraGrayWidget::Transition(gray); }

void EntityExtendCamera::OpenScanner(float r, float g, float b, float a, float fog, bool isTween) {
    if (PlayerCameraWidget* cam = camera()) cam->OpenScanner(engine::Color{r, g, b, a}, fog, isTween);
}

void EntityExtendCamera::CloseScanner(bool isTween) {
    if (PlayerCameraWidget* cam = camera()) cam->CloseScanner(isTween);
}

// ---- screen points ----

engine::Vector3 EntityExtendCamera::WorldToScreenPoint(float x, float y, float z) {
    const engine::Vector3 point{x, y, z};
    engine::Camera* view = PlayerCameraWidget::GetCamera();
    return view ? view->WorldToScreenPoint(point) : point;
}

engine::Vector3 EntityExtendCamera::WorldToScreenPointByBillBoardPos(int64_t id) {
    engine::Camera* view = PlayerCameraWidget::GetCamera();
    // The billboard point is asked for only when there is a camera to project it with. An unknown
    // id is not told apart here: whatever GetBillboardPos answers for it is projected.
    return view ? view->WorldToScreenPoint(EntityExtend::GetBillboardPos(id)) : engine::Vector3::zero();
}

// ---- occlusion boxes ----

void EntityExtendCamera::OcclusionInit() { OcclusionBoxHelper::Initilize(); }

void EntityExtendCamera::OcclusionClear() { OcclusionBoxHelper::Clear(); }

namespace {
// A Lua completion [opt]: none for nil, a missing argument or a dead function.
EntityExtendCamera::Complete FromLua(const std::optional<LuaBind::FunctionRef>& f) {
    // The nullptr becomes an empty Complete, which call() skips.
    if (!f || !f->IsAlive()) return nullptr;
    // The lambda holds its own copy of the reference, so it does not depend on the argument f
    // staying around. Whether the function is alive is tested once, above, and not again when it
    // is called.
    return [fn = *f] { fn.Call(); };
}
}  // namespace

// The quoted names are what scripts call, so their spelling must stay even where it looks odd. The
// two members with a completion are bound through lambdas, because the optional Lua function must
// first pass through FromLua; the others are bound directly.
void EntityExtendCamera::Bind(lua_State* L) {
    using Fn = std::optional<LuaBind::FunctionRef>;
    LuaBind::Facade(L, "EntityExtend")
        // the main camera
        .Function("CreateMianCamera", &EntityExtendCamera::CreateMianCamera)
        .Function("DestoryMainCamera", &EntityExtendCamera::DestoryMainCamera)
        // what the camera follows
        .Function("CreateFollowCamera", &EntityExtendCamera::CreateFollowCamera)
        .Function("CreateFollowCameraForOther", &EntityExtendCamera::CreateFollowCameraForOther)
        // angles, distance and zoom
        .Function("SetCameraAngle", &EntityExtendCamera::SetCameraAngle)
        .Function("SetCameraAngleDistance", &EntityExtendCamera::SetCameraAngleDistance)
        .Function("LookAtPlayerBack", &EntityExtendCamera::LookAtPlayerBack)
        .Function("LookAtPlayerBackAni", &EntityExtendCamera::LookAtPlayerBackAni)
        .Function("SetCameraZoom", &EntityExtendCamera::SetCameraZoom)
        // modes
        .Function("ChangePlayerCameraMode", &EntityExtendCamera::ChangePlayerCameraMode)
        .Function("ChangeFollowType", &EntityExtendCamera::ChangeFollowType)
        .Function("GetHandlerType", &EntityExtendCamera::GetHandlerType)
        .Function("GetOrgPos", &EntityExtendCamera::GetOrgPos)
        // looking at a role
        .Function("CameraLookAtEntity",
                  [](int64_t id, float ox, float oy, Fn complete) { CameraLookAtEntity(id, ox, oy, FromLua(complete)); })
        .Function("UnCameraLookAtEntity", [](Fn complete) { UnCameraLookAtEntity(FromLua(complete)); })
        // picture
        .Function("cullingLayer", &EntityExtendCamera::cullingLayer)
        .Function("setCameraGray", &EntityExtendCamera::setCameraGray)
        .Function("OpenScanner", &EntityExtendCamera::OpenScanner)
        .Function("CloseScanner", &EntityExtendCamera::CloseScanner)
        // screen points
        .Function("WorldToScreenPoint", &EntityExtendCamera::WorldToScreenPoint)
        .Function("WorldToScreenPointByBillBoardPos", &EntityExtendCamera::WorldToScreenPointByBillBoardPos)
        // occlusion boxes
        .Function("OcclusionInit", &EntityExtendCamera::OcclusionInit)
        .Function("OcclusionClear", &EntityExtendCamera::OcclusionClear);
}
