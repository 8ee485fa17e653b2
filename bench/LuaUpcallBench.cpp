// Cost of one upcall of the movement shape (id, role id, six floats) from the system into a
// trivial Lua handler: through VelaLuaCallMgr.callSixFloat (static entry, sink, liveness of
// the handler, protected call with traceback) against a bare lua_pcall of the same function
// with the same arguments in the same run. Prints the ratio.
#include <memory>

#include "BenchRatio.h"
#include "core/LuaCallMgr.h"
#include "core/VelaLuaCall.h"
#include "core/VelaLuaCallMgr.h"
#include "platform/lua/LuaState.h"

namespace {

const char kScript[] = "n = 0 function onCommand(id, roleId, a, b, c, d, e, f) n = n + 1 end";

void BM_CallSixFloat(benchmark::State& state) {
    LuaBind::LuaState lua;
    lua.DoString(kScript);
    LuaCallMgr::RegisterHandle(lua.GetFunction("onCommand"));
    VelaLuaCallMgr::Register(std::make_shared<VelaLuaCall>());
    float x = 0.5f;
    for (auto _ : state) {
        VelaLuaCallMgr::callSixFloat(LuaCallCmd::ReqMoveMsg, 1234567890123, x, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f);
        benchmark::ClobberMemory();
    }
    VelaLuaCallMgr::Release();
    LuaCallMgr::Release();
}
BENCHMARK(BM_CallSixFloat);

void BM_BarePcallSixFloat(benchmark::State& state) {
    LuaBind::LuaState lua;
    lua.DoString(kScript);
    lua_State* L = lua.L();
    lua_getglobal(L, "onCommand");
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    float x = 0.5f;
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        lua_pushinteger(L, static_cast<lua_Integer>(LuaCallCmd::ReqMoveMsg));
        lua_pushinteger(L, 1234567890123);
        lua_pushnumber(L, x);
        lua_pushnumber(L, 1.0f);
        lua_pushnumber(L, 2.0f);
        lua_pushnumber(L, 3.0f);
        lua_pushnumber(L, 4.0f);
        lua_pushnumber(L, 5.0f);
        int status = lua_pcall(L, 8, 0, 0);
        benchmark::DoNotOptimize(status);
        benchmark::ClobberMemory();
    }
    luaL_unref(L, LUA_REGISTRYINDEX, ref);
}
BENCHMARK(BM_BarePcallSixFloat);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"BM_CallSixFloat", "BM_BarePcallSixFloat"}});
}
