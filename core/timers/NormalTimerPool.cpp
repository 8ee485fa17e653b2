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
    m_lastMillSecond = m_lastTime = m_lastMinute = now;
}

int32_t NormalTimerPool::AddEvery(Unit& unit, int32_t id, const EveryHandler& e, int32_t period) {
    if (unit.table.empty()) *unit.last = TimerUtils::GetNowTime();
    std::shared_ptr<EveryHandleData> record = m_handleDataPool.GetObject();
    record->UpdateData(e, period);
    unit.table[id] = std::move(record);
    return id;
}

int32_t NormalTimerPool::SetDeadLine(double deadLine, const CompleteHandler& c, const EveryHandler& e) {
    if (!c) return -1;
    int32_t id = TimerUtils::GetTimeId();
    m_CompleteHandles[id] = c;
    m_CompleteTimes[id] = deadLine;
    if (e) AddEvery(m_sec, id, e, 1);
    return id;
}

int32_t NormalTimerPool::SetCountDown(double sec, const CompleteHandler& c, const EveryHandler& e) {
    if (!c) return -1;
    return SetDeadLine(TimerUtils::GetNowTime() + sec * 1000.0, c, e);
}

int32_t NormalTimerPool::SetCountDownbyStep(double sec, double step, const CompleteHandler& c, const EveryHandler& e) {
    if (!c) return -1;
    int32_t id = TimerUtils::GetTimeId();
    m_CompleteHandles[id] = c;
    m_CompleteTimes[id] = TimerUtils::GetNowTime() + sec * 1000.0;
    if (e) AddEvery(m_ms, id, e, static_cast<int32_t>(step * 1000.0));
    return id;
}

int32_t NormalTimerPool::SetEveryMillSecond(const EveryHandler& e, int32_t t) {
    return e ? AddEvery(m_ms, TimerUtils::GetTimeId(), e, t) : -1;
}
int32_t NormalTimerPool::SetEverySecond(const EveryHandler& e, int32_t t) {
    return e ? AddEvery(m_sec, TimerUtils::GetTimeId(), e, t) : -1;
}
int32_t NormalTimerPool::SetEveryMinute(const EveryHandler& e, int32_t t) {
    return e ? AddEvery(m_min, TimerUtils::GetTimeId(), e, t) : -1;
}

bool NormalTimerPool::Remove(int32_t id) {
    bool found = m_CompleteHandles.erase(id) > 0;
    found |= m_CompleteTimes.erase(id) > 0;
    for (Unit* unit : {&m_ms, &m_sec, &m_min}) {
        auto it = unit->table.find(id);
        if (it == unit->table.end()) continue;
        std::shared_ptr<EveryHandleData> record = std::move(it->second);
        unit->table.erase(it);
        record->Dispose();
        if (passDepth_ > 0) removedInPass_.push_back(std::move(record));
        else m_handleDataPool.Store(std::move(record));
        found = true;
    }
    return found;
}

size_t NormalTimerPool::size() const {
    return m_CompleteHandles.size() + m_ms.table.size() + m_sec.table.size() + m_min.table.size();
}

void NormalTimerPool::Check() { Check(TimerUtils::GetNowTime()); }

void NormalTimerPool::Check(double t) {
    ++passDepth_;
    CheckComplete(t);
    if (t - m_lastTime >= 1000.0 && !m_sec.table.empty()) RunUnit(m_sec, t);
    if (t >= m_lastMillSecond && !m_ms.table.empty()) RunUnit(m_ms, t);
    if (t - m_lastMinute >= 60000.0) {
        if (!m_min.table.empty()) RunUnit(m_min, t);
        else m_lastMinute = t;
    }
    if (--passDepth_ == 0) {
        for (auto& record : removedInPass_) m_handleDataPool.Store(std::move(record));
        removedInPass_.clear();
    }
}

void NormalTimerPool::CheckComplete(double t) {
    if (m_CompleteHandles.empty()) return;
    completesHelper.clear();
    completeRemoveList.clear();
    for (const auto& entry : m_CompleteHandles) {
        auto deadline = m_CompleteTimes.find(entry.first);
        if (deadline != m_CompleteTimes.end() && t > deadline->second) completesHelper.push_back(entry.first);
    }
    for (int32_t id : completesHelper) {
        auto it = m_CompleteHandles.find(id);
        if (it == m_CompleteHandles.end() || !m_CompleteTimes.count(id)) continue;  // removed earlier in this pass
        const CompleteHandler handler = it->second;  // a copy: the callback may remove it
        if (!handler) continue;
        if (!handler.IsTargetDestroyed()) Guard::Run("CheckComplete", [&] { handler.Invoke(id); });
        completeRemoveList.push_back(id);
    }
    for (int32_t id : completeRemoveList) Remove(id);
}

void NormalTimerPool::RunUnit(Unit& unit, double t) {
    unit.visit.clear();
    for (const auto& [id, record] : unit.table) unit.visit.emplace_back(id, record.get());
    const float addTime = static_cast<float>((t - *unit.last) / unit.divisor);
    const bool anyDeadline = !m_CompleteTimes.empty();
    for (const auto& [id, record] : unit.visit) {
        if (record->isDispose) continue;  // removed earlier in this pass (kept alive until its end)
        int32_t time = 0;
        if (anyDeadline)
            if (auto deadline = m_CompleteTimes.find(id); deadline != m_CompleteTimes.end()) {
                int32_t left = static_cast<int32_t>(deadline->second - t);
                time = unit.divisor == 1.0 ? left : left / static_cast<int32_t>(unit.divisor);
            }
        record->Call(id, time, addTime);
    }
    *unit.last = t;
}

void NormalTimerPool::Dispose() {
    m_handleDataPool.Clear();
    m_CompleteHandles.clear();
    m_CompleteTimes.clear();
    for (Unit* unit : {&m_ms, &m_sec, &m_min}) {
        for (auto& [id, record] : unit->table) {
            record->Dispose();
            if (passDepth_ > 0) removedInPass_.push_back(std::move(record));  // a running pass still points at it
        }
        unit->table.clear();
    }
    if (passDepth_ == 0) removedInPass_.clear();
    m_lastMillSecond = m_lastTime = m_lastMinute = 0;
}

}  // namespace VelaTimer
