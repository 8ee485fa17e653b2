/*
 * Reports entities entering and leaving the field to Lua, with both handlers sharing one filter,
 * so the same kinds of entity count in each direction.
 */
#include "entities/statics/TriggerGather.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/LayerHelper.h"
#include "entities/registry/EntityMgr.h"

void TriggerGather::setLayer() { LayerHelper::SetLayerRecursively(gameObject(), LayerHelper::Teleporter()); }

bool TriggerGather::reports(Entity* entity) const {
    // The null test comes first, so handlers may use the entity's id once this returns true.
    return entity && (entity->ID() == EntityMgr::Roles().PlayerID || !entity->Data());
}

void TriggerGather::OnTriggerEnter(engine::Collider* other) {
    Entity* entity = entityOf(other);
    if (!Initilized() || !reports(entity)) return;
    VelaLuaCallMgr::callLongLong(LuaCallCmd::onEntityEnterField, reportId(), entity->ID());
}

void TriggerGather::OnTriggerExit(engine::Collider* other) {
    Entity* entity = entityOf(other);
    if (!reports(entity)) return;
    VelaLuaCallMgr::callLongLong(LuaCallCmd::onEntityLeaveField, reportId(), entity->ID());
}
