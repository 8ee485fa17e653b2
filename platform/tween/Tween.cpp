#include "platform/tween/Tween.h"

#include <cmath>

namespace tween {

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !complete_) {
        if (!begun_) {
            begun_ = true;
            Begin();
        }
        // The end of the last loop: a yoyo with an even count ends at the start.
        const bool back = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
        Apply(back ? 0.0f : 1.0f);
        Finish();
    }
    killed_ = true;
}

void Tween::Restart() {
    killed_ = false;
    complete_ = false;
    waited_ = 0;
    elapsed_ = 0;
    begun_ = false;
}

void Tween::Finish() {
    complete_ = true;
    killed_ = true;
    if (onComplete_) {
        auto keep = onComplete_;  // the callback may kill or restart this tween
        keep();
    }
}

void Tween::Step(float seconds) {
    if (killed_) return;
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    if (seconds < 0) seconds = 0;
    if (waited_ < delay_) {
        const float wait = std::fmin(delay_ - waited_, seconds);
        waited_ += wait;
        seconds -= wait;
        if (waited_ < delay_) return;
    }
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    elapsed_ += seconds;
    const float total = loops_ < 0 ? -1.0f : duration_ * static_cast<float>(loops_);
    if (total >= 0 && elapsed_ >= total) {
        elapsed_ = total;
        const bool back = loopType_ == LoopType::Yoyo && loops_ % 2 == 0;
        Apply(Evaluate(ease_, back ? 0.0f : 1.0f));
        if (onUpdate_) onUpdate_();
        Finish();
        return;
    }
    float loopTime = duration_ > 0 ? std::fmod(elapsed_, duration_) : 0;
    const int loop = duration_ > 0 ? static_cast<int>(elapsed_ / duration_) : 0;
    float t = duration_ > 0 ? loopTime / duration_ : 1;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    Apply(Evaluate(ease_, t));
    if (onUpdate_) onUpdate_();
}

}  // namespace tween
