#pragma once
// A touch point (teleporters and trigger areas, role types 7, 10 and 11): a trigger on the
// layer Teleporter that tells Lua when the main player walks in (command 7
// onPlayerTouchPoint) and out (command 8 onPlayerTouchPointExit), with (record id, other id).
//
// Enter is reported once the entity has initialised, for the main player, for an entity
// without a record and for an early robot (56); exit for the main player only. An id set by
// setIgnoreId has its next enter swallowed once. Its model is pooled for the level; it always
// has a billboard. Main thread.
#include <cstdint>

#include "entities/statics/StaticEntity.h"

class TouchEntity : public StaticEntity {
public:
    bool IsInitBillboard() const override { return true; }
    // The static entity's build, then shown.
    void buildRole() override;
    void setLayer() override;
    // Loads through the model loader with the Level pool and the Model use.
    void loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) override;
    void onLoadRoleComplate(const std::string& name, bool success, engine::GameObject* object) override;
    void setIgnoreId(int64_t id) { _ignoreId = id; }
    int64_t IgnoreId() const { return _ignoreId; }

protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    int64_t _ignoreId = kNoIgnore;
};
