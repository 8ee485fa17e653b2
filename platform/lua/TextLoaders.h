#pragma once
// The base library's chunk loaders, text only: a precompiled chunk can crash the interpreter,
// so the scripts' own `load`, `loadfile` and `dofile` (and `loadstring` where the library has
// one) refuse it as the script loader does. Each keeps its arguments and results as in the
// base library, except that the mode is always "t": a binary chunk gives nil and the reason
// ("attempt to load a binary chunk"), whatever mode the caller asks for.
#include <lua.hpp>

namespace LuaBind {

class TextLoaders {
public:
    // Replaces those of the four globals that are present. After luaL_openlibs.
    static void Install(lua_State* L);
};

}  // namespace LuaBind
