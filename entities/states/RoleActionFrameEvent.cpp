/*
 * Forwards animation clip events to the bound receiver, dropping them when there is none.
 */
#include "entities/states/RoleActionFrameEvent.h"

#include "entities/states/IActionFrameReceiver.h"

void RoleActionFrameEvent::SetFSM(engine::Component* target) {
    // The cast goes from the component to an interface it may also implement. Both fields are set
    // together, so a failed cast leaves no half-bound target.
    receiver_ = dynamic_cast<IActionFrameReceiver*>(target);
    fsm_ = engine::Ref<engine::Component>(receiver_ ? target : nullptr);
}

// The raw interface pointer cannot tell that its object is gone, so the Ref is asked first on each
// event.
IActionFrameReceiver* RoleActionFrameEvent::receiver() const { return fsm_.get() ? receiver_ : nullptr; }

void RoleActionFrameEvent::resetEvent(const engine::AnimationEvent& event) {
    if (IActionFrameReceiver* r = receiver()) r->onResetEvent(event);
}

void RoleActionFrameEvent::enterAttackEvent(const engine::AnimationEvent& event) {
    if (IActionFrameReceiver* r = receiver()) r->onEnterAttackEvent(event);
}

void RoleActionFrameEvent::enterAttackBackEvent(const engine::AnimationEvent& event) {
    if (IActionFrameReceiver* r = receiver()) r->onEnterAttackBackEvent(event);
}

void RoleActionFrameEvent::enterUpEvent(const engine::AnimationEvent& event) {
    if (IActionFrameReceiver* r = receiver()) r->enterUpEvent(event);
}
