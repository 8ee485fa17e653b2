#pragma once
// The non-player character: never an attack target, idles without telling Lua, sits on layer
// Role (its particle objects on TransparentFXNpc) and pauses its animator while masked. Its
// state set is Idle alone. The variants (AirNpc, PortalNpc, PatrolNpc, GpuNpc, GpuPatrolNpc)
// derive from it. Main thread.
#include "entities/EntityRole.h"

class Npc : public EntityRole {
public:
    // How long a non-player character fades in when it appears.
    static constexpr float kFadeInSeconds = 1.0f;

    bool isAbleToEnemy() const override { return false; }
    // Nothing: an NPC's idling is no news for the scripts.
    void InIdle() override {}
    // The actor's masks, then the animator paused while masked and resumed when not.
    void SetBodyMask(bool masked) override;
    void SetBodyMaskAll(bool masked) override;

protected:
    void createFSMState() override;
    // Idle, then the role effects' fade-in over kFadeInSeconds.
    void doInitilize() override;
    void setLayer() override;
    void pauseAnimator(bool masked);
};
