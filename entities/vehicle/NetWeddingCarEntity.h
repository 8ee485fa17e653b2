#pragma once
// A wedding car (role type NetWeddingCar 39, moved by the server; WeddingCarEntity is the one
// this client drives) with two seats: the husband's on the bind point "saddle", the wife's on
// any other point. A seated rider hangs under its bind point facing the car's way, sits in the
// given style and is move-locked; unseated it stands at the car facing its way, idle, free to
// move, its billboard back at its model's height. A taken seat refuses another rider (logged),
// so its rider can always be unseated; disposing the car unseats both first, so neither is
// destroyed with the car's object. It cannot be attacked. Main thread.
#include <cstdint>
#include <string>

#include "entities/EntityRole.h"

class DynamicEntity;

class NetWeddingCarEntity : public EntityRole {
public:
    bool isAbleToEnemy() const override { return false; }

    // Seats the rider on the bind point named point, in sitStyle (see the .cpp for the steps).
    void SetRideWeddingCar(DynamicEntity* rider, int32_t sitStyle, const std::string& point);
    // Unseats the rider; nothing when it or its object is gone.
    void RemoveCustomer(int64_t riderId);
    // Unseats the husband, then the wife, and forgets both.
    void RemoveCustomers();
    int64_t HusbandId() const { return m_husbandId; }
    int64_t WifeId() const { return m_wifeId; }

    void Dispose() override;

protected:
    // Idle and Run.
    void createFSMState() override;
    // The yaw (degrees) of the car's forward direction.
    float headingYaw() const;

    int64_t m_husbandId = 0;
    int64_t m_wifeId = 0;
};
