#pragma once
// A cover trigger (role type 43): a trigger on the layer Teleporter that tells Lua when any
// entity but a pet walks in (command 26 OnPlayerTouchCover) and out (command 27
// OnPlayerTouchCoverExit), with (record id, other id). Enter is reported once the entity has
// initialised; an id set by setIgnoreId has its next enter swallowed once. Kick places it
// exactly at the target (no ground snap). Main thread.
#include <cstdint>

#include "entities/statics/StaticEntity.h"

class CoverEntity : public StaticEntity {
public:
    void setLayer() override;
    void onLoadRoleComplate(const std::string& name, bool success, engine::GameObject* object) override;
    // Placed exactly at target; the invalid position is ignored.
    void Kick(engine::Vector3 target) override;
    void setIgnoreId(int64_t id) { _ignoreId = id; }
    int64_t IgnoreId() const { return _ignoreId; }

protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    // Pets (net pets and own pets) never report.
    static bool isPet(Entity* entity);

    int64_t _ignoreId = kNoIgnore;
};
