#pragma once
// A client-steered fighter (role types Robot 23 and CGFightActor 28): a role with the full
// fighting state set whose moves go to the server as they start (the robot run state, Lua
// command 1) and whose knock-back landing points go as monster position syncs (Lua command 12
// with id, x, y, z). A successful arrival turns it towards its look-at role. Main thread.
#include "entities/EntityRole.h"

class Robot : public EntityRole {
public:
    // Lua command 12 MonsterPositionSyncMsg with (role id, x, y, z).
    void SyncPosition(engine::Vector3 position) override;
    // The role's arrival; then, on success, the turn to the look-at role (forgetting it).
    void OnMoveReached(bool success) override;

protected:
    // The entity role's states, then: Run RobotRunState (replacing RunState), Buff,
    // BeAttack, SkillAttack RobotAttackState, Destroy (and the death, merge and crawl states
    // where they are built).
    void createFSMState() override;
};
