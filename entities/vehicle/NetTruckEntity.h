#pragma once
// An escort truck another client drives (role type NetTruck 21): the server moves it through
// the plain idle and run states. It cannot be attacked. Main thread.
#include "entities/EntityRole.h"

class NetTruckEntity : public EntityRole {
public:
    bool isAbleToEnemy() const override { return false; }

protected:
    // Idle and Run.
    void createFSMState() override;
};
