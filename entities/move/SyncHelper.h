#pragma once
// Reports the movement of locally controlled roles to the Lua scripts, which send it to the
// server: ReqMoveMsg (1) with the position and a new target, ReqSnycMsg (2) with the position,
// ReqStopMsg (3) with the stop position. A moving role gets a SyncPoint: a 300 ms repeating
// timer that resends a changed target and reports the position while it changes, and once
// every eighth tick (2.4 s) while it stands still. Main thread (the timers run there).
#include <cstdint>
#include <unordered_map>

#include "platform/engine/math/Vector.h"

// The sync state of one role id.
class SyncPoint {
public:
    explicit SyncPoint(int64_t roleId) : id(roleId) {}

    // Starts the timer unless it runs (a running timer takes the new target at its next tick).
    void Update();
    // The timer tick. False when the role is gone: the timer is stopped and the caller drops
    // the entry.
    bool handler();
    // Stops the timer.
    void Clear();
    // The latest target counts as reported.
    void resetTheLastPoint() { theLastPoint = theSyncPoint; }

    int64_t id;
    engine::Vector3 theLastPoint;
    engine::Vector3 theSyncPoint;
    engine::Vector3 theSyncCurPoint;
    int32_t updateRate = 300;  // milliseconds
    bool coolDowning = false;
    int32_t _timerId = 0;
    int32_t equalMaxCount = 7;  // unchanged ticks skipped before the position is sent anyway
    int32_t equalCount = 0;
};

class SyncHelper {
public:
    // Records target as the role's latest target (making its SyncPoint when it has none) and
    // starts the point. cur is not used: positions are read from the role.
    static void SyncPosition(int64_t id, engine::Vector3 cur, engine::Vector3 target);
    // Stops the role's timer (the entry stays), then sends ReqStopMsg (id, cur).
    static void SyncStop(int64_t id, engine::Vector3 cur);
    // needClear true: as above. False: the timer keeps running and the latest target counts as
    // reported, so no ReqMoveMsg follows for it. ReqStopMsg (id, cur) in both cases.
    static void SyncStop(int64_t id, engine::Vector3 cur, bool needClear);
    // Stops the role's timer; the entry stays.
    static void StopCache(int64_t id);
    // Stops the role's timer and drops the entry (called when a role is disposed).
    static void RemoveCache(int64_t id);
    // ReqSnycMsg (id, cur) unless cur is the invalid position.
    static void SendSyncPosition(int64_t id, engine::Vector3 cur);
    // ReqMoveMsg (id, cur, target) at once, without a SyncPoint.
    static void SendMove(int64_t id, engine::Vector3 cur, engine::Vector3 target);

    static std::unordered_map<int64_t, SyncPoint>& CachedLastPoints();
    static const SyncPoint* Find(int64_t id);
};
