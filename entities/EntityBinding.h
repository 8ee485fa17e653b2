#pragma once
// The Lua surface of the role records and of the registries and queue that take them, all
// listed in one place (EntityBinding.cpp):
//   RoleData, AttackData, BeAttackData, BuffStateData: New(), every field and property under
//     its own name (Type, Model, isSkill, getInfoString read only; the stored fields behind
//     properties, etype and the record id are not exposed), ChangModel, ChangeBoolAttr,
//     Dispose, SetDispose, IsDispose;
//   ModelInfo: the row's fields, read only;
//   RolesPool: AddData, RemoveData, GetData, HasRole, RemoveAllExceptMe, PlayerID, DataCount;
//   EntityMgr: Roles, addRoleFactory(record, created), removeRoleFactory(id);
//   StaticEntityMgr: Roles;
//   MoveHelper: InitMove(id, target), DoMove(id, cur, target), StopMove(id, cur);
//   DataCachePoolMgr: the four GetCache... and Recycle... operations and Release.
// Records are held by shared_ptr on both sides, so a record the scripts keep stays valid
// after the registry has let it go.
struct lua_State;

class EntityBinding {
public:
    static void Bind(lua_State* L);
};
