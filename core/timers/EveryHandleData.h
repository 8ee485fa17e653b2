#pragma once
// One repeating registration of the normal timer pool. Main thread.
#include <cstdint>

#include "core/timers/TimerHandlers.h"

namespace VelaTimer {

struct EveryHandleData {
    EveryHandler handle;
    int32_t maxTime = 0;  // period, in the unit of the table holding the record
    float curTime = 0;    // accumulated since the last call, same unit
    bool isDispose = false;

    void UpdateData(EveryHandler handler, int32_t period);
    void Dispose();
    // Accumulates addTime; once the period is reached calls the handler with (id, time) and
    // restarts the accumulation (also when the handler threw, which is logged).
    void Call(int32_t id, int32_t time, float addTime);
};

}  // namespace VelaTimer
