#include "platform/engine/Time.h"

#include "platform/engine/SmoothTime.h"

#include <cmath>
#include <mutex>

namespace engine {
namespace {
// The smoothed frame delta of the clock that began the last frame (SmoothTime.h).
double smoothDeltaTime_ = 0;
const Clock* smoothDeltaClock_ = nullptr;

// The current clock: the owning share under gLock, and a raw copy for main-thread reads (only
// the main thread changes it, so its own reads never see a clock that is gone).
std::mutex gLock;
std::shared_ptr<Clock> gShared;  // guarded by gLock
std::atomic<Clock*> gCurrent{nullptr};

int64_t MachineNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

Clock::Clock(Options options) : options_(options) {
    wallStartMs_ = options.wallClockStartMs >= 0 ? options.wallClockStartMs : MachineNowMs();
    realStart_ = lastFrame_ = std::chrono::steady_clock::now();
}

double Clock::frameStep() const {
    if (options_.frameStep > 0) return options_.frameStep;
    return targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 1.0 / 30.0;
}

void Clock::BeginFrame() {
    double dt;
    if (options_.realtime) {
        auto now = std::chrono::steady_clock::now();
        dt = std::chrono::duration<double>(now - lastFrame_).count();
        lastFrame_ = now;
        if (dt > 1.0 / 3.0) dt = 1.0 / 3.0;  // the engine caps one frame's delta
    } else {
        dt = frameStep();
        simulatedElapsed_ += dt;
        simulatedElapsedMicros_.store(std::llround(simulatedElapsed_ * 1e6));
    }
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    unscaledTime_ += dt;
    deltaTime_ = dt * timeScale_;
    smoothDeltaTime_ = frameCount_ == 1 || smoothDeltaClock_ != this ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * 0.2;
    smoothDeltaClock_ = this;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
}

bool Clock::NextFixedStep() {
    if (fixedAccumulator_ + 1e-9 < fixedDeltaTime_) return false;
    fixedAccumulator_ -= fixedDeltaTime_;
    fixedTime_ += fixedDeltaTime_;
    return true;
}

int64_t Clock::WallClockMilliseconds() const {
    if (options_.realtime) return MachineNowMs();
    return wallStartMs_ + simulatedElapsedMicros_.load() / 1000;
}

double Clock::RealtimeSinceStartup() const {
    if (options_.realtime)
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
    return simulatedElapsedMicros_.load() / 1e6;
}

void Clock::AdvanceSimulated(double seconds) {
    if (options_.realtime || seconds <= 0) return;
    simulatedElapsed_ += seconds;
    simulatedElapsedMicros_.store(std::llround(simulatedElapsed_ * 1e6));
    unscaledTime_ += seconds;
    time_ += seconds * timeScale_;
}

void Time::SetCurrent(std::shared_ptr<Clock> clock) {
    {
        std::lock_guard lock(gLock);
        gCurrent.store(clock.get());
        gShared.swap(clock);
    }
    // The share given up (now in clock) is released here, outside the lock.
}
Clock* Time::Current() { return gCurrent.load(); }
std::shared_ptr<const Clock> Time::CurrentShared() {
    std::lock_guard lock(gLock);
    return gShared;
}

float Time::time() { Clock* c = Current(); return c ? static_cast<float>(c->time()) : 0.0f; }
float Time::deltaTime() { Clock* c = Current(); return c ? static_cast<float>(c->deltaTime()) : 0.0f; }
float SmoothTime::smoothDeltaTime() {
    Clock* c = Time::Current();
    return c && c == smoothDeltaClock_ ? static_cast<float>(smoothDeltaTime_) : 0.0f;
}
float Time::unscaledTime() { Clock* c = Current(); return c ? static_cast<float>(c->unscaledTime()) : 0.0f; }
float Time::unscaledDeltaTime() { Clock* c = Current(); return c ? static_cast<float>(c->unscaledDeltaTime()) : 0.0f; }
float Time::fixedTime() { Clock* c = Current(); return c ? static_cast<float>(c->fixedTime()) : 0.0f; }
float Time::fixedDeltaTime() { Clock* c = Current(); return c ? static_cast<float>(c->fixedDeltaTime()) : 0.02f; }
int64_t Time::frameCount() { Clock* c = Current(); return c ? c->frameCount() : 0; }
float Time::timeScale() { Clock* c = Current(); return c ? static_cast<float>(c->timeScale()) : 1.0f; }
void Time::SetTimeScale(float scale) {
    if (Clock* c = Current()) c->SetTimeScale(scale);
}
// Any thread: each read holds a share of the clock for its duration.
float Time::realtimeSinceStartup() {
    const auto c = CurrentShared();
    return c ? static_cast<float>(c->RealtimeSinceStartup()) : 0.0f;
}
int64_t Time::WallClockMilliseconds() {
    const auto c = CurrentShared();
    return c ? c->WallClockMilliseconds() : MachineNowMs();
}

}  // namespace engine
