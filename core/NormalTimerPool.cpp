// Layout: completion handlers in an id-ordered map (ids grow, so id order is registration
// order) with their deadlines beside them; one id-ordered table per repeating unit (ms, s,
// min) of pooled EveryHandleData records. Each pass copies the ids and records it will visit
// into scratch vectors kept across frames, then visits the copy, so callbacks may change the
// tables freely; before each call the copy is checked against the live table, which skips
// timers removed earlier in the pass and records that went back to the record pool and were
// handed to a new registration meanwhile.
#include "core/NormalTimerPool.h"

#include <string>

#include "core/TimerUtils.h"
#include "platform/engine/Log.h"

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
        m_handleDataPool.Store(std::move(record));
        found = true;
    }
    return found;
}

size_t NormalTimerPool::size() const {
    return m_CompleteHandles.size() + m_ms.table.size() + m_sec.table.size() + m_min.table.size();
}

void NormalTimerPool::Check() { Check(TimerUtils::GetNowTime()); }

void NormalTimerPool::Check(double t) {
    CheckComplete(t);
    if (t - m_lastTime >= 1000.0 && !m_sec.table.empty()) RunUnit(m_sec, t);
    if (t >= m_lastMillSecond && !m_ms.table.empty()) RunUnit(m_ms, t);
    if (t - m_lastMinute >= 60000.0) {
        if (!m_min.table.empty()) RunUnit(m_min, t);
        else m_lastMinute = t;
    }
}

void NormalTimerPool::CheckComplete(double t) {
    if (m_CompleteHandles.empty()) return;
    completesHelper.clear();
    completeHandles.clear();
    completeRemoveList.clear();
    for (const auto& [id, handler] : m_CompleteHandles) {
        completesHelper.push_back(id);
        completeHandles.push_back(handler);
    }
    for (size_t i = 0; i < completesHelper.size(); ++i) {
        int32_t id = completesHelper[i];
        const CompleteHandler& handler = completeHandles[i];
        if (!handler) continue;
        auto deadline = m_CompleteTimes.find(id);
        if (deadline == m_CompleteTimes.end() || !(t > deadline->second)) continue;
        if (!handler.IsTargetDestroyed()) {
            try {
                handler.Invoke(id);
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("CheckComplete error=") + e.what());
            } catch (...) {
                engine::Debug::LogError("CheckComplete error=unknown exception");
            }
        }
        completeRemoveList.push_back(id);
    }
    for (int32_t id : completeRemoveList) Remove(id);
    completeHandles.clear();  // drop the handler copies until the next pass
}

void NormalTimerPool::RunUnit(Unit& unit, double t) {
    unit.keys.clear();
    unit.records.clear();
    for (const auto& [id, record] : unit.table) {
        unit.keys.push_back(id);
        unit.records.push_back(record);
    }
    const float addTime = static_cast<float>((t - *unit.last) / unit.divisor);
    for (size_t i = 0; i < unit.keys.size(); ++i) {
        int32_t id = unit.keys[i];
        auto live = unit.table.find(id);
        if (live == unit.table.end() || live->second != unit.records[i]) continue;
        int32_t time = 0;
        if (auto deadline = m_CompleteTimes.find(id); deadline != m_CompleteTimes.end()) {
            int32_t left = static_cast<int32_t>(deadline->second - t);
            time = unit.divisor == 1.0 ? left : left / static_cast<int32_t>(unit.divisor);
        }
        unit.records[i]->Call(id, time, addTime);
    }
    unit.records.clear();
    *unit.last = t;
}

void NormalTimerPool::Dispose() {
    m_handleDataPool.Clear();
    m_CompleteHandles.clear();
    m_CompleteTimes.clear();
    for (Unit* unit : {&m_ms, &m_sec, &m_min}) {
        unit->table.clear();
        unit->keys.clear();
        unit->records.clear();
    }
    m_lastMillSecond = m_lastTime = m_lastMinute = 0;
}

}  // namespace VelaTimer
