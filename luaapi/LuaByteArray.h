#pragma once
// The byte buffer's Lua surface: the class "VelaUtils.ByteArray" with the buffer's whole
// public interface, with which the scripts build and read message bodies, and the vector
// classes "Vector2" and "Vector3" (fields x, y, z; New(x, y[, z])) that its vector reads and
// writes use. Main thread.
//
//   local b = VelaUtils.ByteArray.New()            -- or New(bytes): a copy, position 0
//   b:WriteInt(7); b:WriteUTF("name"); b:WriteLong(id)
//   AppNetExtend.SendLuaMsg(1001, b)               -- the whole content as the body
//   local r = VelaUtils.ByteArray.New(body); r:ReadInt() ...
//
// Numbers are checked against the written type's range (a Lua error names the argument);
// int64 travels as a Lua integer, exactly; uint64 as the integer with the same 64 bits. A read
// past the end, a negative length or position, raises a Lua error (the game-side buffer's own
// rules about the content decide what is left, see core/io/ByteArray.h). Properties:
// Position (read and write), Capacity, BytesAvailable, Buffer (the content as a Lua string).
#include <lua.hpp>

class LuaByteArray {
public:
    static void Bind(lua_State* L);
};
