/*
 * Filters trigger contacts and passes the remaining ones to Lua.
 */
#include "entities/statics/CoverEntity.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/LayerHelper.h"

void CoverEntity::setLayer() { LayerHelper::SetLayerRecursively(gameObject(), LayerHelper::Teleporter()); }

void CoverEntity::onLoadRoleComplate(const std::string& /*name*/, bool /*success*/, engine::GameObject* object) {
    spawnWithStandIn(object);
}

void CoverEntity::Kick(engine::Vector3 target) { SetPosition(target); }

bool CoverEntity::isPet(Entity* entity) {
    std::shared_ptr<RoleData> record = entity->Data();
    // An entity without a record counts as no pet and is reported.
    return record && (record->Type() == RoleType::NetPet || record->Type() == RoleType::Pet);
}

void CoverEntity::OnTriggerEnter(engine::Collider* other) {
    Entity* entity = entityOf(other);
    if (!entity || !Initilized() || isPet(entity)) return;
    // Tested last, so a pet or an enter before initialisation cannot use up the ignored id.
    if (!passIgnore(_ignoreId, entity->ID())) return;
    VelaLuaCallMgr::callLongLong(LuaCallCmd::OnPlayerTouchCover, reportId(), entity->ID());
}

void CoverEntity::OnTriggerExit(engine::Collider* other) {
    Entity* entity = entityOf(other);
    // Neither initialisation nor the ignored id is tested here, so an exit can be reported without
    // a reported enter.
    if (!entity || isPet(entity)) return;
    VelaLuaCallMgr::callLongLong(LuaCallCmd::OnPlayerTouchCoverExit, reportId(), entity->ID());
}
