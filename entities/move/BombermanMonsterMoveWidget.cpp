/*
 * Moves the monster each frame by one of two modes, with a flight taking precedence over the
 * queue. Points added by JumpTo during a flight wait until it ends. Both modes write the transform
 * directly, and nothing moves until the agent and transform are set.
 */
#include "entities/move/BombermanMonsterMoveWidget.h"

#include <algorithm>

#include "entities/move/IMoveAgent.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

void BombermanMonsterMoveWidget::MoveTo(engine::Vector3 pos, float speed, bool lookTo, bool /*lerpTrun*/) {
    // The queue is dropped even when lookTo is false and no flight follows.
    targets.clear();
    flyAddSpeed = speed;
    goal = pos;
    isGoFly = lookTo;
}

void BombermanMonsterMoveWidget::JumpTo(engine::Vector3 targetPos, float /*height*/, float speed, bool /*lookTo*/,
                                        float /*timerScale*/) {
    m_horizontalSpeed = speed;
    targets.push_back(targetPos);
}

void BombermanMonsterMoveWidget::Update() {
    if (!m_agent || !m_Trans) return;
    const float dt = engine::Time::deltaTime();
    if (isGoFly)
        flyStep(dt);
    else if (!targets.empty())
        walkStep(dt);
}

void BombermanMonsterMoveWidget::flyStep(float dt) {
    engine::Transform* own = m_Trans.get();
    // Speed drops before the step: from 10 with dt 0.1 it becomes 8, and the move uses 8.
    flyAddSpeed -= flyAddSubSpeed * dt;
    const float length = goal.magnitude();
    const engine::Vector3 d = length > 1e-5f ? engine::Vector3{goal.x, 0, goal.z} / length : engine::Vector3{};
    // The last step of a flight slows to a stop; it never turns into a step backwards.
    own->SetPosition(own->position() + d * (std::max(flyAddSpeed, 0.0f) * dt));
    if (engine::GameObject* model = m_agent->Prefab()) model->transform()->Rotate(engine::Vector3{0, 10, 0}, true);
    if (flyAddSpeed <= 0) isGoFly = false;
}

void BombermanMonsterMoveWidget::walkStep(float dt) {
    engine::Transform* own = m_Trans.get();
    const engine::Vector3 p = targets.front();
    goal = p;
    const engine::Vector3 position = own->position();
    engine::Vector3 d = p - position;
    d.y = 0;
    const float r = d.magnitude();
    // Also keeps the division by r below away from zero.
    if (r < 0.04f) {
        // Removed before the report, so the handler sees an empty queue and can add points.
        targets.erase(targets.begin());
        if (targets.empty()) m_agent->OnMoveReached(true);
        return;
    }
    d = d / r;
    // The current point counts too: one queued gives 1.0, three give 1.4.
    addSpeed = 0.8f + 0.2f * static_cast<float>(targets.size());
    // Capped at r so a long frame cannot overshoot the point.
    const float length = std::min(m_horizontalSpeed * addSpeed * dt, r);
    own->SetPosition(position + d * length);
    turnTowards(d, 0.6f);
}
