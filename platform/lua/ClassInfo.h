#pragma once
// What the binding knows of a C++ class that Lua sees as userdata, and the userdata itself.
//
// A Lua value of a bound class is a full userdata holding one Box. Engine objects are held by
// an engine::Ref (weak: a destroyed object reads as null, never dangles); every other class is
// held by a shared_ptr (the record lives while Lua holds it). Each bound class has one
// ClassInfo per process (name, base, pointer conversion to the base) and, per Lua state, one
// metatable kept in the registry under the ClassInfo's address.
#include <memory>
#include <string>
#include <typeindex>

#include <lua.hpp>

#include "platform/engine/scene/Object.h"

namespace LuaBind {

struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    // Converts a pointer to this class into a pointer to `base` (shared-held classes only).
    void* (*toBase)(void*) = nullptr;
    bool isEngineObject = false;

    template <class T>
    static ClassInfo& Of() {
        static ClassInfo info;
        return info;
    }
};

struct Box {
    const ClassInfo* cls = nullptr;
    engine::Ref<engine::Object> object;  // engine objects
    std::shared_ptr<void> owner;         // everything else
    void* ptr = nullptr;                 // with `owner`: the value as a pointer to cls's type

    bool IsEngineObject() const { return owner == nullptr; }
    bool Alive() const { return owner != nullptr || object.get() != nullptr; }
};

namespace detail {

// The Box at idx, or null when the value is not one of ours.
Box* ToBox(lua_State* L, int idx);
// A pointer to the boxed value as `target` (walking the base chain), or null when unrelated.
// Shared-held values only.
void* CastShared(const Box& box, const ClassInfo* target);
// True when the box's class is `target` or derives from it.
bool IsA(const ClassInfo* cls, const ClassInfo* target);

// Pushes an engine object with the metatable of its most derived bound class (falling back
// to `staticClass`, then to the plain object class). Null or destroyed: pushes nil.
void PushEngineObject(lua_State* L, engine::Object* object, const ClassInfo* staticClass);
// Pushes a shared-held value; null pushes nil.
void PushShared(lua_State* L, const ClassInfo* cls, std::shared_ptr<void> owner, void* ptr);

// Creates (or fetches) the metatable of `cls` in this state, leaving nothing on the stack.
void EnsureMetatable(lua_State* L, const ClassInfo* cls);
// Pushes one of the member tables ("methods", "getters", "setters") of a class's metatable.
void PushMemberTable(lua_State* L, const ClassInfo* cls, const char* which);
// Makes the member tables of `cls` fall back to those of `base`.
void InheritMembers(lua_State* L, const ClassInfo* cls, const ClassInfo* base);
// Records the dynamic type of an engine class so pushes find its metatable.
void RegisterEngineType(lua_State* L, std::type_index type, const ClassInfo* cls);

}  // namespace detail
}  // namespace LuaBind
