// Layout: completion handlers in an id-ordered map (ids grow, so id order is registration
// order) with their deadlines in a hash map beside them; one id-ordered table per repeating
// unit (ms, s, min) of pooled EveryHandleData records. Each pass first lists what it will
// visit in scratch vectors kept across frames (the completion pass only the ids that are due),
// then visits the list, so callbacks may set and remove timers freely:
//   - a timer removed during a pass leaves its table at once (later lookups miss it) and its
//     record is disposed, so the rest of the pass skips it; the record goes back to the record
//     pool only when the pass ends, so it cannot be handed to a new registration mid-pass and
//     fire under the removed id;
//   - timers added during a pass wait for the next one.
#include "core/timers/NormalTimerPool.h"

#include <string>

#include "core/base/Guard.h"
#include "core/timers/TimerUtils.h"

namespace VelaTimer {

NormalTimerPool::NormalTimerPool() {
    double now = TimerUtils::GetNowTime();
    lastMillSecond_ = lastTime_ = lastMinute_ = now;
}

int32_t NormalTimerPool::AddEvery(Unit& unit, int32_t id, const EveryHandler& e, int32_t period) {
    if (unit.table.empty()) *unit.last = TimerUtils::GetNowTime();
    std::shared_ptr<EveryHandleData> record = handleDataPool_.GetObject();
    record->UpdateData(e, period);
    unit.table[id] = std::move(record);
    return id;
}

int32_t NormalTimerPool::SetDeadLine(double deadLine, const CompleteHandler& c, const EveryHandler& e) {
    if (!c) return -1;
    int32_t id = TimerUtils::GetTimeId();
    completeHandles_[id] = c;
    completeTimes_[id] = deadLine;
    if (e) AddEvery(sec_, id, e, 1);
    return id;
}

int32_t NormalTimerPool::SetCountDown(double sec, const CompleteHandler& c, const EveryHandler& e) {
    if (!c) return -1;
    return SetDeadLine(TimerUtils::GetNowTime() + sec * 1000.0, c, e);
}

int32_t NormalTimerPool::SetCountDownbyStep(double sec, double step, const CompleteHandler& c, const EveryHandler& e) {
    if (!c) return -1;
    int32_t id = TimerUtils::GetTimeId();
    completeHandles_[id] = c;
    completeTimes_[id] = TimerUtils::GetNowTime() + sec * 1000.0;
    if (e) AddEvery(ms_, id, e, static_cast<int32_t>(step * 1000.0));
    return id;
}

int32_t NormalTimerPool::SetEveryMillSecond(const EveryHandler& e, int32_t t) {
    return e ? AddEvery(ms_, TimerUtils::GetTimeId(), e, t) : -1;
}
int32_t NormalTimerPool::SetEverySecond(const EveryHandler& e, int32_t t) {
    return e ? AddEvery(sec_, TimerUtils::GetTimeId(), e, t) : -1;
}
int32_t NormalTimerPool::SetEveryMinute(const EveryHandler& e, int32_t t) {
    return e ? AddEvery(min_, TimerUtils::GetTimeId(), e, t) : -1;
}

bool NormalTimerPool::Remove(int32_t id) {
    bool found = completeHandles_.erase(id) > 0;
    found |= completeTimes_.erase(id) > 0;
    for (Unit* unit : {&ms_, &sec_, &min_}) {
        auto it = unit->table.find(id);
        if (it == unit->table.end()) continue;
        std::shared_ptr<EveryHandleData> record = std::move(it->second);
        unit->table.erase(it);
        record->Dispose();
        if (passDepth_ > 0) removedInPass_.push_back(std::move(record));
        else handleDataPool_.Store(std::move(record));
        found = true;
    }
    return found;
}

size_t NormalTimerPool::size() const {
    return completeHandles_.size() + ms_.table.size() + sec_.table.size() + min_.table.size();
}

void NormalTimerPool::Check() { Check(TimerUtils::GetNowTime()); }

void NormalTimerPool::Check(double t) {
    ++passDepth_;
    CheckComplete(t);
    if (t - lastTime_ >= 1000.0 && !sec_.table.empty()) RunUnit(sec_, t);
    if (t >= lastMillSecond_ && !ms_.table.empty()) RunUnit(ms_, t);
    if (t - lastMinute_ >= 60000.0) {
        if (!min_.table.empty()) RunUnit(min_, t);
        else lastMinute_ = t;
    }
    if (--passDepth_ == 0) {
        for (auto& record : removedInPass_) handleDataPool_.Store(std::move(record));
        removedInPass_.clear();
    }
}

void NormalTimerPool::CheckComplete(double t) {
    if (completeHandles_.empty()) return;
    completesHelper_.clear();
    completeRemoveList_.clear();
    for (const auto& entry : completeHandles_) {
        auto deadline = completeTimes_.find(entry.first);
        if (deadline != completeTimes_.end() && t > deadline->second) completesHelper_.push_back(entry.first);
    }
    for (int32_t id : completesHelper_) {
        auto it = completeHandles_.find(id);
        if (it == completeHandles_.end() || !completeTimes_.count(id)) continue;  // removed earlier in this pass
        const CompleteHandler handler = it->second;  // a copy: the callback may remove it
        if (!handler) continue;
        if (!handler.IsTargetDestroyed()) Guard::Run("CheckComplete error=", [&] { handler.Invoke(id); });
        completeRemoveList_.push_back(id);
    }
    for (int32_t id : completeRemoveList_) Remove(id);
}

void NormalTimerPool::RunUnit(Unit& unit, double t) {
    unit.visit.clear();
    for (const auto& [id, record] : unit.table) unit.visit.emplace_back(id, record.get());
    const float addTime = static_cast<float>((t - *unit.last) / unit.divisor);
    const bool anyDeadline = !completeTimes_.empty();
    for (const auto& [id, record] : unit.visit) {
        if (record->isDispose) continue;  // removed earlier in this pass (kept alive until its end)
        int32_t time = 0;
        if (anyDeadline)
            if (auto deadline = completeTimes_.find(id); deadline != completeTimes_.end()) {
                int32_t left = static_cast<int32_t>(deadline->second - t);
                time = unit.divisor == 1.0 ? left : left / static_cast<int32_t>(unit.divisor);
            }
        record->Call(id, time, addTime);
    }
    *unit.last = t;
}

void NormalTimerPool::Dispose() {
    handleDataPool_.Clear();
    completeHandles_.clear();
    completeTimes_.clear();
    for (Unit* unit : {&ms_, &sec_, &min_}) {
        for (auto& [id, record] : unit->table) {
            record->Dispose();
            if (passDepth_ > 0) removedInPass_.push_back(std::move(record));  // a running pass still points at it
        }
        unit->table.clear();
    }
    if (passDepth_ == 0) removedInPass_.clear();
    lastMillSecond_ = lastTime_ = lastMinute_ = 0;
}

}  // namespace VelaTimer
