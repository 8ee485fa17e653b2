#pragma once
// The server-driven hostile role. Its moves come from the server as way-point runs; it adds a
// memory of the one run target that a server correction interrupted (resumed on arrival), the
// report of the landing point that a knock-back produces, and its state set: the part
// entity's Idle, Run, Sit and AnyMotion, then hit (MonsterBeAttackState), Buff, SkillAttack
// (MonsterAttackState), Dead and Destroy. Main thread.
#include "entities/EntityRole.h"
#include "platform/engine/math/Vector.h"

class Monster : public EntityRole {
public:
    // How long a monster fades in when it appears.
    static constexpr float kFadeInSeconds = 1.0f;

    Monster();

    // The target of the interrupted run; MathHelper::Invalid3 when none.
    engine::Vector3 LastMoveTarget() const { return _lastMoveTarget; }
    // Kept only while none is stored, so the first of several corrections in a row is the one
    // resumed; the invalid position always clears it.
    void LastMoveTarget(engine::Vector3 target);

    // Lua command 12 (role id, x, y, z): where a knock-back landed this monster.
    void SyncPosition(engine::Vector3 point) override;
    // Turns the monster into a boss; nothing here.
    void changeToBoss() {}
    // Does nothing: a monster's moves are the server's.
    void PathRequestFail() {}

    // The next way point; else the interrupted run is resumed; else the current state hears
    // of the arrival (see the .cpp).
    void OnMoveReached(bool success) override;

protected:
    void createFSMState() override;
    // Idle, then the role effects' fade-in over kFadeInSeconds.
    void doInitilize() override;
    // The state sets after the part entity's four: hit, Buff, SkillAttack, the given Dead
    // state and Destroy; shared with the fleeing kind.
    void addCombatStates(std::shared_ptr<BaseState> dead);

    engine::Vector3 _lastMoveTarget;
};
