/*
 * Sets what may interrupt a robot's attack: runs always, hits by the record's BreakSkillAni flag.
 */
#include "entities/states/RobotAttackState.h"

#include "entities/data/RoleData.h"

bool RobotAttackState::changeToRun(BaseState& /*next*/, const std::shared_ptr<FSMArgs>& /*data*/,
                                   SkillAttackEnum /*how*/) {
    return true;
}

bool RobotAttackState::changeToBeAttack(BaseState& /*next*/, const std::shared_ptr<FSMArgs>& data) {
    std::shared_ptr<RoleData> record = Data();
    // A missing record refuses the hit, just as a set flag does.
    if (record && !record->BreakSkillAni()) return true;
    ReturnHit(HitRecord(data));
    return false;
}
