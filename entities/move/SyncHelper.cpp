// Position sync.
//
// The timer of a SyncPoint captures only the role id and finds its point in CachedLastPoints
// at each tick, so a point removed meanwhile is never touched. A tick that finds the role
// gone stops its timer and removes the point, as RemoveCache does for a disposed role: no
// entry outlives its role.
//
// The keep-alive count restarts whenever the reported position changes, so a role that stops
// after moving is reported again exactly eight ticks later, however long it moved before.
#include "entities/move/SyncHelper.h"

#include "core/lua/LuaCallCmd.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/MathHelper.h"
#include "core/timers/TimerMgr.h"
#include "entities/Actor.h"
#include "entities/registry/EntityMgr.h"

using engine::Vector3;

namespace {

// The registered, live entity of the id, or null.
Actor* liveRole(int64_t id) {
    Actor* role = EntityMgr::Roles().GetRole(id);
    return role && !role->IsDestroyed() && !role->IsDispose() ? role : nullptr;
}

void sendMove(int64_t id, Vector3 cur, Vector3 target) {
    VelaLuaCallMgr::callSixFloat(LuaCallCmd::ReqMoveMsg, id, cur.x, cur.y, cur.z, target.x, target.y, target.z);
}

}  // namespace

void SyncPoint::Update() {
    if (coolDowning) return;
    coolDowning = true;
    theSyncPoint = theLastPoint;
    theSyncCurPoint = theLastPoint;
    const int64_t roleId = id;
    const Vector3 target = theLastPoint;
    _timerId = VelaTimer::TimerMgr::SetEveryMillSecond(
        [roleId](int32_t, int32_t) {
            auto& points = SyncHelper::CachedLastPoints();
            auto it = points.find(roleId);
            if (it != points.end() && !it->second.handler()) points.erase(roleId);
        },
        updateRate);
    if (_timerId <= 0) {
        // No timer service: nothing will tick; the point stays startable.
        coolDowning = false;
        _timerId = 0;
    }
    // Last: the scripts may change or remove this point from inside the call.
    Actor* role = liveRole(roleId);
    sendMove(roleId, role ? role->Position() : target, target);
}

bool SyncPoint::handler() {
    Actor* role = liveRole(id);
    if (!role) {
        Clear();
        return false;
    }
    // The state is settled before Lua is called: the scripts may change or remove this point
    // from inside a call, so nothing of it is read afterwards.
    const int64_t roleId = id;
    const Vector3 position = role->Position();
    bool sendTarget = false, sendPosition = true;
    const Vector3 target = theLastPoint;
    if ((theSyncPoint - theLastPoint).sqrMagnitude() >= 1e-10f) {
        theSyncPoint = theLastPoint;
        sendTarget = true;
    }
    if (position.x == theSyncCurPoint.x && position.y == theSyncCurPoint.y && position.z == theSyncCurPoint.z) {
        if (++equalCount <= equalMaxCount) sendPosition = false;
    }
    if (sendPosition) {
        equalCount = 0;
        theSyncCurPoint = position;
    }
    if (sendTarget) sendMove(roleId, position, target);
    if (sendPosition) SyncHelper::SendSyncPosition(roleId, position);
    return true;
}

void SyncPoint::Clear() {
    coolDowning = false;
    if (_timerId != 0) VelaTimer::TimerMgr::Remove(_timerId);
    _timerId = 0;
}

std::unordered_map<int64_t, SyncPoint>& SyncHelper::CachedLastPoints() {
    static std::unordered_map<int64_t, SyncPoint> points;
    return points;
}

const SyncPoint* SyncHelper::Find(int64_t id) {
    auto& points = CachedLastPoints();
    auto it = points.find(id);
    return it == points.end() ? nullptr : &it->second;
}

void SyncHelper::SyncPosition(int64_t id, Vector3 /*cur*/, Vector3 target) {
    SyncPoint& point = CachedLastPoints().try_emplace(id, id).first->second;
    point.theLastPoint = target;
    point.Update();
}

void SyncHelper::SyncStop(int64_t id, Vector3 cur) { SyncStop(id, cur, true); }

void SyncHelper::SyncStop(int64_t id, Vector3 cur, bool needClear) {
    auto& points = CachedLastPoints();
    if (auto it = points.find(id); it != points.end()) {
        if (needClear)
            it->second.Clear();
        else
            it->second.resetTheLastPoint();
    }
    VelaLuaCallMgr::callThreeFloat(LuaCallCmd::ReqStopMsg, id, cur.x, cur.y, cur.z);
}

void SyncHelper::StopCache(int64_t id) {
    auto& points = CachedLastPoints();
    if (auto it = points.find(id); it != points.end()) it->second.Clear();
}

void SyncHelper::RemoveCache(int64_t id) {
    auto& points = CachedLastPoints();
    if (auto it = points.find(id); it != points.end()) {
        it->second.Clear();
        points.erase(it);
    }
}

void SyncHelper::SendSyncPosition(int64_t id, Vector3 cur) {
    if (MathHelper::IsInvalid(cur)) return;
    VelaLuaCallMgr::callThreeFloat(LuaCallCmd::ReqSnycMsg, id, cur.x, cur.y, cur.z);
}

void SyncHelper::SendMove(int64_t id, Vector3 cur, Vector3 target) { sendMove(id, cur, target); }
