#pragma once
// "Run" of avatars: moves with the request's turn smoothing and reports the move to Lua at
// once (SyncHelper::SendMove); accepts "BeAttack".
#include "entities/states/RunState.h"

class AvatarRunState : public RunState {
public:
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    void executeRun(engine::Vector3 target, float speed, bool lerpTurn) override;
};
