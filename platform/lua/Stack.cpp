#include "platform/lua/Stack.h"

namespace LuaBind::detail {

std::string TypeNameAt(lua_State* L, int idx) {
    if (Box* box = ToBox(L, idx)) return ClassName(box->cls);
    if (lua_type(L, idx) == LUA_TNUMBER) return lua_isinteger(L, idx) ? "integer" : "number";
    return lua_typename(L, lua_type(L, idx));
}

const char* ClassName(const ClassInfo* cls) { return cls->name.empty() ? "object" : cls->name.c_str(); }

bool IsBytes(lua_State* L, int idx) {
    if (lua_type(L, idx) == LUA_TSTRING) return true;
    Box* box = ToBox(L, idx);
    return box && !box->IsEngineObject() && CastShared(*box, &ClassInfo::Of<ByteArray>()) != nullptr;
}

std::optional<std::vector<uint8_t>> BytesAt(lua_State* L, int idx) {
    if (lua_type(L, idx) == LUA_TSTRING) {
        size_t n = 0;
        const char* s = lua_tolstring(L, idx, &n);
        return std::vector<uint8_t>(s, s + n);
    }
    if (Box* box = ToBox(L, idx); box && !box->IsEngineObject()) {
        if (auto* bytes = static_cast<ByteArray*>(CastShared(*box, &ClassInfo::Of<ByteArray>()))) return bytes->data;
    }
    return std::nullopt;
}

void PushVariant(lua_State* L, const engine::Variant& value) {
    using Kind = engine::Variant::Kind;
    switch (value.kind()) {
        case Kind::Nil: lua_pushnil(L); break;
        case Kind::Bool: lua_pushboolean(L, value.AsBool()); break;
        case Kind::Int: lua_pushinteger(L, value.AsInt()); break;
        case Kind::Double: lua_pushnumber(L, value.AsDouble()); break;
        case Kind::Text: Stack<std::string>::Push(L, value.AsText()); break;
        case Kind::Bytes: Stack<ByteArray>::Push(L, ByteArray{value.AsBytes()}); break;
        case Kind::Object: PushEngineObject(L, value.AsObject(), nullptr); break;
    }
}

engine::Variant VariantAt(lua_State* L, int idx) {
    switch (lua_type(L, idx)) {
        case LUA_TBOOLEAN: return engine::Variant(lua_toboolean(L, idx) != 0);
        case LUA_TNUMBER:
            if (lua_isinteger(L, idx)) return engine::Variant(static_cast<int64_t>(lua_tointeger(L, idx)));
            return engine::Variant(static_cast<double>(lua_tonumber(L, idx)));
        case LUA_TSTRING: return engine::Variant(Stack<std::string>::Get(L, idx));
        case LUA_TUSERDATA:
            if (Box* box = ToBox(L, idx)) {
                if (box->IsEngineObject()) return engine::Variant(box->object);
                if (auto bytes = BytesAt(L, idx)) return engine::Variant(std::move(*bytes));
            }
            return engine::Variant();
        default: return engine::Variant();  // nil, and tables, functions and threads, which a Variant cannot hold
    }
}

}  // namespace LuaBind::detail
