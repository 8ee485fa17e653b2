#pragma once
// The grid mini-game's mover of a monster: walks a queue of points (JumpTo appends one and
// sets the speed), faster the longer the queue (0.8 + 0.2 per queued point), straight (not
// through the controller), and reports OnMoveReached(true) when its last point is reached.
// MoveTo starts a knock-away flight instead: the queue is dropped and the monster slides
// along the point's horizontal direction, starting at the given speed and slowing by
// flyAddSubSpeed a second, spinning 10 degrees a frame, until the speed is used up (when
// lookTo is false no flight starts). Main thread.
#include <vector>

#include "entities/move/BombermanMoveWidget.h"

class BombermanMonsterMoveWidget : public BombermanMoveWidget {
public:
    // Starts a flight along pos (a direction) at speed; isGoFly = lookTo.
    void MoveTo(engine::Vector3 pos, float speed, bool lookTo, bool lerpTrun) override;
    // Queues targetPos; the walking speed becomes speed.
    void JumpTo(engine::Vector3 targetPos, float height, float speed, bool lookTo, float timerScale) override;

    const std::vector<engine::Vector3>& Targets() const { return targets; }
    float AddSpeed() const { return addSpeed; }
    bool IsGoFly() const { return isGoFly; }
    float FlyAddSpeed() const { return flyAddSpeed; }

protected:
    void Update() override;
    void flyStep(float dt);
    void walkStep(float dt);

    std::vector<engine::Vector3> targets;
    float addSpeed = 1;
    bool isGoFly = false;
    float flyAddSpeed = 10;
    float flyAddSubSpeed = 20;
};
