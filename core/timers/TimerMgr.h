#pragma once
// The process-wide timer service: a component on the scene object "_velatimer" (kept across
// scene loads) whose per-frame update runs every timer callback of the client.
//
// All operations are main-thread only. Ids of every kind come from one sequence, so Remove
// takes any of them; a stale or unknown id is a no-op. Callbacks may set and remove timers.
// Handlers bound to an engine object are not called once it is destroyed. Set operations
// create the service on first use; the start-up chain creates it with Instance.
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

    // The service, created when missing.
    static TimerMgr* Instance();
    // The service if it exists, else null (does not create it).
    static TimerMgr* Existing();
    // Destroys the service's scene object and forgets it.
    static void Release();

    NormalTimerPool& normalPool() { return *m_NormalPool; }
    FrameTimerPool& framePool() { return *m_FramePool; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<NormalTimerPool> m_NormalPool;
    std::unique_ptr<FrameTimerPool> m_FramePool;
    float m_frames = 0;
    float m_lastInterval = 0;    // s, real time of the last frame-rate measurement
    float m_updateInterval = 1;  // s
    float m_timeNow = 0;         // s
};

}  // namespace VelaTimer
