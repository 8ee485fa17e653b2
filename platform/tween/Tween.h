#pragma once
// A timed change stepped by the tween manager each frame: it waits out its delay, then runs
// `duration` seconds per loop through its ease, and completes after its last loop (-1 loops
// forever). Restart loops go back to the start; yoyo loops run back and forth. The start value
// of a value tween is read when it first runs (after the delay). Kill(true) jumps to the end
// and raises OnComplete; Kill(false) stops where it is without it. A killed tween is dropped
// by the manager at its next step. Main thread.
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace tween {

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    explicit Tween(float duration) : duration_(duration > 0 ? duration : 0) {}
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease) { ease_ = ease; return *this; }
    Tween& SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; return *this; }
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) { loops_ = loops == 0 ? 1 : loops; loopType_ = type; return *this; }
    // Steps on unscaled time (ignores the time scale) when true.
    Tween& SetUpdate(bool unscaledTime) { unscaled_ = unscaledTime; return *this; }
    Tween& OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); return *this; }
    Tween& OnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); return *this; }

    bool unscaled() const { return unscaled_; }
    float duration() const { return duration_; }
    bool IsActive() const { return !killed_; }
    bool IsComplete() const { return complete_; }
    // Seconds run since the delay ended, over all loops.
    float elapsed() const { return elapsed_; }
    // Delay plus every loop; negative for endless loops.
    float fullDuration() const { return loops_ < 0 ? -1.0f : delay_ + duration_ * static_cast<float>(loops_); }

    void Kill(bool complete = false);
    // Back to the start value (read again) and the delay, running.
    void Restart();
    // Advances by `seconds`; the manager calls it, tests may too.
    void Step(float seconds);

protected:
    // For composites whose length grows as parts are added.
    void ChangeDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    // Called once before the first applied step (after the delay) and on Restart.
    virtual void Begin() {}
    // Applies eased progress (0..1, beyond for overshooting eases).
    virtual void Apply(float eased) = 0;
    // False once the tween's target is gone: the tween kills itself without completing.
    virtual bool TargetAlive() const { return true; }

private:
    void Finish();

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    float waited_ = 0;
    float elapsed_ = 0;
    bool begun_ = false;
    bool killed_ = false;
    bool complete_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
};

// A tween of any value with a lerp: `get` reads the start, `set` writes each step.
template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Lerp = std::function<T(const T&, const T&, float)>;
    using Alive = std::function<bool()>;

    ValueTween(Getter get, Setter set, T to, float duration, Lerp lerp, Alive alive = {})
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), lerp_(std::move(lerp)),
          alive_(std::move(alive)), to_(to) {}

    // A new end value; with `snapStartValue` the start is read again now, else the tween keeps
    // its start and continues from where it is in time toward the new end.
    void ChangeEndValue(T to, bool snapStartValue = false) {
        to_ = to;
        if (snapStartValue && get_) from_ = get_();
    }
    const T& endValue() const { return to_; }

protected:
    void Begin() override {
        if (get_) from_ = get_();
    }
    void Apply(float eased) override {
        if (set_) set_(lerp_(from_, to_, eased));
    }
    bool TargetAlive() const override { return !alive_ || alive_(); }

private:
    Getter get_;
    Setter set_;
    Lerp lerp_;
    Alive alive_;
    T from_{};
    T to_;
};

}  // namespace tween
