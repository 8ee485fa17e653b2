/*
 * Each LateUpdate places the camera transform from the main player's model, while Execute and
 * onExit snap it to the origin distance. The role is taken in Execute, looked up again when empty
 * and dropped on exit.
 */
#include "world/camera/TurnHandler.h"

#include "entities/Entity.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/camera/PlayerCameraWidget.h"

void TurnHandler::Start() { _camera->Angle = _camera->originLookAtRotation; }

void TurnHandler::Execute() {
    reset();
    LookAtTargetImm(false);
    _camera->minAngle = -90;
    _camera->Angle.y = -80;
    role = mainPlayer();
}

void TurnHandler::LookAtTargetImm(bool /*useOld*/) {
    _oldDistance = _camera->distance = _camera->originLookAtDistance;
    snap();
}

void TurnHandler::LateUpdate() {
    if (!role) role = mainPlayer();
    Entity* entity = role.get();
    if (!entity || !_t) return;
    engine::GameObject* model = entity->Prefab();
    engine::Transform* node = model ? model->transform() : entity->Transform();
    if (!node) return;
    const engine::Vector3 p = entity->Position();
    const engine::Vector3 e = node->localEulerAngles();
    // The offsets follow the model's own axes, so 5 back and 5 down leave the camera about 7.07
    // units from the entity.
    _t->SetPosition(p - node->forward() * 5.0f - node->up() * 5.0f);
    _t->SetRotation(engine::Quaternion::Euler(e.x - 60, e.y, e.z));
}

void TurnHandler::onExit() {
    LookAtTargetImm(false);
    role = nullptr;
}
