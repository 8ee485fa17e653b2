/*
 * Keeps the local player's attack going through run requests and unforced hits, and clears the
 * cast queue on leaving.
 */
#include "entities/states/MainPlayerSkillAttackState.h"

#include "entities/Role.h"
#include "entities/data/AttackData.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/data/RoleConstants.h"
#include "entities/move/SyncHelper.h"
#include "entities/registry/EntityMgr.h"

bool MainPlayerSkillAttackState::changeToRun(BaseState& /*next*/, const std::shared_ptr<FSMArgs>& data,
                                             SkillAttackEnum how) {
    if (moveInPlace(data, how))
        if (Role* role = OwnerRole())
            SyncHelper::SyncPosition(role->ID(), role->Position(), data->GetParam<engine::Vector3>(0));
    return false;
}

bool MainPlayerSkillAttackState::changeToBeAttack(BaseState& /*next*/, const std::shared_ptr<FSMArgs>& data) {
    std::shared_ptr<BeAttackData> hit = HitRecord(data);
    // A hit gets through only when its attacker is still registered and it carries a force; a
    // refused record goes back through ReturnHit here.
    if (hit && EntityMgr::Roles().GetRole(hit->Launther) && hit->forceHit != ForceHitType::NO) return true;
    ReturnHit(hit);
    return false;
}

void MainPlayerSkillAttackState::Complete() {
    // Taken out first: the casts still queued are broken off after the running one ends.
    std::deque<std::shared_ptr<AttackData>> queued;
    queued.swap(_defaultCache);
    SkillAttackState::Complete();
    for (std::shared_ptr<AttackData>& record : queued) {
        // The GUID is read before the record goes back to the pool; with two casts queued, both
        // are broken off in queue order.
        onBreakAttack(record->skillGUID);
        DataCachePoolMgr::RecycleAttackData(record);
    }
}
