#pragma once
// "Run" of the main player: each new target goes to the position sync (SyncHelper::
// SyncPosition) unless the player rides as a passenger (move lock), when no move starts; Lua
// hears 29 stateVoidePlay (1) on every run request and 32 OnStopRunAudio when the run ends.
#include "entities/states/RunState.h"

class MainPlayerRunState : public RunState {
public:
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void executeRun(engine::Vector3 target, float speed, bool lerpTurn) override;
    void Complete() override;
};
