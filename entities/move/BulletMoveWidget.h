#pragma once
// The mover of bullets: straight moves (Line), homing moves that follow a target (Track) and
// one-hop jumps (Parabola), each a tween of its object's position.
//
// Each frame (onUpdate) a running move counts its seconds down and is completed at once when
// they run out; a homing move ends at once when its target role is no longer registered, and
// when the target moved it aims again at the target's new point with a duration of the
// distance left over its speed. A move that ends reports once (OnMoveReached(true), a jump
// OnJumpReached), after the mover is back to None. A new move replaces the running one. Speeds
// not above 0 or not finite are refused (logged), so no move has an endless duration.
// Main thread.
#include <cstdint>
#include <memory>

#include "core/events/BaseWidget.h"
#include "entities/move/IMove.h"
#include "platform/engine/math/Vector.h"

namespace tween {
class Tween;
}

class BulletMoveWidget : public VelaEvent::BaseWidget, public IMove {
public:
    enum class Type : int32_t { None = 0, Line = 1, Track = 2, Parabola = 3 };
    // The homing bullet aims this far short of its target, horizontally.
    static constexpr float kTrackPullBack = 0.2f;

    void SetAgent(IMoveAgent* agent) override { _agent = agent; }
    void SetSpeed(float speed) override { _speed = speed; }
    engine::Vector3 Goal() const override { return _goal; }
    // Kills the move tween without completing it; a running jump goes on.
    void StopMove() override;
    // Line: a linear move tween to pos; OnMoveInit.
    void MoveTo(engine::Vector3 pos, float speed, bool lookAt, bool lerpTrun) override;
    // No effect.
    void MoveTo(engine::Transform* /*target*/, float /*speed*/, bool /*lookTo*/, bool /*lerpTrun*/) override {}
    // Track: a homing move at that speed (the tracker must outlive the move or be a
    // RoleTracker, whose role id is watched). No OnMoveInit.
    void MoveTo(ITracker* target, float speed, bool lookAt) override;
    // Parabola: a one-hop jump tween of that height to targetPos; OnJumpInit.
    void JumpTo(engine::Vector3 targetPos, float height, float speed, bool lookTo, float timerScale) override;
    // Not offered: throws std::logic_error("Unuse Function").
    void Jump(float height, float time) override;
    void RotateTo(float /*targetYaw*/, float /*rotSpeed*/) override {}
    void RotateToImme(float /*targetYaw*/) override {}
    void RotateToImme(engine::Vector3 /*dir*/) override {}
    void StopRotate() override {}
    bool IsInFly() const override { return false; }
    bool DodgeTo(engine::Vector3 /*pos*/, float /*dodgeSpeed*/) override { return false; }
    bool DodgeTo(engine::Vector3 /*pos*/, float /*dodgeSpeed*/, DodgeCallback /*callBack*/) override { return false; }

    Type MoveType() const { return _type; }
    bool Arrived() const { return _arrial; }
    int64_t TrackId() const { return _trackId; }
    float Speed() const { return _speed; }
    float Duration() const { return _duration; }
    const std::shared_ptr<tween::Tween>& CurrentTween() const { return _tween; }

    // One frame of the move (Update calls it with the frame time).
    virtual void onUpdate(float deltaTime);

protected:
    void Update() override;
    void OnDestroy() override;

    // A linear (or, with eased, the default-eased) move tween from here to _goal over
    // _duration, replacing _tween; its end sets None and reports the arrival.
    void startMoveTween(bool eased);
    // _arrial, then _tween completed at once (its end reports).
    void finishNow();
    // The tracked role is gone (a tracker without a role id counts as gone).
    bool trackLost() const;
    static bool ValidSpeed(float speed, const char* what);
    // The common start of a move after a tracker: refuses a null tracker (logged under the
    // owner's class name) or a bad speed, else takes the tracker, its role id, the speed, the
    // look flag and the target's position. The caller sets _goal and _duration and starts.
    bool beginTrack(ITracker* target, float speed, bool lookAt, const char* owner);

    bool _arrial = false;
    int64_t _trackId = 0;
    engine::Vector3 _goal;
    ITracker* _target = nullptr;
    engine::Vector3 _curTargetPosition;
    IMoveAgent* _agent = nullptr;
    float _speed = 0;
    bool _lookAt = false;
    std::shared_ptr<tween::Tween> _tween;
    float _duration = 0;
    Type _type = Type::None;
    bool _easedTween = false;  // the running move tween uses the default ease (pick-ups)
};
