// BulletMoveWidget and PickUpMoveWidget: position tweens steered once a frame.
//
// The move tween's end runs one callback bound to this component by Ref: the mover goes back
// to None first and then tells its agent, so an agent that starts a new move from its arrival
// handler keeps that new move. Re-aiming replaces the tween by a new one from the current
// position to the new goal over the new duration (the old one killed without completing), the
// same as changing the end value and restarting it.
#include "entities/move/BulletMoveWidget.h"

#include <cmath>
#include <stdexcept>

#include "core/scene/MathHelper.h"
#include "entities/move/IMoveAgent.h"
#include "entities/move/ITracker.h"
#include "entities/move/PickUpMoveWidget.h"
#include "entities/move/RoleTracker.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace {

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// The comparison comes after the finite check, so NaN and infinity are refused as well as 0 and
// negative speeds.
bool BulletMoveWidget::ValidSpeed(float speed, const char* what) {
    if (std::isfinite(speed) && speed > 0) return true;
    engine::Debug::LogError(std::string("BulletMoveWidget.") + what + ": speed " + std::to_string(speed) +
                            " must be above 0; the move is refused");
    return false;
}

// Both refusals come before the first write, so a refused call leaves a running move as it was.
bool BulletMoveWidget::beginTrack(ITracker* target, float speed, bool lookAt, const char* owner) {
    if (!target) {
        engine::Debug::LogError(std::string(owner) + ".MoveTo: no tracker to follow");
        return false;
    }
    if (!ValidSpeed(speed, "MoveTo(tracker)")) return false;
    _target = target;
    _arrial = false;
    _type = Type::Track;
    const auto* role = dynamic_cast<const RoleTracker*>(target);
    _trackId = role ? role->RoleId() : 0;
    _speed = speed;
    _lookAt = lookAt;
    _curTargetPosition = target->Position();
    return true;
}

void BulletMoveWidget::StopMove() {
    if (_tween) _tween->Kill(false);
    _tween.reset();
}

void BulletMoveWidget::startMoveTween(bool eased) {
    StopMove();
    _easedTween = eased;
    auto move = tween::Tweens::Move(transform(), _goal, _duration);
    if (!eased) move->SetEase(tween::Ease::Linear);
    engine::Ref<BulletMoveWidget> self(this);
    // The tween owns this callback, so a shared pointer to itself here would keep it alive for
    // good; the weak one only serves to recognise it.
    std::weak_ptr<tween::Tween> mine = move;
    move->OnComplete([self, mine] {
        BulletMoveWidget* mover = self.get();
        // A tween that has been replaced no longer matches _tween, and its end must not reset or
        // report the move that followed it.
        if (!mover || mover->_tween != mine.lock()) return;
        mover->_tween.reset();
        mover->_type = Type::None;
        if (mover->_agent) mover->_agent->OnMoveReached(true);
    });
    _tween = std::move(move);
}

void BulletMoveWidget::finishNow() {
    // Set before the tween is completed: the agent may start a new move from its arrival handler,
    // which clears _arrial again, and a later write would stop that move in onUpdate.
    _arrial = true;
    // The completion callback resets _tween while Kill is still running, so the local copy keeps
    // the tween alive until Kill returns.
    if (std::shared_ptr<tween::Tween> running = _tween) running->Kill(true);
}

void BulletMoveWidget::MoveTo(engine::Vector3 pos, float speed, bool lookAt, bool /*lerpTrun*/) {
    if (!ValidSpeed(speed, "MoveTo") || !Finite(pos)) return;
    _type = Type::Line;
    _arrial = false;
    _target = nullptr;
    _trackId = 0;
    _goal = pos;
    _speed = speed;
    _lookAt = lookAt;
    // Seconds for the straight distance: 10 units at speed 20 take 0.5 s. onUpdate counts the same
    // value down.
    _duration = (pos - transform()->position()).magnitude() / speed;
    startMoveTween(false);
    if (_agent) _agent->OnMoveInit();
}

void BulletMoveWidget::MoveTo(ITracker* target, float speed, bool lookAt) {
    if (!beginTrack(target, speed, lookAt, "BulletMoveWidget")) return;
    const engine::Vector3 at = _curTargetPosition;
    const engine::Vector3 here = transform()->position();
    // Raised by the target's height offset and pulled back horizontally: from (0, 0, 0) to a
    // target at (0, 0, 10) with a height offset of 1, the goal is (0, 1, 9.8).
    _goal = at + engine::Vector3::up() * target->HartOffectY() - MathHelper::GetDirByXZ(here, at) * kTrackPullBack;
    _duration = (_goal - here).magnitude() / speed;
    startMoveTween(false);
}

void BulletMoveWidget::JumpTo(engine::Vector3 targetPos, float height, float speed, bool lookTo, float /*timerScale*/) {
    if (!ValidSpeed(speed, "JumpTo") || !Finite(targetPos) || !std::isfinite(height)) return;
    StopMove();
    _type = Type::Parabola;
    _arrial = false;
    _target = nullptr;
    _trackId = 0;
    _goal = targetPos;
    _speed = speed;
    _lookAt = lookTo;
    _duration = (targetPos - transform()->position()).magnitude() / speed;
    // The jump is not kept in _tween, so when _duration runs out finishNow finds no tween to
    // complete, and the jump reports from its own end.
    auto jump = tween::Tweens::JumpTo(transform(), targetPos, tween::kDefaultEase, _duration, nullptr, height);
    engine::Ref<BulletMoveWidget> self(this);
    jump->OnComplete([self] {
        BulletMoveWidget* mover = self.get();
        if (!mover) return;
        engine::Debug::Log("OnComplete");
        // Only a mover still in the jump goes back to None; a move started in the meantime keeps
        // its type.
        if (mover->_type == Type::Parabola) mover->_type = Type::None;
        if (mover->_agent) mover->_agent->OnJumpReached();
    });
    if (_agent) _agent->OnJumpInit();
}

void BulletMoveWidget::Jump(float /*height*/, float /*time*/) { throw std::logic_error("Unuse Function"); }

bool BulletMoveWidget::trackLost() const { return !EntityMgr::Roles().GetRole(_trackId); }

void BulletMoveWidget::onUpdate(float deltaTime) {
    if (_arrial || _type == Type::None) return;
    _duration -= deltaTime;
    // With 0.02 s left and a frame of 0.03 s the move is completed here, whatever point the tween
    // has reached.
    if (_duration < 0) {
        finishNow();
        return;
    }
    engine::Transform* own = transform();
    // A goal at the object's own position gives no direction to look in.
    if (_lookAt && (_goal - own->position()).sqrMagnitude() > 1e-10f) own->LookAt(_goal);
    if (_type != Type::Track || !_target) return;
    if (trackLost()) {
        // The move ends at the last goal it aimed at, and the agent gets the usual arrival report.
        _duration = 0;
        finishNow();
        return;
    }
    const engine::Vector3 at = _target->Position();
    // A target that stands still keeps the running tween; a new one is made only when it has
    // moved.
    if (MathHelper::Vector3Equal(at, _curTargetPosition)) return;
    _curTargetPosition = at;
    const engine::Vector3 here = own->position();
    // The first aim in MoveTo takes kTrackPullBack off along the horizontal direction; a new aim
    // adds the target's forward offset along it instead.
    _goal = at + engine::Vector3::up() * _target->HartOffectY() + MathHelper::GetDirByXZ(here, at) * _target->HartOffectZ();
    // Uses the present _speed, so a value given by SetSpeed during the flight counts from the next
    // new aim.
    _duration = (_goal - here).magnitude() / _speed;
    startMoveTween(_easedTween);
}

void BulletMoveWidget::Update() { onUpdate(engine::Time::deltaTime()); }

// The tween moves this object's transform, so it ends together with the component.
void BulletMoveWidget::OnDestroy() { StopMove(); }

// ---- PickUpMoveWidget ----

void PickUpMoveWidget::MoveTo(ITracker* target, float speed, bool lookAt) {
    // From here on _target is set, which is what makes onUpdate steer the move.
    if (!beginTrack(target, speed, lookAt, "PickUpMoveWidget")) return;
    const engine::Vector3 at = _curTargetPosition;
    _goal = at + engine::Vector3::up() * target->HartOffectY();
    _duration = (_goal - transform()->position()).magnitude() / speed;
    // Eased, unlike the bullet's moves, which are linear.
    startMoveTween(true);
}

void PickUpMoveWidget::onUpdate(float deltaTime) {
    if (_arrial || _type == Type::None) return;
    _duration -= deltaTime;
    if (_duration < 0) {
        finishNow();
        return;
    }
    engine::Transform* own = transform();
    if (_lookAt && (_goal - own->position()).sqrMagnitude() > 1e-10f) own->LookAt(_goal);
    // Only a followed target is steered; a straight move or a jump runs as the bullet's.
    if (!_target) return;
    if (trackLost()) {
        _duration = 0;
        finishNow();
        return;
    }
    const engine::Vector3 previousGoal = _goal;
    _goal = _target->Position() + engine::Vector3::up() * _target->HartOffectY();
    // The speed grows every frame, so the duration is worked out anew and the tween replaced each
    // frame, even when the target stands still.
    _speed += kAcceleration * deltaTime;
    // Measured to the goal of the frame before, while the new tween heads for the goal just
    // computed.
    _duration = (previousGoal - own->position()).magnitude() / _speed;
    startMoveTween(true);
}
