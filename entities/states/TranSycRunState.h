#pragma once
// "Run" of moving traps driven by the client: the base move, then the target to the position
// sync; no run animation.
#include "entities/states/TranRunState.h"

class TranSycRunState : public TranRunState {
public:
    void executeRun(engine::Vector3 target, float speed, bool lerpTurn) override;
};
