#include "platform/lua/Stack.h"

#include <algorithm>

#include "platform/engine/Log.h"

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

namespace {

// Nesting deeper than this pushes as an empty table and reads as nil: each level takes C stack
// and Lua stack slots.
constexpr int kMaxVariantDepth = 64;

void PushVariantAt(lua_State* L, const engine::Variant& value, int depth);

// An array as a sequence table {[1] = first, ..., [n] = last}.
void PushArray(lua_State* L, const engine::Variant::Array& items, int depth) {
    if (depth >= kMaxVariantDepth) {
        engine::Debug::LogError("LuaBind: an array nested deeper than " + std::to_string(kMaxVariantDepth) +
                                " levels goes to Lua as an empty table");
        lua_newtable(L);
        return;
    }
    if (!lua_checkstack(L, 3)) {
        engine::Debug::LogError("LuaBind: no Lua stack space left for an array; pushed as nil");
        lua_pushnil(L);
        return;
    }
    lua_createtable(L, static_cast<int>(std::min<size_t>(items.size(), std::numeric_limits<int>::max())), 0);
    lua_Integer i = 0;
    for (const engine::Variant& item : items) {
        PushVariantAt(L, item, depth + 1);
        lua_rawseti(L, -2, ++i);
    }
}

void PushVariantAt(lua_State* L, const engine::Variant& value, int depth) {
    using Kind = engine::Variant::Kind;
    switch (value.kind()) {
        case Kind::Nil: lua_pushnil(L); break;
        case Kind::Bool: lua_pushboolean(L, value.AsBool()); break;
        case Kind::Int: lua_pushinteger(L, value.AsInt()); break;
        case Kind::Double: lua_pushnumber(L, value.AsDouble()); break;
        case Kind::Text: Stack<std::string>::Push(L, value.AsText()); break;
        case Kind::Bytes: Stack<ByteArray>::Push(L, ByteArray{value.AsBytes()}); break;
        case Kind::Object: PushEngineObject(L, value.AsObject(), nullptr); break;
        case Kind::Array: PushArray(L, value.AsArray(), depth); break;
    }
}

// Reads Lua values as Variants. Tables are read as arrays when they are sequences; the reader
// keeps the tables on the current path (a table that holds itself reads as nil there) and a
// budget of elements for the whole read (tables that share sub-tables can describe more
// elements than memory holds).
class VariantReader {
public:
    explicit VariantReader(lua_State* L) : L(L) {}

    engine::Variant At(int idx) {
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
            case LUA_TTABLE: return Sequence(idx).value_or(engine::Variant());
            default: return engine::Variant();  // nil, and functions and threads, which a Variant cannot hold
        }
    }

private:
    static constexpr size_t kMaxElements = size_t{1} << 22;

    // The elements of a sequence table (keys exactly 1..n, n >= 0) as an array; none for a
    // table with any other key, which has no Variant form.
    std::optional<engine::Variant> Sequence(int idx) {
        idx = lua_absindex(L, idx);
        const void* table = lua_topointer(L, idx);
        if (std::find(path_.begin(), path_.end(), table) != path_.end()) {
            engine::Debug::LogError("LuaBind: a table that holds itself reads as nil where it repeats");
            return std::nullopt;
        }
        if (path_.size() >= static_cast<size_t>(kMaxVariantDepth)) {
            engine::Debug::LogError("LuaBind: a table nested deeper than " + std::to_string(kMaxVariantDepth) +
                                    " levels reads as nil");
            return std::nullopt;
        }
        if (!lua_checkstack(L, 3)) {
            engine::Debug::LogError("LuaBind: no Lua stack space left to read a table; it reads as nil");
            return std::nullopt;
        }
        const lua_Unsigned length = lua_rawlen(L, idx);
        lua_Unsigned keys = 0;
        lua_pushnil(L);
        while (lua_next(L, idx) != 0) {
            lua_pop(L, 1);  // the value; the key stays for the next step
            if (!lua_isinteger(L, -1) || lua_tointeger(L, -1) < 1 ||
                static_cast<lua_Unsigned>(lua_tointeger(L, -1)) > length) {
                lua_pop(L, 1);
                return std::nullopt;
            }
            ++keys;
        }
        if (keys != length) return std::nullopt;  // holes: the border is not the element count
        if (length > kMaxElements - elements_) {
            engine::Debug::LogError("LuaBind: tables holding more than " + std::to_string(kMaxElements) +
                                    " elements in all; the rest read as nil");
            elements_ = kMaxElements;
            return std::nullopt;
        }
        elements_ += static_cast<size_t>(length);
        engine::Variant::Array items;
        items.reserve(static_cast<size_t>(length));
        path_.push_back(table);
        for (lua_Unsigned i = 1; i <= length; ++i) {
            lua_rawgeti(L, idx, static_cast<lua_Integer>(i));
            items.push_back(At(-1));
            lua_pop(L, 1);
        }
        path_.pop_back();
        return engine::Variant(std::move(items));
    }

    lua_State* L;
    std::vector<const void*> path_;  // the tables being read, outermost first
    size_t elements_ = 0;            // elements of every table read so far
};

}  // namespace

void PushVariant(lua_State* L, const engine::Variant& value) { PushVariantAt(L, value, 0); }

engine::Variant VariantAt(lua_State* L, int idx) { return VariantReader(L).At(idx); }

}  // namespace LuaBind::detail
