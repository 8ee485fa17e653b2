#pragma once
// Per-frame callbacks sharing a time budget of one frame at the measured frame rate. They
// take turns: each frame starts where the previous one stopped, and once the budget is spent
// the rest wait for the next frame. Main thread; callbacks may add and remove callbacks.
#include <cstdint>
#include <deque>
#include <map>

#include "core/timers/TimerHandlers.h"

namespace VelaTimer {

class FrameTimerPool {
public:
    // Appends h to the per-frame callbacks under a new id.
    int32_t SetFixTimer(const FixFrameHandle& h);
    // Removes the first registration equal to h from the call list and from the id table.
    void RemoveFixTimer(const FixFrameHandle& h);
    // When the id is known, removes its handler as RemoveFixTimer does. Returns whether known.
    bool Remove(int32_t id);

    // One frame's pass.
    void Check();

    float fps() const { return fps_; }
    int32_t timePreFrame() const { return timePreFrame_; }
    // Ignores values <= 0 and the current value; otherwise the budget becomes floor(1000 / fps).
    void SetFps(float fps);
    size_t size() const { return HandleList_.size(); }
    void Dispose();

private:
    float fps_ = 60;
    int32_t timePreFrame_ = 16;  // ms
    std::map<int32_t, FixFrameHandle> IndexDict_;
    std::deque<FixFrameHandle> HandleList_;
};

}  // namespace VelaTimer
