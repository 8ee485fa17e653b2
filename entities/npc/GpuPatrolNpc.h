#pragma once
// The GPU NPC that patrols: Idle as GpuNpc, Run as CpuRunState with a GPU player (else
// RunState), a thin controller (radius 0.1) and Lua command 15 after each arrival. Main thread.
#include "entities/npc/GpuNpc.h"

class GpuPatrolNpc : public GpuNpc {
public:
    float getColliderBox() const override { return 0.1f; }
    void OnMoveReached(bool success) override;

protected:
    void createFSMState() override;
};
