#pragma once
// The homing mover of pick-up effects: it flies at the target's aim point (no pull-back) with
// the default ease, re-aims every frame and speeds up by kAcceleration units per second each
// second. Main thread.
#include "entities/move/BulletMoveWidget.h"

class PickUpMoveWidget : public BulletMoveWidget {
public:
    static constexpr float kAcceleration = 6.0f;

    void MoveTo(engine::Vector3 pos, float speed, bool lookAt, bool lerpTrun) override {
        BulletMoveWidget::MoveTo(pos, speed, lookAt, lerpTrun);
    }
    void MoveTo(engine::Transform* target, float speed, bool lookTo, bool lerpTrun) override {
        BulletMoveWidget::MoveTo(target, speed, lookTo, lerpTrun);
    }
    void MoveTo(ITracker* target, float speed, bool lookAt) override;
    void onUpdate(float deltaTime) override;
};
