/*
 * Walks the object's own transform straight towards a stored goal. MoveTo and JumpTo only store
 * the order; Update carries it out step by step and clears hasGoal_ when the rest of the way fits
 * into one frame.
 */
#include "entities/move/BombermanNetMoveWidget.h"

#include "entities/move/IMoveAgent.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

void BombermanNetMoveWidget::MoveTo(engine::Vector3 pos, float speed, bool /*lookTo*/, bool /*lerpTrun*/) {
    m_horizontalSpeed = speed;
    goal = pos;
    hasGoal_ = true;
}

void BombermanNetMoveWidget::JumpTo(engine::Vector3 targetPos, float height, float speed, bool /*lookTo*/,
                                    float /*timerScale*/) {
    m_horizontalSpeed = speed;
    addTime = height;
    goal = targetPos;
    hasGoal_ = true;
}

void BombermanNetMoveWidget::Update() {
    engine::Transform* own = m_Trans.get();
    if (!hasGoal_ || !m_agent || !own) return;
    const engine::Vector3 position = own->position();
    // The goal takes the current height, so the walk is purely horizontal.
    goal.y = position.y;
    engine::Vector3 d = goal - position;
    d.y = 0;
    const float r = d.magnitude();
    d = r > 1e-5f ? d / r : engine::Vector3{};
    const float step = m_horizontalSpeed * engine::Time::deltaTime();
    const float stepLength = d.sqrMagnitude() > 0 ? step : 0;
    // At speed 5 and a frame of 0.02 s the step is 0.1; with 0.08 left the object lands exactly on
    // the goal.
    if (r <= stepLength || r <= 1e-5f) {
        own->SetPosition(position + d * r);
        if (engine::GameObject* model = m_agent->Prefab())
            model->transform()->SetRotation(engine::Quaternion::Euler(0, addTime, 0));
        goal = engine::Vector3{};
        // Cleared before the report, so a goal set from within OnMoveReached survives.
        hasGoal_ = false;
        m_agent->OnMoveReached(true);
        return;
    }
    own->SetPosition(position + d * step);
    turnTowards(d, 0.7f);
}
