#pragma once
// The deaths of monsters. MonsterDeadState: the monster falls and is thrown back `dist` units
// away from its killer (the role registered under its last attacker; without one, backwards
// along its own forward), onto the ground below that point or, over a gap, `dropHeight` units
// lower; after 2 s a monster of role type Monster goes to "Destroy", other monster types stay
// dead. MonsterEscapeDeadState: the monster runs `disappearDist` units straight away from its
// killer instead of falling, and goes to "Destroy" after 1 s. The delays follow DeadState's
// rules (cancelled when the role leaves "Dead"). Main thread.
#include <cstdint>
#include <limits>

#include "entities/states/DeadState.h"
#include "platform/engine/math/Vector.h"

class Role;

class MonsterDeadState : public DeadState {
public:
    void Execute(const std::shared_ptr<FSMArgs>& data) override;

    float delayDestory = std::numeric_limits<float>::max();
    float dist = 1.5f;
    int32_t dropHeight = 5;
    int32_t flyHeight = 0;

protected:
    void onDelayEnd() override;
    // Horizontal unit direction from the monster to its killer (zero when they stand on one
    // spot); the monster's forward without a killer.
    engine::Vector3 killerDirection(Role& monster) const;
    // The ground below (monster - direction * distance); over a gap the point that distance
    // behind the monster along its forward, dropHeight lower.
    engine::Vector3 awayPoint(Role& monster, engine::Vector3 direction, float distance) const;
    // The knock-back: the mover's jump to the away point at dist, height flyHeight, speed 15.
    void knockBack(Role& monster, engine::Vector3 direction) const;
};

class MonsterEscapeDeadState : public MonsterDeadState {
public:
    void Execute(const std::shared_ptr<FSMArgs>& data) override;

    int32_t disappearDist = 8;

protected:
    void onDelayEnd() override;
};
