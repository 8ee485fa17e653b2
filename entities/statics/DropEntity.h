#pragma once
// A dropped item (role type 8), made through the entity queue (its record lives in the
// queued-entity registry). Kicked out with DropKick it arcs to the ground under the target,
// hops once more a fifth of that distance, turns and settles on the ground; DropToMainPlayer
// makes it fly to the main player along a curve, shrinking, and disposes it after one second.
//
// Steps, one per frame: fly (the first arc) -> jump (second hop set up) -> jumping (the
// second arc) -> rotate -> over (ground snap) -> stop. Kick jumps to over. Each frame runs in
// Update; a drop disposed during a frame is neither placed nor stepped again. Main thread.
#include <cstdint>

#include "entities/statics/StaticEntity.h"

class DropEntity : public StaticEntity {
public:
    enum class STEP : int32_t { fly = 0, jump = 1, jumping = 2, rotate = 3, over = 4, stop = 5 };
    static constexpr float kFlightSeconds = 1.0f;

    std::shared_ptr<RoleData> Data() const override;
    bool IsInitBillboard() const override { return true; }
    void setLayer() override;
    // Radius 0.5, height 0.1, centre (0, 0.5, 0); the base makes it a trigger.
    void addCapsuleCollider() override;
    // Settles on the ground under target (step over first).
    void Kick(engine::Vector3 target) override;

    // Arcs from startPos to the ground under target (target itself without ground).
    void DropKick(engine::Vector3 startPos, engine::Vector3 target);
    // Flies to the main player and is disposed after kFlightSeconds; without a main player the
    // drop stops where it is (logged).
    void DropToMainPlayer();

    STEP Step() const { return step; }
    float LerpPos() const { return lerpPos; }
    float Speed() const { return speed; }
    float TrajectoryHeight() const { return trajectoryHeight; }
    bool IsFlying() const { return _fly; }
    float RandomAngle() const { return _randomAngle; }
    float RandomDistance() const { return _randomDistance; }
    float RandomHeight() const { return _randomHeight; }
    engine::Vector3 StartPos() const { return startPos; }
    engine::Vector3 TargetPos() const { return targetPos; }

protected:
    void Update() override;
    // One arc step: lerpPos advances by dt x speed (clamped to 1), the drop moves to the blend
    // of startPos and targetPos raised by trajectoryHeight x sin(lerpPos x pi).
    void arcStep(float dt);
    // The flight's frame: shrink, dispose after the flight, else the curve point. False when
    // the drop was disposed.
    bool flyStep(float dt);

    STEP step = STEP::fly;
    engine::Vector3 startPos;
    engine::Vector3 targetPos;
    engine::Vector3 dist;  // the second hop's horizontal offset
    float speed = 2;
    float trajectoryHeight = 3.5f;
    float lerpPos = 0;
    engine::Vector3 _initPosition;
    float _randomAngle = 0;
    float _randomDistance = 10;
    float _randomHeight = 1;
    bool _fly = false;
    float _timer = 0;
    float _attenuation = 0;
};
