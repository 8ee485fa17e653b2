#include "core/timers/FrameTimerPool.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/Guard.h"
#include "core/timers/TimerUtils.h"

namespace VelaTimer {

int32_t FrameTimerPool::SetFixTimer(const FixFrameHandle& h) {
    int32_t id = TimerUtils::GetTimeId();
    HandleList.push_back(h);
    IndexDict[id] = h;
    return id;
}

void FrameTimerPool::RemoveFixTimer(const FixFrameHandle& h) {
    auto it = std::find(HandleList.begin(), HandleList.end(), h);
    if (it != HandleList.end()) HandleList.erase(it);
    for (auto entry = IndexDict.begin(); entry != IndexDict.end(); ++entry)
        if (entry->second == h) {
            IndexDict.erase(entry);
            break;
        }
}

bool FrameTimerPool::Remove(int32_t id) {
    auto it = IndexDict.find(id);
    if (it == IndexDict.end()) return false;
    FixFrameHandle h = it->second;
    RemoveFixTimer(h);
    return true;
}

void FrameTimerPool::SetFps(float fps) {
    if (fps <= 0 || fps == m_fps) return;
    m_fps = fps;
    m_timePreFrame = static_cast<int32_t>(std::floor(1000.0f / fps));
}

void FrameTimerPool::Check() {
    const double start = TimerUtils::GetNowTime();
    const size_t n = HandleList.size();
    if (n == 0) return;
    for (size_t i = 0; i < n && TimerUtils::GetNowTime() - start < m_timePreFrame; ++i) {
        if (HandleList.empty()) continue;
        FixFrameHandle tmpHandle = HandleList.front();
        HandleList.pop_front();
        HandleList.push_back(tmpHandle);
        Guard::Run("FrameTimerPool Call", [&] { tmpHandle.Invoke(); });
    }
}

void FrameTimerPool::Dispose() {
    IndexDict.clear();
    HandleList.clear();
}

}  // namespace VelaTimer
