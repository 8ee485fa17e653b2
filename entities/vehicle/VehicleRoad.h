#pragma once
// The road of a vehicle this client drives (TruckEntity, WeddingCarEntity): the way points
// still to go and the road path shown for it (the current target followed by the way points
// left). A found path is walked point by point in the vehicle's "Run" state; at the end of the
// way the position-sync timer stops without a message, the position goes to the server (Lua 2)
// and the scripts hear of the arrival (Lua 9, the current state's arrival, Lua 15 with the
// record's id and the success flag). Owned by its vehicle; main thread.
#include <deque>
#include <vector>

#include "platform/engine/math/Vector.h"

class Role;

class VehicleRoad {
public:
    // The way points become the queue and the first is driven to; an empty path arrives.
    void PathRequestComplete(Role& vehicle, std::deque<engine::Vector3> points);
    // With way points left the next is driven to; else the arrival (see above), whose
    // hand-over to the current state is roleArrival.
    template <class F>
    void OnMoveReached(Role& vehicle, bool success, F&& roleArrival) {
        if (!wayPoints_.empty()) {
            driveToNext(vehicle);
            return;
        }
        arriveBegin(vehicle);
        roleArrival(success);
        arriveEnd(vehicle, success);
    }
    const std::vector<engine::Vector3>& RoadPath() const { return _roadPath; }
    const std::deque<engine::Vector3>& WayPoints() const { return wayPoints_; }

private:
    void driveToNext(Role& vehicle);
    void rebuild(engine::Vector3 current);
    // Road emptied, sync timer stopped, position reported, Lua 9.
    void arriveBegin(Role& vehicle);
    // Lua 15 with the record's id and success.
    void arriveEnd(Role& vehicle, bool success);

    std::deque<engine::Vector3> wayPoints_;
    std::vector<engine::Vector3> _roadPath;
};
