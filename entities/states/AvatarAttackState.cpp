/*
 * Filters requests made during an avatar's attack: a refused hit is handed to ReturnHit, a refused
 * run is kept in _cacheRunData, and other requests pass.
 */
#include "entities/states/AvatarAttackState.h"

#include "entities/data/BeAttackData.h"
#include "entities/data/RoleData.h"
#include "entities/states/StateFlagsString.h"

bool AvatarAttackState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    if (next.ActionFlag() == StateFlagsString::BeAttack()) {
        std::shared_ptr<BeAttackData> hit = HitRecord(data);
        std::shared_ptr<RoleData> record = Data();
        // A missing hit or a missing record counts as a refusal too.
        if (hit && record && hit->Launther == record->MasterId) return true;
        ReturnHit(hit);
        return false;
    }
    if (next.ActionFlag() == StateFlagsString::Run()) {
        if (_actionState == AttackActionState::None || _actionState == AttackActionState::Backing ||
            _actionState == AttackActionState::End)
            return true;
        // Reached in Strat and Casting; a later run request replaces the one kept before.
        _cacheRunData = data;
        return false;
    }
    return true;
}
