// The loaders follow the base library's own, argument by argument, so scripts see the same
// names, defaults and error messages; the one change is the mode handed to the Lua loader.
// The caller's mode is still checked (a mode that is not a string is an error as before) and
// then ignored. Plain C frames only: Lua errors unwind through these functions.
#include "platform/lua/TextLoaders.h"

namespace LuaBind {
namespace {

constexpr const char* kTextOnly = "t";
constexpr int kReaderSlot = 5;  // load's slot for the part being read (past its four arguments)

// load's reader: calls the function at 1 for each part of the chunk; nil or "" ends the chunk.
const char* ReadPart(lua_State* L, void*, size_t* size) {
    luaL_checkstack(L, 2, "too many nested functions");
    lua_pushvalue(L, 1);
    lua_call(L, 0, 1);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        *size = 0;
        return nullptr;
    }
    if (!lua_isstring(L, -1)) luaL_error(L, "reader function must return a string");
    lua_replace(L, kReaderSlot);  // kept there, so the part lives while the parser reads it
    return lua_tolstring(L, kReaderSlot, size);
}

// The loaded function (with env at envIndex, when not 0, as its first upvalue), or fail and
// the message.
int LoadResult(lua_State* L, int status, int envIndex) {
    if (status != LUA_OK) {
        luaL_pushfail(L);
        lua_insert(L, -2);
        return 2;
    }
    if (envIndex != 0) {
        lua_pushvalue(L, envIndex);
        if (!lua_setupvalue(L, -2, 1)) lua_pop(L, 1);
    }
    return 1;
}

// load(chunk [, chunkname [, mode [, env]]])
int Load(lua_State* L) {
    size_t length = 0;
    const char* text = lua_tolstring(L, 1, &length);
    luaL_optstring(L, 3, "bt");
    const int env = !lua_isnone(L, 4) ? 4 : 0;
    int status;
    if (text) {
        const char* name = luaL_optstring(L, 2, text);
        status = luaL_loadbufferx(L, text, length, name, kTextOnly);
    } else {
        const char* name = luaL_optstring(L, 2, "=(load)");
        luaL_checktype(L, 1, LUA_TFUNCTION);
        lua_settop(L, kReaderSlot);
        status = lua_load(L, ReadPart, nullptr, name, kTextOnly);
    }
    return LoadResult(L, status, env);
}

// loadfile([filename [, mode [, env]]])
int LoadFile(lua_State* L) {
    const char* file = luaL_optstring(L, 1, nullptr);
    luaL_optstring(L, 2, nullptr);
    const int env = !lua_isnone(L, 3) ? 3 : 0;
    return LoadResult(L, luaL_loadfilex(L, file, kTextOnly), env);
}

int DoFileDone(lua_State* L, int, lua_KContext) { return lua_gettop(L) - 1; }

// dofile([filename]): raises the load error, else runs the chunk and returns its results.
int DoFile(lua_State* L) {
    const char* file = luaL_optstring(L, 1, nullptr);
    lua_settop(L, 1);
    if (luaL_loadfilex(L, file, kTextOnly) != LUA_OK) return lua_error(L);
    lua_callk(L, 0, LUA_MULTRET, 0, DoFileDone);
    return DoFileDone(L, 0, 0);
}

void ReplaceIfPresent(lua_State* L, const char* name, lua_CFunction f) {
    const bool present = lua_getglobal(L, name) != LUA_TNIL;
    lua_pop(L, 1);
    if (!present) return;
    lua_pushcfunction(L, f);
    lua_setglobal(L, name);
}

}  // namespace

void TextLoaders::Install(lua_State* L) {
    ReplaceIfPresent(L, "load", Load);
    ReplaceIfPresent(L, "loadstring", Load);  // the older name, where the library still has it
    ReplaceIfPresent(L, "loadfile", LoadFile);
    ReplaceIfPresent(L, "dofile", DoFile);
}

}  // namespace LuaBind
