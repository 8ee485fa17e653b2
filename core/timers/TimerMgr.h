#pragma once
// The process-wide timer service: a component on the scene object "_velatimer" (kept across
// scene loads) whose per-frame update runs every timer callback of the client.
//
// All operations are main-thread only. Ids of every kind come from one sequence, so Remove
// takes any of them; a stale or unknown id is a no-op. Callbacks may set and remove timers.
// Handlers bound to an engine object are not called once it is destroyed.
//
// A single instance: created by Initilize (the start-up chain), released by Release. Without
// it the Set operations return -1 (logged once: the timer is lost) and Remove does nothing.
#include <ctime>
#include <memory>

#include "core/timers/FrameTimerPool.h"
#include "core/timers/NormalTimerPool.h"
#include "core/timers/TimerHandlers.h"
#include "platform/engine/scene/Component.h"

namespace VelaTimer {

class TimerMgr : public engine::Component {
public:
    static constexpr const char* Tag = "_velatimer";

    static int32_t SetDeadLine(double deadLine, const CompleteHandler& c, const EveryHandler& e = nullptr);
    static int32_t SetCountDown(double sec, const CompleteHandler& c, const EveryHandler& e = nullptr);
    static int32_t SetCountDownbyStep(double sec, double step, const CompleteHandler& c, const EveryHandler& e = nullptr);
    static int32_t SetEveryMillSecond(const EveryHandler& e, int32_t t);
    static int32_t SetEverySecond(const EveryHandler& e, int32_t t);
    static int32_t SetEveryMinute(const EveryHandler& e, int32_t t);
    static int32_t SetFixTimer(const FixFrameHandle& h);
    // No-ops when the service does not exist.
    static void Remove(int32_t id);
    static void RemoveFixTimer(const FixFrameHandle& h);
    static double GetNowTime();
    static double GetTime(const std::tm& localTime, int32_t milliseconds = 0);

    // Finds or creates "_velatimer" and its component with fresh pools; nothing while the
    // service is live. Needs a running engine.
    static void Initilize();
    // The service, or null before Initilize and after Release.
    static TimerMgr* Instance();
    // Destroys the service's scene object and forgets it; nothing without one.
    static void Release();

    NormalTimerPool& normalPool() { return *normalPool_; }
    FrameTimerPool& framePool() { return *framePool_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The service for a Set operation; null, logged the first time, without one.
    static TimerMgr* ForSet(const char* operation);

    std::unique_ptr<NormalTimerPool> normalPool_;
    std::unique_ptr<FrameTimerPool> framePool_;
    float frames_ = 0;
    float lastInterval_ = 0;    // s, real time of the last frame-rate measurement
    float updateInterval_ = 1;  // s
    float timeNow_ = 0;         // s

    static engine::Ref<TimerMgr> instance_;  // main thread
};

}  // namespace VelaTimer
