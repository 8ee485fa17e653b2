#pragma once
// The entity role that story cut-scenes drive: it loads outside the pools' level life, lives on
// the cut-scene layer and reports the end of a scripted walk once. Main thread.
#include <functional>
#include <string>

#include "entities/EntityRole.h"

class CGActor : public EntityRole {
public:
    using MoveComplete = std::function<void()>;

    // Stores the completion and runs to target at speed playing the named motion.
    FSMChangeStatu ActorMoveTo(engine::Vector3 target, const std::string& motionName, float speed,
                               MoveComplete completion);
    // The role's handling, then the stored completion once.
    void OnMoveReached(bool success) override;
    // The entity role's spawn step, then the body and everything under it go to layer CGRole.
    void onRoleSpawned(engine::GameObject* object) override;
    // Not built in, pool type None, use Model, release interval 5, one copy.
    void loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) override;
    bool HasPendingMove() const { return static_cast<bool>(_moveCompleteAction); }

protected:
    // CGIdle (Idle), CGRun (Run), Sit and AnyMotion.
    void createFSMState() override;

    MoveComplete _moveCompleteAction;
};
