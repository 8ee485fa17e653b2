/*
 * Registers the role, attack and buff records, the role pools and the record cache with a Lua
 * state, so scripts can create, read, change and hand back records by name. Bind first adds the
 * record classes and their constant tables, then the pools and cache functions that take and
 * return those records. No state is kept on the C++ side; every entry goes into the lua_State
 * passed in. The quoted name beside each member is what scripts spell, so renaming a C++ member
 * leaves scripts working as long as that string stays the same.
 */
#include "entities/EntityBinding.h"

#include <memory>
#include <optional>
#include <string>

#include "entities/data/DataCachePoolMgr.h"
#include "entities/registry/EntityMgr.h"
#include "entities/registry/StaticEntityMgr.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/Facade.h"

namespace {

// Serves as the script-side New of the four record types. It forwards no arguments, so T has to be
// default constructible, and the caller gets a fresh record that belongs to no pool yet.
template <class T>
std::shared_ptr<T> New() {
    return std::make_shared<T>();
}

void BindRecords(lua_State* L) {
    // Each entry has a getter and no setter, so a script can read a row but not assign to it.
    // There is no New either: a script reaches a row through the Model property of RoleData.
    LuaBind::ClassBuilder<ModelInfo>(L, "ModelInfo")
        .Property("ID", &ModelInfo::ID)
        .Property("Model", &ModelInfo::Model)
        .Property("Scale", &ModelInfo::Scale)
        .Property("weaponType", &ModelInfo::weaponType)
        .Property("height", &ModelInfo::height)
        .Property("hitHeight", &ModelInfo::hitHeight)
        .Property("hitOffsize", &ModelInfo::hitOffsize)
        .Property("effectScale", &ModelInfo::effectScale)
        .Property("selectScale", &ModelInfo::selectScale)
        .Property("isIdle2", &ModelInfo::isIdle2);

    // Field exposes the stored member, while Property goes through accessors, so writing WeaponId
    // runs SetWeaponId but writing FashionId just stores the number. PartEntity::ChangeBody
    // follows that store with ChangModel, taking FashionId when it is 1 or more and SkinId
    // otherwise: FashionId 0 with SkinId 205 asks for 205. Lua names are case-sensitive, so type
    // and Type are two entries: the first can be written through SetType, the second is the result
    // of Type() as an int32_t and is read only.
    LuaBind::ClassBuilder<RoleData>(L, "RoleData")
        .Static("New", &New<RoleData>)
        .Field("Name", &RoleData::Name)
        .Field("ID", &RoleData::ID)
        .Field("CID", &RoleData::CID)
        .Field("MasterId", &RoleData::MasterId)
        .Field("PetId", &RoleData::PetId)
        .Field("SkinId", &RoleData::SkinId)
        .Field("FashionId", &RoleData::FashionId)
        .Field("isIdle2", &RoleData::isIdle2)
        .Field("MountId", &RoleData::MountId)
        .Field("SitStyle", &RoleData::SitStyle)
        .Field("MagicWeaponId", &RoleData::MagicWeaponId)
        .Field("GuardId", &RoleData::GuardId)
        .Field("WingId", &RoleData::WingId)
        .Field("MoveSpeed", &RoleData::MoveSpeed)
        .Field("Scale", &RoleData::Scale)
        .Field("DeadDelay", &RoleData::DeadDelay)
        .Field("colliderAddSize", &RoleData::colliderAddSize)
        .Field("MainJob", &RoleData::MainJob)
        .Property("type", &RoleData::type, &RoleData::SetType)
        .Property("Type", [](const RoleData& r) { return static_cast<int32_t>(r.Type()); })
        .Property("Model", [](const RoleData& r) { return r.Model(); })
        .Property("WeaponId", &RoleData::WeaponId, &RoleData::SetWeaponId)
        .Property("BeHitMove", [](RoleData& r) { return r.BeHitMove(); }, &RoleData::SetBeHitMove)
        .Property("BeHitFloat", [](RoleData& r) { return r.BeHitFloat(); }, &RoleData::SetBeHitFloat)
        .Property("BeHitDown", [](RoleData& r) { return r.BeHitDown(); }, &RoleData::SetBeHitDown)
        .Property("BreakSkillAni", [](RoleData& r) { return r.BreakSkillAni(); }, &RoleData::SetBreakSkillAni)
        .Property("IsNeedDoDeath", &RoleData::IsNeedDoDeath, &RoleData::SetIsNeedDoDeath)
        .Property("IsInDazuo", &RoleData::IsInDazuo, &RoleData::SetIsInDazuo)
        .Method("ChangModel", &RoleData::ChangModel)
        .Method("ChangeBoolAttr", &RoleData::ChangeBoolAttr)
        .Method("Dispose", &RoleData::Dispose)
        .Method("IsDispose", &RoleData::IsDispose);

    // getInfoString ignores the record and yields an empty optional, so a script that reads it
    // gets no text whatever the record holds. isSkill has no setter, whereas isNormal is a plain
    // field a script may write.
    LuaBind::ClassBuilder<AttackData>(L, "AttackData")
        .Static("New", &New<AttackData>)
        .Field("Launther", &AttackData::Launther)
        .Field("skillGUID", &AttackData::skillGUID)
        .Field("animator", &AttackData::animator)
        .Field("canBreak", &AttackData::canBreak)
        .Field("forceHit", &AttackData::forceHit)
        .Field("isNormal", &AttackData::isNormal)
        .Field("isForceCast", &AttackData::isForceCast)
        .Field("cloudMoveOrRotate", &AttackData::cloudMoveOrRotate)
        .Property("isSkill", &AttackData::isSkill)
        .Property("getInfoString", [](const AttackData&) { return std::optional<std::string>{}; })
        .Method("SetDispose", &AttackData::SetDispose)
        .Method("IsDispose", &AttackData::IsDispose)
        .Method("Dispose", &AttackData::Dispose);

    // All the values here are plain fields, so a script can overwrite each one and no setter code
    // runs when it does.
    LuaBind::ClassBuilder<BeAttackData>(L, "BeAttackData")
        .Static("New", &New<BeAttackData>)
        .Field("beAttackId", &BeAttackData::beAttackId)
        .Field("Launther", &BeAttackData::Launther)
        .Field("skillGUID", &BeAttackData::skillGUID)
        .Field("hitstyle", &BeAttackData::hitstyle)
        .Field("hitheight", &BeAttackData::hitheight)
        .Field("hitbackstep", &BeAttackData::hitbackstep)
        .Field("hitdir", &BeAttackData::hitdir)
        .Field("hitbackspeed", &BeAttackData::hitbackspeed)
        .Field("forceHit", &BeAttackData::forceHit)
        .Field("isDeath", &BeAttackData::isDeath)
        .Method("SetDispose", &BeAttackData::SetDispose)
        .Method("IsDispose", &BeAttackData::IsDispose)
        .Method("Dispose", &BeAttackData::Dispose);

    // launther starts with a small letter here but with a capital in the two attack records, so
    // script code shared between them must use the right spelling for each. Of the disposal calls
    // only Dispose is offered, without SetDispose or IsDispose.
    LuaBind::ClassBuilder<BuffStateData>(L, "BuffStateData")
        .Static("New", &New<BuffStateData>)
        .Field("launther", &BuffStateData::launther)
        .Field("motion", &BuffStateData::motion)
        .Field("cloudMoveOrRotate", &BuffStateData::cloudMoveOrRotate)
        .Field("canBreak", &BuffStateData::canBreak)
        .Method("Dispose", &BuffStateData::Dispose);

    // These are fixed values named after four RoleData properties. Reading one here gives the
    // constant, not the current state of a record.
    LuaBind::Facade(L, "RoleDataAttr")
        .Constant("BeHitMove", RoleDataAttr::BeHitMove)
        .Constant("BeHitFloat", RoleDataAttr::BeHitFloat)
        .Constant("BeHitDown", RoleDataAttr::BeHitDown)
        .Constant("BreakSkillAni", RoleDataAttr::BreakSkillAni);
    // YES and NO sit in a table per type, so the same two names can be used for both types without
    // one replacing the other.
    LuaBind::Facade(L, "AttackBreakType").Constant("YES", AttackBreakType::YES).Constant("NO", AttackBreakType::NO);
    LuaBind::Facade(L, "ForceHitType").Constant("YES", ForceHitType::YES).Constant("NO", ForceHitType::NO);
}

void BindRegistries(lua_State* L) {
    // No New is bound, so scripts work on the pools that the two Roles properties below give them.
    // The AddData and RemoveData wrappers return nothing to the script, and the record passed by
    // value stays alive at least until AddData returns. PlayerID is a field and can therefore be
    // written from a script.
    LuaBind::ClassBuilder<RolesPool>(L, "RolesPool")
        .Method("AddData", [](RolesPool& p, int64_t id, std::shared_ptr<RoleData> r) { p.AddData(id, r); })
        .Method("RemoveData", [](RolesPool& p, int64_t id) { p.RemoveData(id); })
        .Method("GetData", [](const RolesPool& p, int64_t id) { return p.GetData(id); })
        .Method("HasRole", &RolesPool::HasRole)
        .Method("RemoveAllExceptMe", &RolesPool::RemoveAllExceptMe)
        .Property("DataCount", [](const RolesPool& p) { return static_cast<int64_t>(p.DataCount()); })
        .Field("PlayerID", &RolesPool::PlayerID);

    // The registries' records; the scripts create, queue and remove roles through the entity
    // facade of the Lua host.
    LuaBind::Facade(L, "EntityMgr").Property("Roles", [] { return EntityMgr::RolesShared(); });
    // The pool is fetched when a script reads Roles, not while binding, so nothing here holds on
    // to a pool. The two managers have separate properties, and a script has to ask the one whose
    // roles it wants.
    LuaBind::Facade(L, "StaticEntityMgr").Property("Roles", [] { return StaticEntityMgr::RolesShared(); });

    // The Recycle wrappers take a shared_ptr by value and return nothing. Handing a record back
    // does not clear the script's own variable, which still refers to the same object afterwards.
    LuaBind::Facade(L, "DataCachePoolMgr")
        .Function("GetCacheRoleData", &DataCachePoolMgr::GetCacheRoleData)
        .Function("GetCacheAttackData", &DataCachePoolMgr::GetCacheAttackData)
        .Function("GetCacheBeAttackData", &DataCachePoolMgr::GetCacheBeAttackData)
        .Function("GetCacheBuffStateData", &DataCachePoolMgr::GetCacheBuffStateData)
        .Function("RecycleRoleData", [](std::shared_ptr<RoleData> r) { DataCachePoolMgr::RecycleRoleData(r); })
        .Function("RecycleAttackData", [](std::shared_ptr<AttackData> r) { DataCachePoolMgr::RecycleAttackData(r); })
        .Function("RecycleBeAttackData", [](std::shared_ptr<BeAttackData> r) { DataCachePoolMgr::RecycleBeAttackData(r); })
        .Function("RecycleBuffStateData",
                  [](std::shared_ptr<BuffStateData> r) { DataCachePoolMgr::RecycleBuffStateData(r); })
        .Function("Release", &DataCachePoolMgr::Release);
}

}  // namespace

void EntityBinding::Bind(lua_State* L) {
    // Runs first so that the record classes are known to L before a pool or cache function can
    // hand a record out.
    BindRecords(L);
    BindRegistries(L);
}
