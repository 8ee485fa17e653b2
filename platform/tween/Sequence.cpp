// The timeline is a list of parts kept in order of start time (stable for equal starts).
// Applying progress p sets the timeline's time to p·total: every part not done is stepped by
// the time it gained since the last apply (clamped to its own span) and ended exactly when the
// time passes its end; a callback or a zero-length part fires once the time reaches its start.
// Going back in time (a new loop, a yoyo or backward play) rewinds the parts and replays them
// from the start up to the new time.
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace tween {

bool Sequence::Place(float at, Part part) {
    if (at < 0) at = 0;
    part.start = at;
    auto pos = std::upper_bound(parts_.begin(), parts_.end(), at, [](float t, const Part& p) { return t < p.start; });
    parts_.insert(pos, std::move(part));
    lastStart_ = at;
    for (const Part& p : parts_) total_ = std::max(total_, p.start + p.length);
    ChangeDuration(total_);
    return true;
}

bool Sequence::Insert(float atSeconds, std::shared_ptr<Tween> part) {
    if (!part || part->fullDuration() < 0) {
        engine::Debug::LogError("Sequence: a part must be a tween with a finite length");
        return false;
    }
    Part p;
    p.length = part->fullDuration();
    p.tween = std::move(part);
    return Place(atSeconds, std::move(p));
}

bool Sequence::Append(std::shared_ptr<Tween> part) { return Insert(total_, std::move(part)); }

bool Sequence::Join(std::shared_ptr<Tween> part) { return Insert(lastStart_, std::move(part)); }

void Sequence::AppendInterval(float seconds) {
    if (seconds <= 0) return;
    total_ += seconds;
    ChangeDuration(total_);
}

void Sequence::AppendCallback(std::function<void()> callback) { InsertCallback(total_, std::move(callback)); }

void Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (!callback) return;
    const float keepLast = lastStart_;
    Part p;
    p.callback = std::move(callback);
    Place(atSeconds, std::move(p));
    lastStart_ = keepLast;  // Join follows tweens, not callbacks
}

void Sequence::Release() {
    Tween::Release();
    for (Part& part : parts_) {
        if (part.tween) {
            part.tween->Kill(false);
            part.tween->Release();
        }
        part.callback = nullptr;
    }
}

void Sequence::Rewind() {
    for (Part& part : parts_) {
        part.consumed = 0;
        part.done = false;
        if (part.tween) part.tween->Restart();
    }
    done_ = 0;
}

void Sequence::Begin() { Rewind(); }

void Sequence::Apply(float eased) {
    const float target = std::clamp(eased, 0.0f, 1.0f) * total_;
    if (target < done_) Rewind();
    done_ = target;
    // By index: a callback may append to this sequence or kill it.
    for (size_t i = 0; i < parts_.size() && IsActive(); ++i) {
        Part& part = parts_[i];
        if (part.done) continue;
        if (target < part.start) break;  // sorted: nothing later has begun
        // The part is read again after each call out: a callback may grow parts_.
        std::shared_ptr<Tween> tween = part.tween;
        if (part.callback || part.length <= 0) {
            part.done = true;
            if (part.callback) {
                auto keep = part.callback;
                keep();
            } else if (tween->IsActive()) {
                tween->Kill(true);
            }
            continue;
        }
        const float desired = std::min(target - part.start, part.length);
        const float gain = desired - part.consumed;
        if (gain > 0) part.consumed = desired;
        const bool ends = desired >= parts_[i].length;
        if (ends) parts_[i].done = true;
        if (gain > 0) tween->Step(gain);
        if (ends && tween->IsActive()) tween->Kill(true);  // rounding: end it
    }
}

}  // namespace tween
