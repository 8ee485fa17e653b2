#pragma once
// The plain holder of a byte array that Lua receives for message bodies and schema files.
// Lua sees it as the class "LuaBind.ByteArray": `data` (read and write, a Lua string),
// `#bytes` (length) and `LuaBind.ByteArray.New([text])`. Everywhere the binding reads bytes
// it takes a ByteArray or a Lua string.
#include <cstdint>
#include <vector>

#include <lua.hpp>

namespace LuaBind {

struct ByteArray {
    std::vector<uint8_t> data;

    // Binds the class into a state (LuaState does this once).
    static void Register(lua_State* L);
};

}  // namespace LuaBind
