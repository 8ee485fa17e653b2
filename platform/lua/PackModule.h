#pragma once
// The "pack" module: fixed-layout byte records over string.pack.
//   pack.pack(fmt, ...) -> string
//   pack.unpack(fmt, bytes [, pos]) -> values..., next position   (bytes: string or LuaBind.ByteArray)
//   pack.size(fmt) -> integer                                      (fixed-size formats only)
// Formats are string.pack's; they are little-endian unless they start with ">" or "=".
#include <lua.hpp>

namespace LuaBind {

class PackModule {
public:
    // A lua_CFunction for luaL_requiref: leaves the module table on the stack.
    static int Open(lua_State* L);
};

}  // namespace LuaBind
