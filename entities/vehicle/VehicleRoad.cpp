/*
 * Walks a vehicle along a queue of way points. Each target leaves the queue before the vehicle is
 * sent to it, so an empty queue at the end of a move means the whole way is done.
 */
#include "entities/vehicle/VehicleRoad.h"

#include "core/lua/LuaCallCmd.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "entities/Role.h"
#include "entities/data/RoleData.h"
#include "entities/move/SyncHelper.h"

void VehicleRoad::PathRequestComplete(Role& vehicle, std::deque<engine::Vector3> points) {
    if (points.empty()) {
        // Points left from an earlier path must go first, or OnMoveReached would drive to them
        // instead of arriving.
        wayPoints_.clear();
        vehicle.OnMoveReached(true);  // the vehicle's arrival, which comes back here
        return;
    }
    wayPoints_ = std::move(points);
    driveToNext(vehicle);
}

void VehicleRoad::driveToNext(Role& vehicle) {
    // Copied, since pop_front ends the life of the front element. With A, B, C queued, A becomes
    // the target, B and C stay, and the road path reads A, B, C.
    const engine::Vector3 next = wayPoints_.front();
    wayPoints_.pop_front();
    std::shared_ptr<RoleData> record = vehicle.Data();
    vehicle.TransFSM(StateFlags::Run, FSMArgs::create({next, record ? record->MoveSpeed : 0.0f, false}));
    rebuild(next);
}

void VehicleRoad::rebuild(engine::Vector3 current) {
    _roadPath.clear();
    _roadPath.push_back(current);
    _roadPath.insert(_roadPath.end(), wayPoints_.begin(), wayPoints_.end());
}

void VehicleRoad::arriveBegin(Role& vehicle) {
    _roadPath.clear();
    SyncHelper::StopCache(vehicle.ID());
    SyncHelper::SendSyncPosition(vehicle.ID(), vehicle.Position());
    VelaLuaCallMgr::call(LuaCallCmd::NavigateReached);
}

void VehicleRoad::arriveEnd(Role& vehicle, bool success) {
    std::shared_ptr<RoleData> record = vehicle.Data();
    VelaLuaCallMgr::callLongBool(LuaCallCmd::onMoveReached, record ? record->ID : vehicle.ID(), success);
}
