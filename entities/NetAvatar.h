#pragma once
// The avatar of another player that follows it: the avatar state set, always a possible enemy.
// Main thread.
#include "entities/FollowEntity.h"

class NetAvatar : public FollowEntity {
public:
    bool isAbleToEnemy() const override { return true; }
    // The audio widget is disposed, then the follower's disposal.
    void Dispose() override;

protected:
    // Only looks the master up.
    void initMaster() override { Master(); }
    // Idle, avatar Run, AnyMotion, Dead (destroying death), avatar Destroy, Revive, SkillAttack
    // and BeAttack, Buff.
    void createFSMState() override;
};
