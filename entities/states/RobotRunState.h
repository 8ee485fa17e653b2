#pragma once
// "Run" of robots: the base move, then the move reported to Lua at once.
#include "entities/states/RunState.h"

class RobotRunState : public RunState {
public:
    void executeRun(engine::Vector3 target, float speed, bool lerpTurn) override;
};
