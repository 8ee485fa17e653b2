/*
 * Plays out a monster's death as one chain: Execute stops the current move, starts the animation,
 * sends the mover away from the killer and starts a delay, and onDelayEnd then asks for the next
 * state. Both states share killerDirection and awayPoint, so a throw and a flight follow the same
 * line. The stop comes before the new move is issued.
 */
#include "entities/states/MonsterDeadState.h"

#include "core/scene/GameUtil.h"
#include "core/scene/MathHelper.h"
#include "entities/Role.h"
#include "entities/data/RoleData.h"
#include "entities/data/RoleType.h"
#include "entities/move/IMove.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/StateFlagsString.h"
#include "presentation/animation/AnimatorWidget.h"

namespace {
constexpr float kKnockBackSpeed = 15;
}  // namespace

engine::Vector3 MonsterDeadState::killerDirection(Role& monster) const {
    Actor* killer = monster.LastAttacker() != 0 ? EntityMgr::Roles().GetRole(monster.LastAttacker()) : nullptr;
    if (!killer) return monster.Forward();
    // The height difference is dropped before normalizing, so a killer on higher ground does not
    // tilt the throw. An offset of (3, 2, 4) becomes (3, 0, 4), then (0.6, 0, 0.8).
    engine::Vector3 dir = killer->Position() - monster.Position();
    dir.y = 0;
    return dir.normalized();
}

engine::Vector3 MonsterDeadState::awayPoint(Role& monster, engine::Vector3 direction, float distance) const {
    const engine::Vector3 position = monster.Position();
    // The direction points at the killer, so subtracting it moves away: from x 10, z 0 with
    // direction (0.6, 0, 0.8) and distance 1.5, the probe lands at x 9.1, z -1.2.
    const engine::Vector3 ground = GameUtil::GetGround(position - direction * distance);
    if (!MathHelper::IsInvalid(ground)) return ground;
    return position - monster.Forward() * distance - engine::Vector3::up() * static_cast<float>(dropHeight);
}

void MonsterDeadState::knockBack(Role& monster, engine::Vector3 direction) const {
    if (IMove* move = monster.TheMove())
        move->JumpTo(awayPoint(monster, direction, dist), static_cast<float>(flyHeight), kKnockBackSpeed, false, 1.0f);
}

void MonsterDeadState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    if (!liveOwner()) return;
    delayDestory = 2;
    stopMove();
    playDead();
    if (Role* monster = OwnerRole()) knockBack(*monster, killerDirection(*monster));
    startDelay(delayDestory);
}

void MonsterDeadState::onDelayEnd() {
    std::shared_ptr<RoleData> record = Data();
    // The record is read again after the delay; if it is gone by then, no change is requested.
    if (record && record->Type() == RoleType::Monster) changeState(StateFlagsString::Destroy());
}

void MonsterEscapeDeadState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    DynamicEntity* owner = liveOwner();
    if (!owner) return;
    delayDestory = 1;
    stopMove();
    if (AnimatorWidget* animator = owner->TheAnimator()) animator->PlayRunning();
    if (Role* monster = OwnerRole()) {
        const engine::Vector3 direction = killerDirection(*monster);
        knockBack(*monster, direction);
        // The run away replaces the knock-back's route.
        const engine::Vector3 flee = awayPoint(*monster, direction, static_cast<float>(disappearDist));
        std::shared_ptr<RoleData> record = Data();
        // Without a record the flight still runs, at speed 1.
        if (IMove* move = monster->TheMove()) move->MoveTo(flee, (record ? record->MoveSpeed : 0.0f) + 1, true, false);
    }
    startDelay(delayDestory);
}

void MonsterEscapeDeadState::onDelayEnd() { changeState(StateFlagsString::Destroy()); }
