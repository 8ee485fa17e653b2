#pragma once
// The escort truck this client drives (role type Truck 22) along the paths its navigation
// finds, reporting each target to the position sync (TruckRunState) and its arrival to the
// server and the scripts (VehicleRoad). It cannot be attacked; disposed, it leaves no sync
// entry. Main thread.
#include <deque>
#include <vector>

#include "entities/EntityRole.h"
#include "entities/vehicle/VehicleRoad.h"

class TruckEntity : public EntityRole {
public:
    bool isAbleToEnemy() const override { return false; }
    const std::vector<engine::Vector3>& RoadPath() const { return road_.RoadPath(); }

    void PathRequestComplete(std::deque<engine::Vector3> points) override;
    void OnMoveReached(bool success) override;
    void Dispose() override;

protected:
    // Run (TruckRunState), then Idle.
    void createFSMState() override;

    VehicleRoad road_;
};
