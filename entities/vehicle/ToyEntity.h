#pragma once
// A rideable toy (role type ToyEntity 53): riders sit on its bind points by seat index, seats
// 0 and 1 on "saddle", seat n from 2 on "saddle<n>". A seated rider's object hangs under the
// bind point, so it moves with the toy; unseated it stays where it was in the world and goes
// idle. The toy has no states (every request is Invalid), cannot be attacked, and unseats its
// riders before it is disposed, so they are never destroyed with its object. Its title sits
// six units up and three behind it. Main thread.
#include <cstdint>
#include <map>
#include <string>

#include "entities/EntityRole.h"

class DynamicEntity;

class ToyEntity : public EntityRole {
public:
    bool isAbleToEnemy() const override { return false; }

    // The bind-point name of the seat.
    static std::string GetBindName(int32_t seat);
    // The world position of the seat's bind point; zero, logged, when the toy has none.
    engine::Vector3 GetBindPosition(int32_t seat) const;
    // Seats the rider: nothing for a missing rider or a taken seat; a missing bind point is
    // logged and seats no one.
    void AddCustomer(DynamicEntity* rider, int32_t seat);
    // Unseats the seat's rider (placed where it is, idle); all keeps the seat entry (the
    // caller clears every seat).
    void RemoveCustomer(int64_t riderId, int32_t seat, bool all = false);
    void RemoveCustomers();
    // The rider's id on the seat; 0 when the seat is free.
    int64_t CustomerAt(int32_t seat) const;
    const std::map<int32_t, int64_t>& Customers() const { return playerIdDic; }

    void onRoleSpawned(engine::GameObject* object) override;
    void Dispose() override;

protected:
    // None: a toy has no states.
    void createFSMState() override {}
    engine::Transform* bindPoint(int32_t seat) const;

    std::map<int32_t, int64_t> playerIdDic;
};
