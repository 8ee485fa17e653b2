/*
 * Binds three clip event names to empty handlers at construction, so a message sent by name finds
 * a receiver.
 */
#include "world/scripts/AnimationNotEvent.h"

AnimationNotEvent::AnimationNotEvent() {
    RegisterMessage("resetEvent", [this](const engine::Variant& e) { resetEvent(e); });
    RegisterMessage("enterAttackEvent", [this](const engine::Variant& e) { enterAttackEvent(e); });
    RegisterMessage("enterAttackBackEvent", [this](const engine::Variant& e) { enterAttackBackEvent(e); });
}
