// Userdata boxes and the per-state metatables of bound classes.
//
// A class's metatable holds three member tables: "methods" (name -> function), "getters" and
// "setters" (name -> function taking the object). A derived class's member tables have a
// metatable whose __index is the base's table, so a lookup walks the class chain inside Lua
// with plain table reads. __index looks up a method first, then a getter (called with the
// object); __newindex calls a setter or raises an error naming the class and the key.
#include "platform/lua/ClassInfo.h"

#include <new>

#include "platform/lua/LuaState.h"

namespace LuaBind::detail {
namespace {

// Only the address is used, as a registry-style key in each metatable, so it cannot collide with a
// string key; the value 0 means nothing.
const char kBoxMarker = 0;

// Runs only the destructor, which drops the box's hold on its object; the memory belongs to Lua,
// which frees it itself.
int BoxGc(lua_State* L) {
    if (Box* box = ToBox(L, 1)) box->~Box();
    return 0;
}

// Each push makes a new userdata, so the same object can sit in several boxes. Comparing the
// objects makes those boxes equal under ==, though as table keys they stay distinct. An engine
// object never equals a shared one.
int BoxEq(lua_State* L) {
    Box* a = ToBox(L, 1);
    Box* b = ToBox(L, 2);
    bool same = false;
    if (a && b) {
        if (a->IsEngineObject() && b->IsEngineObject()) same = a->object.get() == b->object.get();
        else if (!a->IsEngineObject() && !b->IsEngineObject()) same = a->owner.get() == b->owner.get();
    }
    lua_pushboolean(L, same);
    return 1;
}

int BoxToString(lua_State* L) {
    Box* box = ToBox(L, 1);
    if (!box) return luaL_error(L, "not a bound object");
    if (box->IsEngineObject()) {
        engine::Object* o = box->object.get();
        if (!o) lua_pushfstring(L, "%s (destroyed)", box->cls->name.c_str());
        else lua_pushfstring(L, "%s: %d", box->cls->name.c_str(), static_cast<int>(o->GetInstanceID()));
    } else {
        lua_pushfstring(L, "%s: %p", box->cls->name.c_str(), box->ptr);
    }
    return 1;
}

// upvalues: methods, getters
int InstanceIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    // lua_gettable, not a raw read, is needed to reach inherited members. The whole method chain
    // is searched before any getter, so a base class's method "x" hides a derived class's getter
    // "x".
    lua_gettable(L, lua_upvalueindex(1));
    if (!lua_isnil(L, -1)) return 1;
    lua_pop(L, 1);
    lua_pushvalue(L, 2);
    lua_gettable(L, lua_upvalueindex(2));
    if (lua_isnil(L, -1)) return 1;
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    return 1;
}

// upvalues: setters, class name
int InstanceNewIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    lua_gettable(L, lua_upvalueindex(1));
    if (lua_isnil(L, -1)) {
        // luaL_tolstring makes any key printable, for example a boolean or a table.
        return luaL_error(L, "%s has no writable property '%s'", lua_tostring(L, lua_upvalueindex(2)),
                          luaL_tolstring(L, 2, nullptr));
    }
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 3);
    lua_call(L, 2, 0);
    return 0;
}

// The Box is constructed before the metatable is attached, so __gc can never meet raw memory.
// Callers fill in the object or owner afterwards; until then the box is empty and can be collected
// harmlessly.
Box* NewBox(lua_State* L, const ClassInfo* cls) {
    void* mem = lua_newuserdatauv(L, sizeof(Box), 0);
    Box* box = new (mem) Box();
    box->cls = cls;
    EnsureMetatable(L, cls);
    lua_rawgetp(L, LUA_REGISTRYINDEX, cls);
    lua_setmetatable(L, -2);
    return box;
}

}  // namespace

// Returns null for anything without the marker, foreign userdata included, and leaves the stack as
// it was.
Box* ToBox(lua_State* L, int idx) {
    if (lua_type(L, idx) != LUA_TUSERDATA || !lua_getmetatable(L, idx)) return nullptr;
    lua_rawgetp(L, -1, &kBoxMarker);
    bool ours = lua_toboolean(L, -1);
    lua_pop(L, 2);
    return ours ? static_cast<Box*>(lua_touserdata(L, idx)) : nullptr;
}

bool IsA(const ClassInfo* cls, const ClassInfo* target) {
    for (; cls; cls = cls->base) {
        if (cls == target) return true;
    }
    return false;
}

// A base subobject may lie at another address than the whole object, so the pointer is converted
// at each step up the chain: a box of C asked for A, with C : B : A, goes through C's toBase and
// then B's. A class without toBase ends the walk with null, unless it is the target itself.
void* CastShared(const Box& box, const ClassInfo* target) {
    void* p = box.ptr;
    for (const ClassInfo* cls = box.cls; cls; cls = cls->base) {
        if (cls == target) return p;
        if (!cls->toBase) return nullptr;
        p = cls->toBase(p);
    }
    return nullptr;
}

// Does nothing when the state already has the metatable. The name is copied in at creation, so it
// must be set in cls before the first call to appear in __name and in write errors.
void EnsureMetatable(lua_State* L, const ClassInfo* cls) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, cls) != LUA_TNIL) {
        lua_pop(L, 1);
        return;
    }
    lua_pop(L, 1);
    const char* name = cls->name.empty() ? "Object" : cls->name.c_str();
    lua_createtable(L, 0, 12);
    lua_pushboolean(L, 1);
    lua_rawsetp(L, -2, &kBoxMarker);
    lua_pushstring(L, name);
    lua_setfield(L, -2, "__name");
    lua_newtable(L);
    lua_setfield(L, -2, "methods");
    lua_newtable(L);
    lua_setfield(L, -2, "getters");
    lua_newtable(L);
    lua_setfield(L, -2, "setters");
    // The closures share these very tables with the fields, so members added later are found at
    // once; putting a new table in the field would not reach the closures.
    lua_getfield(L, -1, "methods");
    lua_getfield(L, -2, "getters");
    lua_pushcclosure(L, InstanceIndex, 2);
    lua_setfield(L, -2, "__index");
    lua_getfield(L, -1, "setters");
    lua_pushstring(L, name);
    lua_pushcclosure(L, InstanceNewIndex, 2);
    lua_setfield(L, -2, "__newindex");
    lua_pushcfunction(L, BoxGc);
    lua_setfield(L, -2, "__gc");
    lua_pushcfunction(L, BoxEq);
    lua_setfield(L, -2, "__eq");
    lua_pushcfunction(L, BoxToString);
    lua_setfield(L, -2, "__tostring");
    lua_rawsetp(L, LUA_REGISTRYINDEX, cls);
}

void PushMemberTable(lua_State* L, const ClassInfo* cls, const char* which) {
    EnsureMetatable(L, cls);
    lua_rawgetp(L, LUA_REGISTRYINDEX, cls);
    lua_getfield(L, -1, which);
    lua_remove(L, -2);
}

// The base's tables are linked, not copied, so members added to the base later are inherited too,
// and a derived member of the same name wins.
void InheritMembers(lua_State* L, const ClassInfo* cls, const ClassInfo* base) {
    for (const char* which : {"methods", "getters", "setters"}) {
        PushMemberTable(L, cls, which);
        lua_createtable(L, 0, 1);
        PushMemberTable(L, base, which);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
        lua_pop(L, 1);
    }
}

void RegisterEngineType(lua_State* L, std::type_index type, const ClassInfo* cls) {
    if (LuaState* state = LuaState::From(L)) state->engineTypes_[type] = cls;
}

void PushEngineObject(lua_State* L, engine::Object* object, const ClassInfo* staticClass) {
    if (!object) {
        lua_pushnil(L);
        return;
    }
    const ClassInfo* cls = nullptr;
    if (LuaState* state = LuaState::From(L)) {
        // Matches the exact dynamic type only. An unregistered class derived from Entity and
        // pushed as Entity falls back to staticClass, and so shows Entity's members.
        auto it = state->engineTypes_.find(std::type_index(typeid(*object)));
        if (it != state->engineTypes_.end()) cls = it->second;
    }
    if (!cls && staticClass && !staticClass->name.empty()) cls = staticClass;
    if (!cls) {
        ClassInfo& plain = ClassInfo::Of<engine::Object>();
        // The shared ClassInfo is filled in only while it has no name, so a name given by a
        // registration is kept.
        if (plain.name.empty()) {
            plain.name = "Object";
            plain.isEngineObject = true;
        }
        cls = &plain;
    }
    Box* box = NewBox(L, cls);
    box->object = engine::Ref<engine::Object>(object);
}

// The owner keeps the object alive for as long as the box exists, while ptr must point to an
// object of exactly the type cls describes, because CastShared starts its conversions from there.
void PushShared(lua_State* L, const ClassInfo* cls, std::shared_ptr<void> owner, void* ptr) {
    if (!owner || !ptr) {
        lua_pushnil(L);
        return;
    }
    Box* box = NewBox(L, cls);
    box->owner = std::move(owner);
    box->ptr = ptr;
}

}  // namespace LuaBind::detail
