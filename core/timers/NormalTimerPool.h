#pragma once
// Time-based timers: completions at a deadline (with an optional repeating tick sharing the
// id) and repeating timers counted in milliseconds, seconds or minutes. Main thread.
//
// Callbacks may set and remove timers, their own included. A timer removed during a pass is
// not called later in that pass, and a registration made during a pass never runs under an
// id that was removed (ids are never reused; records are checked against their table).
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/timers/EveryHandleData.h"
#include "core/timers/ObjectPool.h"

namespace VelaTimer {

class NormalTimerPool {
public:
    static constexpr size_t kRecordsAtStart = 30;
    static constexpr size_t kRecordsKept = 100;

    NormalTimerPool();
    NormalTimerPool(const NormalTimerPool&) = delete;
    NormalTimerPool& operator=(const NormalTimerPool&) = delete;

    // Completion at deadLine (local ms); with e, e ticks every second with the whole seconds
    // left. -1 (nothing registered) when c is empty.
    int32_t SetDeadLine(double deadLine, const CompleteHandler& c, const EveryHandler& e = nullptr);
    int32_t SetCountDown(double sec, const CompleteHandler& c, const EveryHandler& e = nullptr);
    // Deadline now + sec; with e, e ticks every step seconds (as whole ms) with the ms left.
    int32_t SetCountDownbyStep(double sec, double step, const CompleteHandler& c, const EveryHandler& e = nullptr);
    // e every t units with time 0. -1 when e is empty.
    int32_t SetEveryMillSecond(const EveryHandler& e, int32_t t);
    int32_t SetEverySecond(const EveryHandler& e, int32_t t);
    int32_t SetEveryMinute(const EveryHandler& e, int32_t t);
    // Removes every registration with the id. Returns whether there was one.
    bool Remove(int32_t id);

    // One pass at the current time: completions, then seconds, milliseconds and minutes.
    void Check();
    void Check(double t);
    // Clears everything; the pass times go to 0.
    void Dispose();

    size_t pooledRecords() const { return handleDataPool_.count(); }
    size_t size() const;

private:
    using Table = std::map<int32_t, std::shared_ptr<EveryHandleData>>;
    struct Unit {
        Table table;
        double* last;
        double divisor;  // ms per unit
        std::vector<std::pair<int32_t, EveryHandleData*>> visit;  // scratch of one pass
    };
    int32_t AddEvery(Unit& unit, int32_t id, const EveryHandler& e, int32_t period);
    void CheckComplete(double t);
    void RunUnit(Unit& unit, double t);

    std::map<int32_t, CompleteHandler> completeHandles_;  // id order = registration order
    std::unordered_map<int32_t, double> completeTimes_;
    double lastMillSecond_ = 0, lastTime_ = 0, lastMinute_ = 0;
    Unit ms_{{}, &lastMillSecond_, 1.0, {}};
    Unit sec_{{}, &lastTime_, 1000.0, {}};
    Unit min_{{}, &lastMinute_, 60000.0, {}};
    ObjectPool<EveryHandleData> handleDataPool_{kRecordsAtStart, kRecordsKept};
    std::vector<int32_t> completesHelper_, completeRemoveList_;
    // Records removed during a pass: kept alive (and out of the record pool) until it ends, so
    // the pass's scratch pointers stay valid and no record changes hands mid-pass.
    std::vector<std::shared_ptr<EveryHandleData>> removedInPass_;
    int passDepth_ = 0;
};

}  // namespace VelaTimer
