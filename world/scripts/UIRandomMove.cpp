/*
 * Moves an element in straight legs around a fixed home. Awake has to record the home before
 * OnEnable calls Choose, which sets the heading for a leg; Update follows that heading and asks
 * for a new one when the time is up.
 */
#include "world/scripts/UIRandomMove.h"

#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/scene/Transform.h"

void UIRandomMove::Awake() {
    home_ = transform()->localPosition();
    target_ = home_;
}

void UIRandomMove::OnEnable() { Choose(); }

void UIRandomMove::Choose() {
    lastChoice_ = engine::Time::realtimeSinceStartup();
    const auto angle = static_cast<float>(engine::Random::RangeInt(0, 360));
    const engine::Vector3 dir = engine::Quaternion::AngleAxis(angle, engine::Vector3::forward()) * engine::Vector3::up();
    target_ = home_ + dir * Range;
    // Measured from where the element is now, not from home: at home + (0, 10, 0), an angle of 180
    // and Range 10 put the target at home - (0, 10, 0), so it heads straight down.
    const engine::Vector3 to = target_ - transform()->localPosition();
    // Too short a vector has no usable direction; zero makes the element rest until the next
    // choice.
    direction_ = to.magnitude() < 1e-5f ? engine::Vector3::zero() : to.normalized();
}

void UIRandomMove::Update() {
    if (engine::Time::realtimeSinceStartup() - lastChoice_ > Refresh) Choose();
    engine::Transform* t = transform();
    // Step is per frame: at 0.2 a target 10 units away is reached after 50 frames, and the element
    // then carries on past it until Choose runs again.
    t->SetLocalPosition(t->localPosition() + direction_ * Step);
    if (Rotaion) t->Rotate({0, 0, RotaionStep}, true);
}

void UIRandomMove::OnDisable() { transform()->SetLocalPosition(home_); }

void UIRandomMove::OnDeserialize(const engine::json::Value& fields) {
    Refresh = engine::json::ReadFloat(fields, "Refresh", Refresh);
    Range = engine::json::ReadFloat(fields, "Range", Range);
    Step = engine::json::ReadFloat(fields, "Step", Step);
    Rotaion = engine::json::ReadBool(fields, "Rotaion", Rotaion);
    RotaionStep = engine::json::ReadFloat(fields, "RotaionStep", RotaionStep);
}
