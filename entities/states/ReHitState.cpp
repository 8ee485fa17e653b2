/*
 * Plays a timed reaction: Execute stores the request, fires the begin trigger and starts a
 * countdown whose end runs onEnd. The countdown captures this state, so its id is kept in timerId_
 * for cancelling, with 0 meaning none is running.
 */
#include "entities/states/ReHitState.h"

#include "core/timers/TimerMgr.h"
#include "entities/DynamicEntity.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/camera/IPlayerCamera.h"

ReHitState::~ReHitState() {
    // A countdown outliving the state would call into a destroyed object.
    if (timerId_ > 0) VelaTimer::TimerMgr::Remove(timerId_);
}

void ReHitState::onDispose() {
    if (timerId_ > 0) VelaTimer::TimerMgr::Remove(timerId_);
    timerId_ = 0;
}

void ReHitState::trigger(const std::string& name) {
    if (name.empty()) return;
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* widget = owner->TheAnimator())
            if (engine::Animator* animator = widget->animator()) animator->SetTrigger(name);
}

void ReHitState::Execute(const std::shared_ptr<FSMArgs>& data) {
    DynamicEntity* owner = Owner();
    if (!owner) return;
    if (AnimatorWidget* widget = owner->TheAnimator()) {
        widget->ResetSpeed();
        widget->RestActionValue();
    }
    const float duration = data ? data->GetParam<float>(0) : 0.0f;
    beginMotion = data ? data->GetParam<std::string>(1) : std::string();
    durMotion = data ? data->GetParam<std::string>(2) : std::string();
    endMotion = data ? data->GetParam<std::string>(3) : std::string();
    callback_ = data ? data->GetParam<FSMCallback>(4) : FSMCallback();
    onComplet = nullptr;
    // An empty callback leaves onComplet empty, which onEnd checks; otherwise the role id is
    // wrapped in a Variant for it.
    if (callback_) {
        FSMCallback callback = callback_;
        onComplet = [callback](int64_t id) { callback(engine::Variant(id)); };
    }
    trigger(beginMotion);
    // A second request during a running reaction cancels the first countdown, so only the newest
    // one reaches onEnd.
    onDispose();
    timerId_ = VelaTimer::TimerMgr::SetCountDown(duration, [this](int32_t) {
        // Cleared before onEnd, so a countdown started from within the completion callback keeps
        // its own id.
        timerId_ = 0;
        onEnd();
    });
    // A negative id is stored as 0, the one value for no timer.
    if (timerId_ < 0) timerId_ = 0;
}

void ReHitState::onEnd() {
    trigger(endMotion);
    // The main player's camera follows smoothly again (the camera registers itself below).
    if (ownerID_ != 0 && ownerID_ == EntityMgr::Roles().PlayerID)
        if (IPlayerCamera* camera = IPlayerCamera::Instance()) camera->ChangeFollowType(1);
    if (onComplet) onComplet(ownerID_);
}
