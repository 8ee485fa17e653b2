// SimpleMoveWidget: one tween sequence at a time.
//
// The sequence holds one move or hop tween and reports its end through a callback bound to
// this component by Ref (a destroyed mover hears nothing). Starting a new move kills the old
// sequence without completing it first, so a superseded move never reports an arrival.
#include "entities/move/SimpleMoveWidget.h"

#include <cmath>
#include <stdexcept>

#include "entities/move/IMoveAgent.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace {

// Runs before the callers divide by speed: NaN and infinity fail the first test, zero and negative
// values the second.
bool ValidSpeed(float speed, const char* what) {
    if (std::isfinite(speed) && speed > 0) return true;
    engine::Debug::LogError(std::string("SimpleMoveWidget.") + what + ": speed " + std::to_string(speed) +
                            " must be above 0; the move is refused");
    return false;
}

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

bool SimpleMoveWidget::IsMoving() const { return _seq && _seq->IsActive() && !_seq->IsComplete(); }

// Kill(false) skips the completion callback, so the agent hears nothing of a stopped move. Calling
// this with no sequence does nothing.
void SimpleMoveWidget::StopMove() {
    if (_seq) _seq->Kill(false);
    _seq.reset();
}

// Shared by moves and hops; jump selects which arrival the agent is told of.
void SimpleMoveWidget::startSequence(std::shared_ptr<tween::Tween> move, bool jump) {
    StopMove();
    auto seq = tween::Tweens::NewSequence();
    seq->Append(std::move(move));
    engine::Ref<SimpleMoveWidget> self(this);
    seq->OnComplete([self, jump] {
        SimpleMoveWidget* mover = self.get();
        if (!mover) return;
        // Cleared before the agent is called, so a new move started from inside its callback finds
        // no old sequence to kill and its own _seq is not wiped afterwards.
        mover->_seq.reset();
        if (!mover->_agent) return;
        if (jump) mover->_agent->OnJumpReached();
        else mover->_agent->OnMoveReached(true);
    });
    _seq = std::move(seq);
}

void SimpleMoveWidget::MoveTo(engine::Vector3 pos, float speed, bool lookAt, bool /*lerpTrun*/) {
    // A goal that is not finite is refused without a log line, and the running move goes on.
    if (!ValidSpeed(speed, "MoveTo") || !Finite(pos)) return;
    engine::Transform* own = transform();
    _goal = pos;
    _speed = speed;
    _lookAt = lookAt;
    // Seconds for the straight line, height included: 10 units at speed 5 take 2 s.
    const float duration = (pos - own->position()).magnitude() / speed;
    startSequence(tween::Tweens::Move(own, pos, duration), false);
    if (_agent) _agent->OnMoveInit();
}

void SimpleMoveWidget::MoveTo(engine::Transform* target, float speed, bool lookTo, bool /*lerpTrun*/) {
    if (!target) {
        engine::Debug::LogError("SimpleMoveWidget.MoveTo: no target transform");
        return;
    }
    MoveTo(target->position(), speed, lookTo, false);
}

void SimpleMoveWidget::MoveTo(ITracker* /*target*/, float /*speed*/, bool /*lookAt*/) {
    throw std::logic_error("SimpleMoveWidget.MoveTo(ITracker): not implemented");
}

void SimpleMoveWidget::JumpTo(engine::Vector3 targetPos, float height, float speed, bool lookTo, float /*timerScale*/) {
    if (!ValidSpeed(speed, "JumpTo") || !Finite(targetPos)) return;
    engine::Transform* own = transform();
    _goal = targetPos;
    _speed = speed;
    _lookAt = lookTo;
    // Timed by the straight distance, not the arc, so height does not lengthen the hop.
    const float duration = (targetPos - own->position()).magnitude() / speed;
    startSequence(tween::Tweens::JumpTo(own, targetPos, tween::Ease::OutQuad, duration, nullptr, height), true);
    if (_agent) _agent->OnJumpInit();
}

void SimpleMoveWidget::Jump(float height, float time) {
    if (!std::isfinite(time) || time <= 0 || !std::isfinite(height)) {
        engine::Debug::LogError("SimpleMoveWidget.Jump: time " + std::to_string(time) + " and height " +
                                std::to_string(height) + " must be finite, the time above 0");
        return;
    }
    engine::Transform* own = transform();
    // The target is the present position, so the object comes down where it started. _goal and
    // _lookAt keep the values of the last move, and Update goes on facing that goal.
    startSequence(tween::Tweens::JumpTo(own, own->position(), tween::Ease::OutQuad, time, nullptr, height), true);
    if (_agent) _agent->OnJumpInit();
}

void SimpleMoveWidget::Update() {
    if (!_lookAt) return;
    engine::Transform* own = transform();
    // Within about 0.00001 units of the goal there is no usable direction, so the last facing
    // stays.
    if ((_goal - own->position()).sqrMagnitude() > 1e-10f) own->LookAt(_goal);
}

void SimpleMoveWidget::OnDestroy() { StopMove(); }
