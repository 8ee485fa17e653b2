#pragma once
// A role as a moving target, named by its role id: its position and aim offsets are read from
// the role registry each time, so a tracker never outlives the role it names. A role that is
// gone reads as its last known position with no offsets. Main thread.
#include <cstdint>

#include "entities/move/ITracker.h"

class RoleTracker : public ITracker {
public:
    explicit RoleTracker(int64_t roleId = 0) : roleId_(roleId) {}
    virtual ~RoleTracker() = default;

    int64_t RoleId() const { return roleId_; }
    void SetRoleId(int64_t roleId) { roleId_ = roleId; }
    engine::Vector3 Position() const override;
    float HartOffectY() const override;
    float HartOffectZ() const override;

private:
    int64_t roleId_;
    mutable engine::Vector3 last_;
};
