/*
 * Keeps the direction and speed given by MoveTo, which JumpTo also goes through, and spends them
 * in Update as one controller step and then one turn of the model. The direction stays until the
 * next MoveTo, so a single call is enough for many frames.
 */
#include "entities/move/BombermanMoveWidget.h"

#include "entities/move/IMoveAgent.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

void BombermanMoveWidget::MoveTo(engine::Vector3 pos, float speed, bool /*lookTo*/, bool /*lerpTrun*/) {
    m_horizontalSpeed = speed;
    dir = pos;
}

void BombermanMoveWidget::JumpTo(engine::Vector3 targetPos, float /*height*/, float speed, bool lookTo, float /*timerScale*/) {
    MoveTo(targetPos, speed, lookTo, false);
}

void BombermanMoveWidget::turnTowards(engine::Vector3 direction, float factor) {
    engine::GameObject* model = m_agent ? m_agent->Prefab() : nullptr;
    const engine::Vector3 flat{direction.x, 0, direction.z};
    // A vertical or near-zero direction has no yaw to look along, so the model keeps its rotation.
    if (!model || flat.sqrMagnitude() < 1e-10f) return;
    engine::Transform* t = model->transform();
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), engine::Quaternion::LookRotation(flat), factor));
}

void BombermanMoveWidget::Update() {
    if (dir.sqrMagnitude() < 1e-10f || !m_agent) return;
    const engine::Vector3 d = dir.normalized();
    m_moveDirection = d;
    Move(d * (m_horizontalSpeed * engine::Time::deltaTime()), true);
    turnTowards(d, 0.6f);
}
