#include "core/timers/EveryHandleData.h"

#include <string>

#include "core/base/Guard.h"

namespace VelaTimer {

void EveryHandleData::UpdateData(EveryHandler handler, int32_t period) {
    handle = std::move(handler);
    isDispose = false;
    maxTime = period;
    curTime = 0;
}

void EveryHandleData::Dispose() {
    handle = nullptr;
    isDispose = true;
    maxTime = 0;
    curTime = 0;
}

void EveryHandleData::Call(int32_t id, int32_t time, float addTime) {
    if (isDispose) return;
    curTime += addTime;
    if (curTime < static_cast<float>(maxTime)) return;
    // A copy: the handler may remove its own timer, which clears `handle`.
    EveryHandler h = handle;
    Guard::Run("EveryHandleData Call error=", [&] { h.Invoke(id, time); });
    curTime = 0;
}

}  // namespace VelaTimer
