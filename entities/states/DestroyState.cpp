#include "entities/states/DestroyState.h"

#include "entities/states/StateFlagsString.h"

bool DestroyState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    if (next.ActionFlag() == StateFlagsString::Destroy()) return true;
    // A refused hit carries a pooled record, which goes back to its pool.
    if (next.ActionFlag() == StateFlagsString::BeAttack()) ReturnHit(HitRecord(data));
    return false;
}
