#include "core/timers/FrameTimerPool.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/Guard.h"
#include "core/timers/TimerUtils.h"

namespace VelaTimer {

int32_t FrameTimerPool::SetFixTimer(const FixFrameHandle& h) {
    int32_t id = TimerUtils::GetTimeId();
    HandleList_.push_back(h);
    IndexDict_[id] = h;
    return id;
}

void FrameTimerPool::RemoveFixTimer(const FixFrameHandle& h) {
    auto it = std::find(HandleList_.begin(), HandleList_.end(), h);
    if (it != HandleList_.end()) HandleList_.erase(it);
    for (auto entry = IndexDict_.begin(); entry != IndexDict_.end(); ++entry)
        if (entry->second == h) {
            IndexDict_.erase(entry);
            break;
        }
}

bool FrameTimerPool::Remove(int32_t id) {
    auto it = IndexDict_.find(id);
    if (it == IndexDict_.end()) return false;
    FixFrameHandle h = it->second;
    RemoveFixTimer(h);
    return true;
}

void FrameTimerPool::SetFps(float fps) {
    if (fps <= 0 || fps == fps_) return;
    fps_ = fps;
    timePreFrame_ = static_cast<int32_t>(std::floor(1000.0f / fps));
}

void FrameTimerPool::Check() {
    const double start = TimerUtils::GetNowTime();
    const size_t n = HandleList_.size();
    if (n == 0) return;
    for (size_t i = 0; i < n && TimerUtils::GetNowTime() - start < timePreFrame_; ++i) {
        if (HandleList_.empty()) continue;
        FixFrameHandle tmpHandle = HandleList_.front();
        HandleList_.pop_front();
        HandleList_.push_back(tmpHandle);
        Guard::Run("FrameTimerPool Call error=", [&] { tmpHandle.Invoke(); });
    }
}

void FrameTimerPool::Dispose() {
    IndexDict_.clear();
    HandleList_.clear();
}

}  // namespace VelaTimer
