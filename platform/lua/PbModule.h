#pragma once
// The "pb" module: protocol-buffer messages to and from Lua tables, by field name.
//   pb.load(schema) -> true | false, error      schema: a serialized FileDescriptorSet (string
//                                               or LuaBind.ByteArray); loads add to the schemas
//   pb.encode(typeName, table) -> bytes | nil, error
//   pb.decode(typeName, bytes) -> table | nil, error
// Values: integers exact (int64 as Lua integers; uint64 as the integer's bit pattern), floats,
// booleans, strings, bytes (string or ByteArray), enums (encode: number or name; decode:
// number), nested messages (tables), repeated fields (arrays), maps (tables). Decoding gives
// every scalar field (its default when unset), repeated and map fields as tables (maybe
// empty), and messages and oneof members only when present. Bad input never raises: nil
// (or false) and the error text.
#include <lua.hpp>

namespace LuaBind {

class PbModule {
public:
    // A lua_CFunction for luaL_requiref: leaves the module table on the stack.
    static int Open(lua_State* L);
};

}  // namespace LuaBind
