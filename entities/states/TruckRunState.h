#pragma once
// "Run" of the client-driven vehicles: the base move, then the target to the position sync.
#include "entities/states/RunState.h"

class TruckRunState : public RunState {
public:
    void executeRun(engine::Vector3 target, float speed, bool lerpTurn) override;
};
