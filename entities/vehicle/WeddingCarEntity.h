#pragma once
// The wedding car this client drives (role type WeddingCar 40): a NetWeddingCarEntity whose
// paths are driven as a truck's are (TruckRunState and VehicleRoad). Disposed, it unseats its
// riders and leaves no sync entry. Main thread.
#include <deque>
#include <vector>

#include "entities/vehicle/NetWeddingCarEntity.h"
#include "entities/vehicle/VehicleRoad.h"

class WeddingCarEntity : public NetWeddingCarEntity {
public:
    const std::vector<engine::Vector3>& RoadPath() const { return road_.RoadPath(); }

    void PathRequestComplete(std::deque<engine::Vector3> points) override;
    void OnMoveReached(bool success) override;
    void Dispose() override;

protected:
    // Run (TruckRunState), then Idle.
    void createFSMState() override;

    VehicleRoad road_;
};
