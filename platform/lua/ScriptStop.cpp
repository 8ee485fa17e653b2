// The hook is cheap while nothing is requested: a call into it every kCheckInstructions
// instructions and one relaxed atomic load. Once the request is set, the thread that stops
// and the state's main thread both check at every instruction, so a script that catches the
// stop (pcall in a loop, coroutine.resume) is stopped again at its next instruction, frame by
// frame out to the host's protected call. When the request is withdrawn, the next check puts
// the thread back on the long interval.
//
// lua_error unwinds with longjmp, so the hook holds no C++ object.
#include "platform/lua/ScriptStop.h"

#include "platform/engine/QuitRequest.h"

namespace LuaBind {
namespace {

void StopHook(lua_State* L, lua_Debug*) {
    if (!engine::QuitRequest::IsSet()) {
        if (lua_gethookcount(L) != ScriptStop::kCheckInstructions) {
            lua_sethook(L, StopHook, LUA_MASKCOUNT, ScriptStop::kCheckInstructions);
        }
        return;
    }
    lua_sethook(L, StopHook, LUA_MASKCOUNT, 1);
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
    lua_State* main = lua_tothread(L, -1);
    lua_pop(L, 1);
    if (main && main != L) lua_sethook(main, StopHook, LUA_MASKCOUNT, 1);
    // Level 0 inside a hook is the running function, so the message names the line it was at.
    luaL_where(L, 0);
    lua_pushliteral(L, "script stopped: quit requested");
    lua_concat(L, 2);
    lua_error(L);
}

}  // namespace

void ScriptStop::Install(lua_State* L) { lua_sethook(L, StopHook, LUA_MASKCOUNT, kCheckInstructions); }

}  // namespace LuaBind
