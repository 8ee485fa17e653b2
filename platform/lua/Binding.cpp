// The boundary between Lua and bound C++ functions.
//
// Trampoline is the only C function Lua calls for a bound name. The C++ work (argument
// reading, the call, result pushing) happens in an inner scope inside try/catch; an error's
// text is copied into a plain buffer, and lua_error is raised only after that scope has
// closed, so no C++ destructor is skipped by Lua's longjmp. In debug builds a StackGuard
// checks that a successful call left exactly its results on the stack.
#include "platform/lua/Binding.h"

#include <cstdio>
#include <exception>
#include <new>

#include "platform/lua/StackGuard.h"

namespace LuaBind::detail {
namespace {

int OverloadsGc(lua_State* L) {
    static_cast<Overloads*>(lua_touserdata(L, 1))->~Overloads();
    return 0;
}

}  // namespace

int Overloads::Dispatch(lua_State* L) {
    if (nilWhenSelfDead) {
        Box* self = ToBox(L, 1);
        if (self && !self->Alive()) {
            lua_pushnil(L);
            return 1;
        }
    }
    if (list.size() == 1) {
        if (!list[0]->Matches(L)) throw LuaError(list[0]->Mismatch(L, name));
        return list[0]->Invoke(L);
    }
    for (auto& candidate : list) {
        if (candidate->Matches(L)) return candidate->Invoke(L);
    }
    std::string given = "(";
    for (int i = 1, n = lua_gettop(L); i <= n; ++i) given += (i > 1 ? ", " : "") + TypeNameAt(L, i);
    std::string known;
    for (auto& candidate : list) known += (known.empty() ? "" : " or ") + candidate->Signature();
    throw LuaError("no overload of '" + name + "' takes " + given + ") (known: " + known + ")");
}

int Trampoline(lua_State* L) {
    auto* set = static_cast<Overloads*>(lua_touserdata(L, lua_upvalueindex(1)));
    char error[1024];
    bool failed = false;
    int results = 0;
    {
        StackGuard guard(L);
        try {
            results = set->Dispatch(L);
            guard.Expect(results);
        } catch (const std::exception& e) {
            failed = true;
            std::snprintf(error, sizeof error, "%s", e.what());
        } catch (...) {
            failed = true;
            std::snprintf(error, sizeof error, "unknown error in '%s'", set->name.c_str());
        }
        if (failed) guard.Dismiss();
    }
    if (failed) {
        luaL_where(L, 1);
        lua_pushstring(L, error);
        lua_concat(L, 2);
        return lua_error(L);
    }
    return results;
}

void PushOverloads(lua_State* L, std::unique_ptr<Overloads> set) {
    void* mem = lua_newuserdatauv(L, sizeof(Overloads), 0);
    new (mem) Overloads(std::move(*set));
    if (luaL_newmetatable(L, "LuaBind.Overloads")) {
        lua_pushcfunction(L, OverloadsGc);
        lua_setfield(L, -2, "__gc");
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "__metatable");
    }
    lua_setmetatable(L, -2);
    lua_pushcclosure(L, Trampoline, 1);
}

}  // namespace LuaBind::detail
