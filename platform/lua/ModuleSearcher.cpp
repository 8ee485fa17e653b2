// The searcher is a C closure over a userdata holding the loader. It runs the loader in an
// inner scope, so every C++ object is gone before a Lua error can unwind the frame.
#include "platform/lua/ModuleSearcher.h"

#include <cstdio>
#include <exception>
#include <new>

#include "platform/base/AsciiCase.h"

namespace LuaBind {
namespace {

struct SearcherData {
    ModuleLoader loader;
    bool lowerCase = false;
};

int SearcherGc(lua_State* L) {
    static_cast<SearcherData*>(lua_touserdata(L, 1))->~SearcherData();
    return 0;
}

int Search(lua_State* L) {
    const char* module = luaL_checkstring(L, 1);
    auto* data = static_cast<SearcherData*>(lua_touserdata(L, lua_upvalueindex(1)));
    int status = LUA_OK;
    bool found = false;
    bool failed = false;
    char error[512] = {0};
    {
        std::string file = ModuleSearcher::ChunkFileName(module, data->lowerCase);
        std::optional<std::vector<uint8_t>> bytes;
        try {
            if (data->loader) bytes = data->loader(file);
        } catch (const std::exception& e) {
            failed = true;
            std::snprintf(error, sizeof error, "%s", e.what());
        }
        lua_pushstring(L, file.c_str());  // the loader's second argument, and the error's file
        if (bytes) {
            found = true;
            std::string chunkName = "@" + file;
            status = luaL_loadbufferx(L, reinterpret_cast<const char*>(bytes->data()), bytes->size(), chunkName.c_str(), "t");
        }
    }
    if (failed) return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", module, lua_tostring(L, -1), error);
    if (!found) {
        lua_pushfstring(L, "no script '%s'", lua_tostring(L, -1));
        return 1;
    }
    if (status != LUA_OK) {
        return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", module, lua_tostring(L, -2), lua_tostring(L, -1));
    }
    lua_insert(L, -2);  // loader function, then the file name
    return 2;
}

}  // namespace

std::string ModuleSearcher::ChunkFileName(std::string_view moduleName, bool lowerCase) {
    std::string name(moduleName);
    for (char& c : name) {
        if (c == '.') c = '/';
    }
    name += ".lua";
    if (lowerCase) base::AsciiLowerInPlace(name);
    return name;
}

void ModuleSearcher::Install(lua_State* L, ModuleLoader loader, bool lowerCase) {
    lua_getglobal(L, "package");
    lua_createtable(L, 2, 0);
    lua_getfield(L, -2, "searchers");
    lua_rawgeti(L, -1, 1);  // the preload searcher
    lua_rawseti(L, -3, 1);
    lua_pop(L, 1);
    void* mem = lua_newuserdatauv(L, sizeof(SearcherData), 0);
    new (mem) SearcherData{std::move(loader), lowerCase};
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, SearcherGc);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_pushcclosure(L, Search, 1);
    lua_rawseti(L, -2, 2);
    lua_setfield(L, -2, "searchers");
    lua_pop(L, 1);
}

}  // namespace LuaBind
