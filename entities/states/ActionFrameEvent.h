#pragma once
// The receiver of a model's animation-clip events on the model object: the animator sends
// "resetEvent", "enterAttackEvent", "enterAttackBackEvent" and "enterUpEvent" to it by name.
// This base swallows them (bare models such as a mount, whose events must go nowhere);
// RoleActionFrameEvent passes them on to the role. Main thread.
#include "platform/engine/scene/Component.h"

namespace engine {
struct AnimationEvent;
}

class ActionFrameEvent : public engine::Component {
public:
    static constexpr const char* kResetEvent = "resetEvent";
    static constexpr const char* kEnterAttackEvent = "enterAttackEvent";
    static constexpr const char* kEnterAttackBackEvent = "enterAttackBackEvent";
    static constexpr const char* kEnterUpEvent = "enterUpEvent";

    virtual void resetEvent(const engine::AnimationEvent& /*event*/) {}
    virtual void enterAttackEvent(const engine::AnimationEvent& /*event*/) {}
    virtual void enterAttackBackEvent(const engine::AnimationEvent& /*event*/) {}
    virtual void enterUpEvent(const engine::AnimationEvent& /*event*/) {}

protected:
    // Registers the four message names.
    void Awake() override;
};
