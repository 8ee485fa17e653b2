#pragma once
// The clip-event receiver of a role's model: each event goes to the role's matching operation
// (onResetEvent, onEnterAttackEvent, onEnterAttackBackEvent, enterUpEvent), which hands it to
// the role's state machine. The target is a component implementing IActionFrameReceiver (the
// role's entity, or the machine itself), held by Ref, so events after its destruction go
// nowhere. Main thread.
#include "entities/states/ActionFrameEvent.h"
#include "platform/engine/scene/Object.h"

class IActionFrameReceiver;

class RoleActionFrameEvent : public ActionFrameEvent {
public:
    // target: a component that implements IActionFrameReceiver; anything else (or null) clears it.
    void SetFSM(engine::Component* target);
    IActionFrameReceiver* receiver() const;

    void resetEvent(const engine::AnimationEvent& event) override;
    void enterAttackEvent(const engine::AnimationEvent& event) override;
    void enterAttackBackEvent(const engine::AnimationEvent& event) override;
    void enterUpEvent(const engine::AnimationEvent& event) override;

private:
    engine::Ref<engine::Component> fsm_;
    IActionFrameReceiver* receiver_ = nullptr;  // fsm_'s interface, valid while fsm_ is alive
};
