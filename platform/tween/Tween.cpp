// Tween timing. Time runs in `elapsed_` (seconds since the delay ended, over all loops);
// ApplyAt turns it into the loop index and the progress within the loop, so forward and
// backward play, yoyo and incremental loops share one mapping. Completion and the loop-step
// callbacks fire only on forward play.
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"

namespace tween {

float SnapValue(float v) { return std::round(v); }

void Tween::EnsureBegun() {
    if (begun_) return;
    begun_ = true;
    Begin();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !complete_) {
        EnsureBegun();
        if (loops_ > 0) {
            elapsed_ = duration_ * static_cast<float>(loops_);
            ApplyAt(elapsed_);
        } else {
            Apply(EaseAt(1));  // endless: the end of one loop
        }
        killed_ = true;  // before the callback: it may ask whether the tween still plays
        Finish();
        return;
    }
    if (complete_) {
        killed_ = true;
        return;
    }
    KilledUncompleted();
}

void Tween::KilledUncompleted() {
    killed_ = true;
    if (onKill_) {
        auto keep = std::move(onKill_);
        onKill_ = nullptr;
        keep();
    }
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    if (autoKill_) {
        Kill(true);
        return;
    }
    EnsureBegun();
    waited_ = delay_;
    if (loops_ > 0) elapsed_ = duration_ * static_cast<float>(loops_);
    ApplyAt(elapsed_);
    Finish();
}

void Tween::Restart() {
    killed_ = false;
    complete_ = false;
    paused_ = false;
    backwards_ = false;
    waited_ = 0;
    elapsed_ = 0;
    loopsDone_ = 0;
    begun_ = false;
}

void Tween::PlayForward() {
    backwards_ = false;
    Play();
}

void Tween::PlayBackwards() {
    if (killed_) return;
    backwards_ = true;
    complete_ = false;
    paused_ = false;
}

void Tween::Release() {
    onComplete_ = nullptr;
    onUpdate_ = nullptr;
    onStepComplete_ = nullptr;
    onKill_ = nullptr;
    customEase_ = nullptr;
}

void Tween::Finish() {
    complete_ = true;
    if (autoKill_) killed_ = true;
    else paused_ = true;
    if (onStepComplete_) {
        auto keep = onStepComplete_;  // the callback may kill or restart this tween
        keep();
    }
    if (onComplete_) {
        auto keep = onComplete_;
        keep();
    }
}

void Tween::ApplyAt(float elapsed) {
    const bool finite = loops_ > 0;
    const float total = finite ? duration_ * static_cast<float>(loops_) : -1.0f;
    int loop = 0;
    float t = 1;
    if (finite && elapsed >= total) {
        loop = loops_ - 1;
        t = 1;
    } else if (duration_ > 0) {
        loop = static_cast<int>(elapsed / duration_);
        t = std::fmod(elapsed, duration_) / duration_;
    }
    float eased;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) eased = EaseAt(1 - t);
    else eased = EaseAt(t);
    if (loopType_ == LoopType::Incremental) eased += static_cast<float>(loop);
    Apply(eased);
}

void Tween::Step(float seconds) {
    if (killed_) return;
    if (!TargetAlive()) {
        if (!TweenManager::Instance()->safeMode())
            engine::Debug::LogWarning("Tween: the target was destroyed; the tween is killed");
        KilledUncompleted();
        return;
    }
    if (paused_) return;
    if (seconds < 0) seconds = 0;
    if (backwards_) {
        EnsureBegun();
        elapsed_ -= seconds;
        if (elapsed_ <= 0) {
            elapsed_ = 0;
            loopsDone_ = 0;
            paused_ = true;  // rewound: waits at the start
        }
        ApplyAt(elapsed_);
        if (onUpdate_) onUpdate_();
        return;
    }
    if (waited_ < delay_) {
        const float wait = std::fmin(delay_ - waited_, seconds);
        waited_ += wait;
        seconds -= wait;
        if (waited_ < delay_) return;
    }
    EnsureBegun();
    elapsed_ += seconds;
    const float total = loops_ < 0 ? -1.0f : duration_ * static_cast<float>(loops_);
    if (total >= 0 && elapsed_ >= total) {
        elapsed_ = total;
        ApplyAt(elapsed_);
        if (onUpdate_) onUpdate_();
        // Loop steps passed in this one step before the last.
        for (; loopsDone_ + 1 < loops_; ++loopsDone_)
            if (onStepComplete_) { auto keep = onStepComplete_; keep(); }
        loopsDone_ = loops_;
        Finish();
        return;
    }
    ApplyAt(elapsed_);
    if (onUpdate_) onUpdate_();
    if (duration_ > 0) {
        const int loop = static_cast<int>(elapsed_ / duration_);
        while (loopsDone_ < loop && !killed_) {
            ++loopsDone_;
            if (onStepComplete_) { auto keep = onStepComplete_; keep(); }
        }
    }
}

}  // namespace tween
