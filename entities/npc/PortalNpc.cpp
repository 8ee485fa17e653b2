/*
 * Makes a portal that notices the main player walking in or out and reports it to Lua. The
 * collider made during the build is turned into a trigger, and the physics callbacks pass what
 * touched it through isMainPlayer, so other roles go unreported.
 */
#include "entities/npc/PortalNpc.h"

#include "core/scene/LayerHelper.h"
#include "entities/npc/NpcPointCollider.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "entities/registry/EntityMgr.h"

void PortalNpc::buildRole() {
    Actor::buildRole();
    Effect();
    addPointCollider();
}

void PortalNpc::addPointCollider() {
    _collider = engine::Ref<engine::Collider>(NpcPointCollider::Add(*this, "PortalNpc"));
    // Add may return null when there is no model row. The flag is also set on a collider the
    // object already had, which then stops blocking movement.
    if (_collider) _collider->SetIsTrigger(true);
}

void PortalNpc::onLoadRoleComplate(const std::string& name, bool success, engine::GameObject* object) {
    // A late model of a disposed NPC goes back to its pool as for every entity.
    if (isDispose_) return Entity::onLoadRoleComplate(name, success, object);
    isLoad_ = false;
    onRoleSpawned(NpcPointCollider::PrepareModel(object));
}

void PortalNpc::setLayer() { LayerHelper::SetLayerRecursively(gameObject(), LayerHelper::Teleporter()); }

void PortalNpc::ChangeLayer(int32_t layer) {
    if (layer == LayerHelper::Npc())
        LayerHelper::SetLayerRecursively(gameObject(), layer);
    else
        setLayer();
}

bool PortalNpc::isMainPlayer(engine::Collider* other) {
    if (!other || !other->gameObject()) return false;
    // The entity is looked for on the collider's own object and not on its parents, so a collider
    // on a child object does not count as the player.
    Entity* entity = other->gameObject()->GetComponent<Entity>();
    const int64_t player = EntityMgr::Roles().PlayerID;
    // An ID of 0 means no main player is known; without that test an entity whose ID is 0 would
    // match.
    return entity && player != 0 && entity->ID() == player;
}

void PortalNpc::OnTriggerEnter(engine::Collider* other) {
    // An entry before initialisation is dropped and not repeated later, so a script may receive a
    // leave with no enter before it.
    if (!Initilized() || !isMainPlayer(other)) return;
    if (std::shared_ptr<RoleData> record = Data())
        VelaLuaCallMgr::callLongLong(LuaCallCmd::onEntityEnterField, record->ID, EntityMgr::Roles().PlayerID);
}

void PortalNpc::OnTriggerExit(engine::Collider* other) {
    if (!isMainPlayer(other)) return;
    if (std::shared_ptr<RoleData> record = Data())
        VelaLuaCallMgr::callLongLong(LuaCallCmd::onEntityLeaveField, record->ID, EntityMgr::Roles().PlayerID);
}
