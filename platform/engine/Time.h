#pragma once
// Every clock the client reads. The engine owns one Clock; Time reads the current one.
//
// Simulated mode (default, tests and fast runs): each frame advances every clock, the wall
// clock included, by a fixed step, so timers and time-outs are deterministic. Real mode:
// frame deltas and the wall clock come from the machine.
//
// Frame values (time, deltaTime, frameCount, ...) are main-thread state. WallClockMilliseconds
// and RealtimeSinceStartup may be read from any thread. The clock is held by shared ownership:
// a worker thread that reads it holds its own share (Time::CurrentShared, or Time's own
// thread-safe reads, which take one for the call), so the clock outlives every reader even
// when its engine goes first.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

class Clock {
public:
    struct Options {
        bool realtime = false;
        double frameStep = 0;          // simulated seconds per frame; 0: 1 / target frame rate (30 if unset)
        int64_t wallClockStartMs = -1;  // simulated UTC milliseconds at start; -1: the machine's now
    };

    explicit Clock(Options options);
    Clock() : Clock(Options{}) {}

    // Begins a frame: advances the clocks by one frame.
    void BeginFrame();
    // Advances by a fixed step (FixedUpdate bookkeeping). Returns false when no step is due.
    bool NextFixedStep();

    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    int64_t frameCount() const { return frameCount_; }
    double timeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    int32_t targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int32_t fps) { targetFrameRate_ = fps; }
    bool realtime() const { return options_.realtime; }
    // Seconds per frame in simulated mode.
    double frameStep() const;

    // Thread-safe.
    int64_t WallClockMilliseconds() const;
    double RealtimeSinceStartup() const;
    // Simulated mode: moves every clock on by the given seconds without running a frame
    // (a test standing in for a long pause).
    void AdvanceSimulated(double seconds);

private:
    Options options_;
    double time_ = 0, unscaledTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double fixedTime_ = 0, fixedDeltaTime_ = 0.02, fixedAccumulator_ = 0;
    int64_t frameCount_ = 0;
    double timeScale_ = 1.0;
    int32_t targetFrameRate_ = -1;
    double simulatedElapsed_ = 0;                    // main thread
    std::atomic<int64_t> simulatedElapsedMicros_{0};  // published copy for other threads
    int64_t wallStartMs_ = 0;
    std::chrono::steady_clock::time_point realStart_;
    std::chrono::steady_clock::time_point lastFrame_;
};

// The engine's time values, read from the current clock (zeros when there is none).
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float realtimeSinceStartup();
    // UTC milliseconds since 1970-01-01. Thread-safe; the machine's clock when no engine runs.
    static int64_t WallClockMilliseconds();

    // The clock Time reads; the engine installs its own (null: none). Main thread.
    static void SetCurrent(std::shared_ptr<Clock> clock);
    // The current clock for main-thread use, or null. Other threads use CurrentShared.
    static Clock* Current();
    // A share of the current clock, or null. Thread-safe: the clock stays valid while the share
    // is held, whatever happens to its engine meanwhile.
    static std::shared_ptr<const Clock> CurrentShared();
};

}  // namespace engine
