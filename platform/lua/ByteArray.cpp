/*
 * Registers a byte buffer class with Lua: ClassBuilder supplies the metatable and class table,
 * then a raw C function adds the length operator to that metatable.
 */
#include "platform/lua/ByteArray.h"

#include <memory>
#include <optional>

#include "platform/lua/ClassBuilder.h"

namespace LuaBind {
namespace {

int ByteArrayLen(lua_State* L) {
    Box* box = detail::ToBox(L, 1);
    // A value that is not a boxed ByteArray has length 0 instead of raising an error.
    auto* bytes = box ? static_cast<ByteArray*>(detail::CastShared(*box, &ClassInfo::Of<ByteArray>())) : nullptr;
    lua_pushinteger(L, bytes ? static_cast<lua_Integer>(bytes->data.size()) : 0);
    return 1;
}

}  // namespace

void ByteArray::Register(lua_State* L) {
    ClassBuilder<ByteArray>(L, "LuaBind.ByteArray")
        .Property(
            "data", [](const ByteArray& self) { return self.data; },
            [](ByteArray& self, std::vector<uint8_t> bytes) { self.data = std::move(bytes); })
        .Static("New", [](std::optional<std::vector<uint8_t>> bytes) {
            auto array = std::make_shared<ByteArray>();
            if (bytes) array->data = std::move(*bytes);
            return array;
        });
    // Lua passes a unary operator's operand twice, and a bound one-parameter function would reject
    // two arguments, so __len bypasses Metamethod.
    lua_rawgetp(L, LUA_REGISTRYINDEX, &ClassInfo::Of<ByteArray>());
    lua_pushcfunction(L, ByteArrayLen);
    lua_setfield(L, -2, "__len");
    lua_pop(L, 1);
}

}  // namespace LuaBind
