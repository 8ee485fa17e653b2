/*
 * Turns trigger contacts into Lua calls that carry this point's record id and the other entity's
 * id. Both handlers first resolve the collider to an entity, then filter by who it is; enter also
 * consults _ignoreId, which it may reset.
 */
#include "entities/statics/TouchEntity.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/LayerHelper.h"
#include "entities/registry/EntityMgr.h"
#include "resources/pools/ModelLoader.h"

void TouchEntity::buildRole() {
    StaticEntity::buildRole();
    SetVisible(true);
}

void TouchEntity::setLayer() { LayerHelper::SetLayerRecursively(gameObject(), LayerHelper::Teleporter()); }

void TouchEntity::loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) {
    VelaBundle::ModelLoader::Load(modelId, handler, false, VelaBundle::PoolType::Level, VelaBundle::PoolUseType::Model);
}

void TouchEntity::onLoadRoleComplate(const std::string& /*name*/, bool /*success*/, engine::GameObject* object) {
    spawnWithStandIn(object);
}

void TouchEntity::OnTriggerEnter(engine::Collider* other) {
    Entity* entity = entityOf(other);
    if (!entity || !Initilized()) return;
    std::shared_ptr<RoleData> record = entity->Data();
    const bool reported = entity->ID() == EntityMgr::Roles().PlayerID || !record || record->Type() == RoleType::EarlyRobot;
    // passIgnore runs last because it uses up the ignore id. With _ignoreId 42, an unreported
    // entity leaves it set, the first reportable enter of 42 resets it to -1 silently, and the
    // next one is sent.
    if (!reported || !passIgnore(_ignoreId, entity->ID())) return;
    VelaLuaCallMgr::callLongLong(LuaCallCmd::onPlayerTouchPoint, reportId(), entity->ID());
}

void TouchEntity::OnTriggerExit(engine::Collider* other) {
    Entity* entity = entityOf(other);
    // Exit does not look at the ignore id, so it is sent even after a swallowed enter.
    if (!entity || entity->ID() != EntityMgr::Roles().PlayerID) return;
    VelaLuaCallMgr::callLongLong(LuaCallCmd::onPlayerTouchPointExit, reportId(), entity->ID());
}
