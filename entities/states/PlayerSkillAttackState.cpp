/*
 * Decides what may interrupt another player's attack; returning true lets the requested state in,
 * false keeps the attack going. A refused run is kept in _cacheRunData, while a refused hit record
 * goes back through ReturnHit.
 */
#include "entities/states/PlayerSkillAttackState.h"

#include "entities/Actor.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/RoleConstants.h"
#include "entities/data/RoleData.h"
#include "entities/registry/EntityMgr.h"

// Judged by the record's role type, not the actor's class; an actor without a record is no player.
bool PlayerSkillAttackState::IsNetPlayer(const Actor* actor) {
    std::shared_ptr<RoleData> record = actor ? actor->Data() : nullptr;
    if (!record) return false;
    switch (record->Type()) {
        case RoleType::Player:
        case RoleType::MainPlayer:
        case RoleType::PlayerSkinMonster:
        case RoleType::CityLordAvatar:
        case RoleType::MainBomberMan:
        case RoleType::NetBomberMan:
        case RoleType::MonsterBomberMan:
            return true;
        default:
            return false;
    }
}

bool PlayerSkillAttackState::castingRun(const std::shared_ptr<FSMArgs>& data, SkillAttackEnum how) {
    if (_actionState != AttackActionState::Casting) return true;
    _cacheRunData = data;
    moveInPlace(data, how);
    return false;
}

bool PlayerSkillAttackState::changeToRun(BaseState& /*next*/, const std::shared_ptr<FSMArgs>& data,
                                         SkillAttackEnum how) {
    return castingRun(data, how);
}

bool PlayerSkillAttackState::changeToBeAttack(BaseState& /*next*/, const std::shared_ptr<FSMArgs>& data) {
    std::shared_ptr<BeAttackData> hit = HitRecord(data);
    // A request without a hit record leaves the attacker null, so the test below stops before it
    // reads the hit. An accepted record is not returned here, as the request still carries it.
    Actor* attacker = hit ? EntityMgr::Roles().GetRole(hit->Launther) : nullptr;
    if (attacker && !IsNetPlayer(attacker) && hit->forceHit != ForceHitType::NO) return true;
    ReturnHit(hit);
    return false;
}
