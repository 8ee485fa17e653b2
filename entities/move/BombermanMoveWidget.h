#pragma once
// The grid mini-game's mover of the local player: steered by a direction. MoveTo and JumpTo
// both take their point as the direction to walk and their speed as the walking speed; each
// frame the character controller (when there is one and it is enabled) moves along the
// normalised direction at that speed and the model turns towards it (spherical blend 0.6 a
// frame). A zero direction stands still; no arrival is ever reported, and no gravity is
// applied. The base walk does not run. Main thread.
#include "entities/move/MoveWidget.h"

class BombermanMoveWidget : public MoveWidget {
public:
    void MoveTo(engine::Vector3 pos, float speed, bool lookTo, bool lerpTrun) override;
    void JumpTo(engine::Vector3 targetPos, float height, float speed, bool lookTo, float timerScale) override;
    engine::Vector3 Dir() const { return dir; }

protected:
    void Update() override;
    // The agent's model turns towards the horizontal direction by the blend factor.
    void turnTowards(engine::Vector3 direction, float factor);

    engine::Vector3 dir;
    engine::Vector3 goal;
};
