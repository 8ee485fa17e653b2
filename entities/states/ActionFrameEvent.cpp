#include "entities/states/ActionFrameEvent.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AnimatorController.h"

namespace {
// A message sent by other code than an animator carries no event: receivers get an empty one.
const engine::AnimationEvent& EventOf(const engine::Variant& argument) {
    static const engine::AnimationEvent none;
    const engine::AnimationEvent* event = engine::Animator::EventOf(argument);
    return event ? *event : none;
}
}  // namespace

void ActionFrameEvent::Awake() {
    RegisterMessage(kResetEvent, [this](const engine::Variant& a) { resetEvent(EventOf(a)); });
    RegisterMessage(kEnterAttackEvent, [this](const engine::Variant& a) { enterAttackEvent(EventOf(a)); });
    RegisterMessage(kEnterAttackBackEvent, [this](const engine::Variant& a) { enterAttackBackEvent(EventOf(a)); });
    RegisterMessage(kEnterUpEvent, [this](const engine::Variant& a) { enterUpEvent(EventOf(a)); });
}
