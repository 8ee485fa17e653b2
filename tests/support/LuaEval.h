#pragma once
// Evaluates a Lua expression in a state, protected, for tests.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/lua/Stack.h"

namespace noxtest {

// The value of `expr` as T; nullopt when it does not compile (a test failure), raises an error
// (logged) or is another type.
template <class T>
std::optional<T> EvalLua(lua_State* L, const std::string& expr) {
    std::string code = "return " + expr;
    if (luaL_loadbufferx(L, code.data(), code.size(), "=eval", "t") != LUA_OK) {
        ADD_FAILURE() << lua_tostring(L, -1);
        lua_pop(L, 1);
        return std::nullopt;
    }
    if (!LuaBind::ProtectedCall(L, 0, 1)) return std::nullopt;
    std::optional<T> value = LuaBind::Read<T>(L, -1);
    lua_pop(L, 1);
    return value;
}

}  // namespace noxtest
