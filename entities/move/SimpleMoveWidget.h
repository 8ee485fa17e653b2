#pragma once
// The light mover of moving traps: moves and hops are tweens of its object's position rather
// than walks of a character controller. A new MoveTo or JumpTo kills the sequence still
// running, so only the latest move reports its arrival. Turning, dodging and following a
// tracker are not offered (see each operation). Durations are distance / speed from the
// object's current position; a speed that is not above 0 or not finite is refused (logged).
// Main thread.
#include <memory>

#include "core/events/BaseWidget.h"
#include "entities/move/IMove.h"
#include "platform/engine/math/Vector.h"

namespace tween {
class Tween;
}

class SimpleMoveWidget : public VelaEvent::BaseWidget, public IMove {
public:
    void SetAgent(IMoveAgent* agent) override { _agent = agent; }
    void SetSpeed(float speed) override { _speed = speed; }
    engine::Vector3 Goal() const override { return _goal; }
    // Kills the running sequence without completing it (no callback).
    void StopMove() override;
    // One move tween to pos; its end reports OnMoveReached(true); OnMoveInit follows the start.
    void MoveTo(engine::Vector3 pos, float speed, bool lookAt, bool lerpTrun) override;
    // To the transform's current position (without smoothed turning); null is refused.
    void MoveTo(engine::Transform* target, float speed, bool lookTo, bool lerpTrun) override;
    // Not supported: throws std::logic_error.
    void MoveTo(ITracker* target, float speed, bool lookAt) override;
    // One hop of that height to targetPos; its end reports OnJumpReached; OnJumpInit follows
    // the start. timerScale has no effect.
    void JumpTo(engine::Vector3 targetPos, float height, float speed, bool lookTo, float timerScale) override;
    // One hop in place of that height lasting time [s].
    void Jump(float height, float time) override;
    void RotateTo(float /*targetYaw*/, float /*rotSpeed*/) override {}
    void RotateToImme(float /*targetYaw*/) override {}
    void RotateToImme(engine::Vector3 /*dir*/) override {}
    void StopRotate() override {}
    bool IsInFly() const override { return false; }
    bool DodgeTo(engine::Vector3 /*pos*/, float /*dodgeSpeed*/) override { return false; }
    bool DodgeTo(engine::Vector3 /*pos*/, float /*dodgeSpeed*/, DodgeCallback /*callBack*/) override { return false; }

    bool IsMoving() const;

protected:
    // Faces the goal while _lookAt.
    void Update() override;
    void OnDestroy() override;

private:
    void startSequence(std::shared_ptr<tween::Tween> move, bool jump);

    engine::Vector3 _goal;
    IMoveAgent* _agent = nullptr;
    bool _lookAt = false;
    std::shared_ptr<tween::Tween> _seq;
    float _speed = 0;
};
