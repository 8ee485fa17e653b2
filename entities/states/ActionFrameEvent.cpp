#include "entities/states/ActionFrameEvent.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AnimatorController.h"

void ActionFrameEvent::Awake() {
    RegisterMessage(kResetEvent, [this](const engine::Variant& a) { resetEvent(engine::AnimationEventFromArgument(a)); });
    RegisterMessage(kEnterAttackEvent,
                    [this](const engine::Variant& a) { enterAttackEvent(engine::AnimationEventFromArgument(a)); });
    RegisterMessage(kEnterAttackBackEvent,
                    [this](const engine::Variant& a) { enterAttackBackEvent(engine::AnimationEventFromArgument(a)); });
    RegisterMessage(kEnterUpEvent, [this](const engine::Variant& a) { enterUpEvent(engine::AnimationEventFromArgument(a)); });
}
