#include "entities/states/MonsterAttackState.h"

#include "entities/DynamicEntity.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/data/AttackData.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/RoleConstants.h"
#include "entities/data/RoleData.h"
#include "entities/states/PlayerSkillAttackState.h"
#include "entities/states/StateFlagsString.h"

void MonsterAttackState::Execute(const std::shared_ptr<FSMArgs>& data) {
    const FSMArg* first = data ? data->GetParam(0) : nullptr;
    const auto* found = first ? std::get_if<std::shared_ptr<AttackData>>(first) : nullptr;
    std::shared_ptr<AttackData> record = found ? *found : nullptr;
    if (!record) {
        changeState(StateFlagsString::Idle());
        return;
    }
    if (_actionState == AttackActionState::Strat) {
        _defaultCache.push_back(std::move(record));
        return;
    }
    // The replaced cast goes back to its pool; the new one starts its wind-up, so leaving
    // before its blow breaks it off like any other attack.
    RecycleCurAttackData(record);
    playRecord(record);
    AttackState::Execute(data);
}

void MonsterAttackState::onBack() {
    // The queued casts go back unplayed; the current one stays until the state is left, so the
    // end names the cast that is ending.
    RecycleAttackCache();
    _actionState = AttackActionState::Backing;
    resetActionValue();
    std::shared_ptr<FSMArgs> run = std::move(_cacheRunData);
    _cacheRunData = nullptr;
    if (run)
        changeState(StateFlagsString::Run(), std::move(run));
    else
        changeState(StateFlagsString::Idle());
}

void MonsterAttackState::onEnd() {
    onBack();
    _actionState = AttackActionState::End;
}

bool MonsterAttackState::changeToRun(BaseState& /*next*/, const std::shared_ptr<FSMArgs>& data,
                                     SkillAttackEnum how) {
    if (_actionState != AttackActionState::Casting) return true;
    _cacheRunData = data;
    moveInPlace(data, how);
    return false;
}

bool MonsterAttackState::changeToBeAttack(BaseState& /*next*/, const std::shared_ptr<FSMArgs>& data) {
    DynamicEntity* owner = Owner();
    std::shared_ptr<RoleData> record = owner && !owner->IsDispose() ? Data() : nullptr;
    const bool breakable = _actionState == AttackActionState::None || _actionState == AttackActionState::Backing ||
                           _actionState == AttackActionState::End ||
                           (_curAttackData && _curAttackData->canBreak == AttackBreakType::YES);
    if (record && !record->BreakSkillAni() && breakable) return true;
    ReturnHit(HitRecord(data));
    return false;
}
