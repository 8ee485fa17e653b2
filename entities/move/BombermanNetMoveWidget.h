#pragma once
// The grid mini-game's mover of another player: walks straight (not through the controller)
// to the last reported position and, on arrival, snaps onto it, takes the reported yaw and
// reports OnMoveReached(true) once. MoveTo sets the goal and speed; JumpTo also the yaw (its
// height argument). Any point is a goal, the world origin included. Main thread.
#include "entities/move/BombermanMoveWidget.h"

class BombermanNetMoveWidget : public BombermanMoveWidget {
public:
    void MoveTo(engine::Vector3 pos, float speed, bool lookTo, bool lerpTrun) override;
    // height: the yaw in degrees to take on arrival.
    void JumpTo(engine::Vector3 targetPos, float height, float speed, bool lookTo, float timerScale) override;
    bool HasGoal() const { return hasGoal_; }
    float AddTime() const { return addTime; }

protected:
    void Update() override;

    float addTime = 0;
    engine::Vector3 lastPoint;
    bool hasGoal_ = false;
};
