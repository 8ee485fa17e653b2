#pragma once
// The NPC that walks where the scripts send it: Idle and Run, a thin controller (radius 0.1),
// and Lua command 15 (record id, success) after each arrival has been handled. Main thread.
#include "entities/npc/Npc.h"

class PatrolNpc : public Npc {
public:
    float getColliderBox() const override { return 0.1f; }
    // The role's arrival (the next way point, or the current state), then Lua 15.
    void OnMoveReached(bool success) override;

protected:
    void createFSMState() override;
};
