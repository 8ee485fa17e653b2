#pragma once
// The early robot (role type 56): a robot that also tells the scripts of every arrival (Lua
// command 15 onMoveReached with the record id and the success flag), and whose controller is
// 0.1 wide. Main thread.
#include "entities/Robot.h"

class EarlyRobot : public Robot {
public:
    // The role's arrival; on success the turn to the look-at role; then Lua command 15 when
    // the role has a record. (In place of the robot's, not after it.)
    void OnMoveReached(bool success) override;
    float getColliderBox() const override { return 0.1f; }
};
