#pragma once
// A scenery walker (role type 30): walks its way points one by one, fading in where it starts
// (FadeIn) and out when the last point is reached. It keeps the entity role's states and has
// a controller of radius 0. Main thread.
#include "entities/EntityRole.h"

class Walker : public EntityRole {
public:
    static constexpr float kFadeSeconds = 1.0f;

    // Fades in over kFadeSeconds and is placed on the ground at start.
    void FadeIn(engine::Vector3 start);
    // With way points left: the next one is run to at the record's speed. Otherwise the walker
    // fades out, its way points are dropped and the current state hears of the arrival.
    void OnMoveReached(bool success) override;
    float getColliderBox() const override { return 0; }
};
