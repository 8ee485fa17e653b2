// A facade is a plain table holding its functions and constants; its metatable's __index
// computes properties through a getters table, and __newindex refuses to overwrite them.
#include "platform/lua/Facade.h"

namespace LuaBind {
namespace detail {

// Walks the path one part at a time and leaves just the last table on the stack. For
// "VelaUI.VelaButton" the first dot is at 6, so part is "VelaUI" and start becomes 7; the next
// search finds no dot, takes "VelaButton" and ends the loop.
void PushPathTable(lua_State* L, std::string_view path) {
    lua_pushglobaltable(L);
    size_t start = 0;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        lua_pushlstring(L, part.data(), part.size());
        lua_rawget(L, -2);
        // A value of another type under this name is replaced by a new table, just as a missing
        // one is.
        if (lua_type(L, -1) != LUA_TTABLE) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushlstring(L, part.data(), part.size());
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        }
        // Drops the parent, so the depth stays at one table whatever the path's length.
        lua_remove(L, -2);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
}

}  // namespace detail

namespace {

// upvalue 1: getters
int FacadeIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(1));
    // Lua calls this only for keys absent from the facade table; one without a getter reads as
    // nil.
    if (lua_isnil(L, -1)) return 1;
    lua_call(L, 0, 1);
    return 1;
}

// upvalues: getters, facade name
int FacadeNewIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(1));
    if (!lua_isnil(L, -1)) {
        // luaL_tolstring also gives text for keys that are not strings. luaL_error does not
        // return.
        return luaL_error(L, "property '%s' of %s is read-only", luaL_tolstring(L, 2, nullptr),
                          lua_tostring(L, lua_upvalueindex(2)));
    }
    lua_pop(L, 1);
    // The raw write stores a new key without calling __newindex again.
    lua_rawset(L, 1);
    return 0;
}

}  // namespace

Facade::Facade(lua_State* L, std::string_view name) : L_(L), name_(name) {
    detail::PushPathTable(L, name);
    // A table that already has a metatable keeps it, so a second Facade of the same name adds to
    // the same getters.
    if (!lua_getmetatable(L, -1)) {
        lua_newtable(L);
        lua_newtable(L);  // getters
        lua_pushvalue(L, -1);
        lua_setfield(L, -3, "__getters");
        lua_pushvalue(L, -1);
        lua_pushcclosure(L, FacadeIndex, 1);
        lua_setfield(L, -3, "__index");
        lua_pushlstring(L, name_.data(), name_.size());
        // Takes the remaining getters reference and the name as upvalues 1 and 2, the order
        // FacadeNewIndex reads.
        lua_pushcclosure(L, FacadeNewIndex, 2);
        lua_setfield(L, -2, "__newindex");
        lua_pushvalue(L, -1);
        lua_setmetatable(L, -3);
    }
    lua_getfield(L, -1, "__getters");
    getters_ = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pop(L, 1);
    table_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

// Frees only the registry references: the table stays reachable from the globals, and the getters
// from its metatable.
Facade::~Facade() {
    luaL_unref(L_, LUA_REGISTRYINDEX, table_);
    luaL_unref(L_, LUA_REGISTRYINDEX, getters_);
}

Facade& Facade::Raw(std::string_view name, lua_CFunction fn) {
    lua_pushcfunction(L_, fn);
    SetField(name);
    return *this;
}

void Facade::SetIn(int tableRef, std::string_view name) {
    lua_rawgeti(L_, LUA_REGISTRYINDEX, tableRef);
    lua_pushlstring(L_, name.data(), name.size());
    // The value now lies below the table and the name, hence -3. The final pop removes the table
    // and the original value.
    lua_pushvalue(L_, -3);
    lua_rawset(L_, -3);
    lua_pop(L_, 2);
}

}  // namespace LuaBind
