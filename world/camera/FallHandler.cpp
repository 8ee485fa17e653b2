/*
 * Holds the camera in place and turns it toward the focal point in each LateUpdate, once a target,
 * a focal point and the camera's transform exist. Entering the mode resets the shared state and
 * takes the main player as role. Leaving it puts the distance back to originLookAtDistance.
 */
#include "world/camera/FallHandler.h"

#include "entities/Entity.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/camera/PlayerCameraWidget.h"

void FallHandler::Start() { _camera->Angle = _camera->originLookAtRotation; }

void FallHandler::Execute() {
    reset();
    role = mainPlayer();
}

void FallHandler::LookAtTargetImm(bool /*useOld*/) {
    _oldDistance = _camera->distance = _camera->originLookAtDistance;
    snap();
}

void FallHandler::LateUpdate() {
    engine::Transform* focal = focalPoint();
    if (!_camera->hasTarget() || !focal || !_t) return;
    _t->LookAt(focal->position(), engine::Vector3::up());
}

// ChangeMode calls this before it reads the old distance, so the next handler is given
// originLookAtDistance, not the distance held during the fall.
void FallHandler::onExit() {
    LookAtTargetImm(false);
    role = nullptr;
}

void FallHandler::initCameraPos() {
    Entity* entity = role.get();
    if (!entity || !_t) return;
    engine::GameObject* model = entity->Prefab();
    engine::Transform* node = model ? model->transform() : entity->Transform();
    const engine::Vector3 e = node ? node->localEulerAngles() : engine::Vector3::zero();
    // The offsets run along the fixed forward and up axes, so the way the entity faces does not
    // move the camera.
    _t->SetPosition(entity->Position() + engine::Vector3::forward() * -40.0f + engine::Vector3::up() * 70.0f);
    _t->SetRotation(engine::Quaternion::Euler(e.x + 120, e.y, e.z));
}
