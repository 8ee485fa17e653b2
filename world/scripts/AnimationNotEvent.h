#pragma once
// Receives the role clip events "resetEvent", "enterAttackEvent" and "enterAttackBackEvent" and
// does nothing with them, so that clips carrying them play on objects without the role logic.
// Main thread.
#include "platform/engine/Variant.h"
#include "platform/engine/scene/Component.h"

class AnimationNotEvent : public engine::Component {
public:
    AnimationNotEvent();
    void resetEvent(const engine::Variant& /*animationEvent*/) {}
    void enterAttackEvent(const engine::Variant& /*animationEvent*/) {}
    void enterAttackBackEvent(const engine::Variant& /*animationEvent*/) {}
};
