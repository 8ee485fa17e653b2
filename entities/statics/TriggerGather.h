#pragma once
// A gather field (role type 71): a gatherable on the layer Teleporter whose trigger tells Lua
// when the main player, or an entity without a record, enters (command 13
// onEntityEnterField) and leaves (command 14 onEntityLeaveField), with (record id, other id).
// Enter is reported once the entity has initialised. Main thread.
#include "entities/statics/GatherEntity.h"

class TriggerGather : public GatherEntity {
public:
    void setLayer() override;

protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    bool reports(Entity* entity) const;
};
