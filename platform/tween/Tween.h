#pragma once
// A timed change stepped by the tween manager each frame: it waits out its delay, then runs
// `duration` seconds per loop through its ease, and completes after its last loop (-1 loops
// forever). Restart loops go back to the start; yoyo loops run back and forth; incremental
// loops carry on from where the last loop ended (loop n runs from start + n·change). The start
// value of a value tween is read when it first runs (after the delay).
//
// Control: Pause and Play stop and resume it where it stands; PlayBackwards runs it back toward
// its start (reaching the start pauses it, without a completion); PlayForward runs it on. A
// tween created paused (SetPaused(true) before its first step) waits for Play. With auto-kill
// off a completed tween is not killed: it stays paused at its end and may be played backwards.
//
// Kill(true) jumps to the end and raises OnComplete; Kill(false) stops where it is without it.
// A killed tween is dropped by the manager at its next step, which then releases its callbacks
// and targets (Release), so the functions a script handed in do not outlive the tween.
// Callbacks: OnComplete after the last loop, OnStepComplete after every loop (the last one
// too), OnUpdate after every applied step, OnKill once when the tween is killed without
// completing (Kill(false), or its target gone). Main thread.
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace tween {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    explicit Tween(float duration) : duration_(duration > 0 ? duration : 0) {}
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease) { ease_ = ease == Ease::Unset ? kDefaultEase : ease; return *this; }
    // The curve of Ease::INTERNAL_Custom (progress 0..1 to eased progress); sets that ease.
    Tween& SetCustomEase(std::function<float(float)> curve) { customEase_ = std::move(curve); ease_ = Ease::INTERNAL_Custom; return *this; }
    Tween& SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; return *this; }
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) { loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops); loopType_ = type; return *this; }
    // Steps on unscaled time (ignores the time scale) when true.
    Tween& SetUpdate(bool unscaledTime) { unscaled_ = unscaledTime; return *this; }
    // Values written are rounded to whole numbers (value tweens).
    Tween& SetSnapping(bool snapping) { snapping_ = snapping; return *this; }
    Tween& SetAutoKill(bool autoKill) { autoKill_ = autoKill; return *this; }
    Tween& SetPaused(bool paused) { paused_ = paused; return *this; }
    Tween& OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); return *this; }
    Tween& OnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); return *this; }
    Tween& OnStepComplete(std::function<void()> callback) { onStepComplete_ = std::move(callback); return *this; }
    Tween& OnKill(std::function<void()> callback) { onKill_ = std::move(callback); return *this; }

    bool unscaled() const { return unscaled_; }
    bool snapping() const { return snapping_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    bool IsActive() const { return !killed_; }
    bool IsComplete() const { return complete_; }
    // Alive, not paused, not complete and not rewound to its start.
    bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool IsBackwards() const { return backwards_; }
    // Seconds run since the delay ended, over all loops.
    float elapsed() const { return elapsed_; }
    // Delay plus every loop; negative for endless loops.
    float fullDuration() const { return loops_ < 0 ? -1.0f : delay_ + duration_ * static_cast<float>(loops_); }
    virtual bool IsSequence() const { return false; }

    void Kill(bool complete = false);
    // Back to the start value (read again) and the delay, running.
    void Restart();
    void Pause() { paused_ = true; }
    void Play() { if (!complete_ || backwards_) paused_ = false; }
    void PlayForward();
    void PlayBackwards();
    // Jumps to the end (callbacks run); killed unless auto-kill is off.
    void Complete();
    // Advances by `seconds`; the manager calls it, tests may too.
    void Step(float seconds);
    // Drops callbacks and targets; the manager calls it once the tween is dropped. Idempotent.
    virtual void Release();

protected:
    // For composites whose length grows as parts are added.
    void ChangeDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    // Called once before the first applied step (after the delay) and on Restart.
    virtual void Begin() {}
    // Applies eased progress (0..1, beyond for overshooting eases; n more for the n-th
    // incremental loop).
    virtual void Apply(float eased) = 0;
    // False once the tween's target is gone: the tween kills itself without completing.
    virtual bool TargetAlive() const { return true; }

private:
    void Finish();
    // Marks the tween killed without completing and runs OnKill (once).
    void KilledUncompleted();
    void ApplyAt(float elapsed);
    float EaseAt(float t) const { return ease_ == Ease::INTERNAL_Custom && customEase_ ? customEase_(t) : Evaluate(ease_, t); }
    void EnsureBegun();

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    bool unscaled_ = false;
    bool snapping_ = false;
    bool autoKill_ = true;
    bool paused_ = false;
    bool backwards_ = false;
    float waited_ = 0;
    float elapsed_ = 0;
    int loopsDone_ = 0;
    bool begun_ = false;
    bool killed_ = false;
    bool complete_ = false;
    std::function<float(float)> customEase_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    std::function<void()> onStepComplete_;
    std::function<void()> onKill_;
};

float SnapValue(float v);

// A tween of any value with a lerp: `get` reads the start, `set` writes each step.
template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Lerp = std::function<T(const T&, const T&, float)>;
    using Alive = std::function<bool()>;
    using Snap = T (*)(const T&);

    ValueTween(Getter get, Setter set, T to, float duration, Lerp lerp, Alive alive = {}, Snap snap = nullptr)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), lerp_(std::move(lerp)),
          alive_(std::move(alive)), snap_(snap), to_(to) {}

    // A new end value; with `snapStartValue` the start is read again now, else the tween keeps
    // its start and continues from where it is in time toward the new end.
    void ChangeEndValue(T to, bool snapStartValue = false) {
        to_ = to;
        if (snapStartValue && get_) from_ = get_();
    }
    const T& endValue() const { return to_; }
    const T& startValue() const { return from_; }
    // The start is this value, not the one read when the tween begins.
    void SetFrom(T from) { from_ = from; fromFixed_ = true; }

    void Release() override {
        Tween::Release();
        get_ = nullptr;
        set_ = nullptr;
        alive_ = nullptr;
    }

protected:
    void Begin() override {
        if (get_ && !fromFixed_) from_ = get_();
    }
    void Apply(float eased) override {
        if (!set_) return;
        T v = lerp_(from_, to_, eased);
        if (snapping() && snap_) v = snap_(v);
        set_(v);
    }
    bool TargetAlive() const override { return !alive_ || alive_(); }

private:
    Getter get_;
    Setter set_;
    Lerp lerp_;
    Alive alive_;
    Snap snap_;
    T from_{};
    bool fromFixed_ = false;
    T to_;
};

}  // namespace tween
