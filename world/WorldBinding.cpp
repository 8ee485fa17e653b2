/*
 * Exposes navigation data, occlusion and player camera functions to Lua as three tables, then lets
 * CameraEffectsBinding add its own. The small adapters look the camera up on each call and fall
 * back to a neutral result, so scripts may call them before a camera exists.
 */
#include "world/WorldBinding.h"

#include "entities/Actor.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/Facade.h"
#include "world/camera/CameraEffectsBinding.h"
#include "world/camera/PlayerCameraWidget.h"
#include "world/scene/OcclusionBoxHelper.h"
#include "world/scene/SceneNavmeshDataHelper.h"

namespace {
void ChangeMode(int32_t type) {
    if (PlayerCameraWidget* camera = PlayerCameraWidget::Instance()) camera->ChangeMode(type);
}

void UpdateAngle(float yaw, float pitch) {
    if (PlayerCameraWidget* camera = PlayerCameraWidget::Instance()) camera->UpdateAngle(yaw, pitch);
}

float Yaw() {
    PlayerCameraWidget* camera = PlayerCameraWidget::Instance();
    // Without a camera the answer is 0, which a script cannot tell from a real yaw of 0.
    return camera ? camera->Angle.x : 0.0f;
}

float DistanceTo(int64_t id) {
    engine::Transform* t = PlayerCameraWidget::GetTransform();
    Actor* role = EntityMgr::Roles().GetRole(id);
    // A distance is never negative, so -1 marks a missing camera or role unmistakably.
    if (!t || !role) return -1.0f;
    return (t->position() - role->Position()).magnitude();
}

// Whether the player camera renders (a cut-scene camera switches it off while it plays).
bool IsRendering() {
    engine::Camera* camera = PlayerCameraWidget::GetCamera();
    // No camera also answers false, the same as one that is switched off.
    return camera && camera->enabled();
}

int32_t FadedCount() { return static_cast<int32_t>(OcclusionBoxHelper::fadedCount()); }
}  // namespace

void WorldBinding::Bind(lua_State* L) {
    // The strings are the names scripts use, so their spelling, EnanbleColliderWall included, must
    // stay in step with the Lua callers.
    LuaBind::Facade(L, "SceneNavmeshDataHelper")
        .Function("Parse", &SceneNavmeshDataHelper::Parse)
        .Function("EnanbleColliderWall", &SceneNavmeshDataHelper::EnanbleColliderWall);
    LuaBind::Facade(L, "OcclusionBoxHelper")
        .Function("Parse", &OcclusionBoxHelper::Parse)
        .Function("Initilize", &OcclusionBoxHelper::Initilize)
        .Function("Clear", &OcclusionBoxHelper::Clear)
        .Function("FadedCount", &FadedCount);
    LuaBind::Facade(L, "PlayerCamera")
        .Function("ChangeMode", &ChangeMode)
        .Function("UpdateAngle", &UpdateAngle)
        .Function("Yaw", &Yaw)
        .Function("DistanceTo", &DistanceTo)
        .Function("IsRendering", &IsRendering);
    CameraEffectsBinding::Bind(L);
}
