#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace tween {

bool Sequence::Append(std::shared_ptr<Tween> part) {
    if (!part || part->fullDuration() < 0) {
        engine::Debug::LogError("Sequence: a part must be a tween with a finite length");
        return false;
    }
    const float length = part->fullDuration();
    parts_.push_back({std::move(part), length, 0});
    total_ += length;
    ChangeDuration(total_);
    return true;
}

void Sequence::AppendInterval(float seconds) {
    if (seconds <= 0) return;
    parts_.push_back({nullptr, seconds, 0});
    total_ += seconds;
    ChangeDuration(total_);
}

void Sequence::Rewind() {
    for (Part& part : parts_) {
        part.consumed = 0;
        if (part.tween) part.tween->Restart();
    }
    done_ = 0;
    current_ = 0;
}

void Sequence::Begin() { Rewind(); }

void Sequence::Apply(float eased) {
    const float target = std::clamp(eased, 0.0f, 1.0f) * total_;
    if (target < done_) Rewind();  // a new loop
    float delta = target - done_;
    while (current_ < parts_.size()) {
        Part& part = parts_[current_];
        const float use = std::min(part.length - part.consumed, delta);
        if (part.tween) part.tween->Step(use);
        part.consumed += use;
        delta -= use;
        if (part.consumed < part.length) break;
        if (part.tween && part.tween->IsActive()) part.tween->Kill(true);  // rounding: end it
        ++current_;
    }
    done_ = target;
}

}  // namespace tween
