#pragma once
// A bullet: a model (usually an effect) with a trigger volume that flies to a point or after a
// role and tells the scripts what it touches (Lua command 13) and when it arrives (command 15).
// It has no billboard, animator or state machine, and lives on layer Trap. Main thread.
#include <cstdint>

#include "entities/CallEntity.h"
#include "entities/move/RoleTracker.h"
#include "platform/engine/scene/Object.h"

class BulletEntity : public CallEntity {
public:
    bool ignoreTerrain() const override { return true; }
    // Placed at the point itself (no ground lookup).
    void Kick(engine::Vector3 target) override;
    // Flies straight to the point at the record's MoveSpeed, facing its way.
    virtual void goToTargetPos(engine::Vector3 target);
    // Flies after that role at MoveSpeed; a role that is not registered ends the flight at
    // once with a failed arrival.
    virtual void goToTarget(int64_t roleId);
    void OnMoveInit() override {}
    // Lua command 15 with (the record's ID, success) when the record exists.
    void OnMoveReached(bool success) override;
    // The model object's active flag, when there is one.
    void SetActive(bool active) override;
    engine::Collider* TriggerCollider() const { return _collider.get(); }

    // Not built in, UseTime pool, Effect use, 2 minutes on a low-quality device and 5
    // otherwise, one copy.
    void loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) override;
    void onLoadRoleComplate(const std::string& name, bool success, engine::GameObject* object) override;
    // Renderers, visible, mover, trigger collider.
    void buildRole() override;
    void setLayer() override;

protected:
    void setMove() override;
    void createFSMState() override {}
    void setDefaultState() override {}
    void OnTriggerEnter(engine::Collider* other) override;

    engine::Ref<engine::Collider> _collider;
    RoleTracker tracker_;  // the role followed by goToTarget; the mover reads it each frame
};
