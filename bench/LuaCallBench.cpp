// Cost of a call from C++ into a trivial Lua function against a bare lua_pcall of the same
// function with the same arguments, in the same run:
//   - the binding's protected path (FunctionRef::Call: liveness check, message handler,
//     traceback on error) with six floats;
//   - the system's upcall of the movement shape (id, role id, six floats) through
//     VelaLuaCallMgr.callSixFloat: static entry, sink, the handler's liveness, protected call.
// Prints the ratios.
#include <memory>

#include "BenchRatio.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "luaapi/LuaCallMgr.h"
#include "luaapi/VelaLuaCall.h"
#include "platform/lua/LuaState.h"

namespace {

const char kScript[] = "sum = 0 function onSix(a, b, c, d, e, f) sum = a + f end "
                       "n = 0 function onCommand(id, roleId, a, b, c, d, e, f) n = n + 1 end";
constexpr int64_t kRoleId = 1234567890123;

void BM_BindingCall(benchmark::State& state) {
    LuaBind::LuaState lua;
    lua.DoString(kScript);
    LuaBind::FunctionRef f = lua.GetFunction("onSix");
    float x = 0.5f;
    for (auto _ : state) {
        bool ok = f.Call(x, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_BindingCall);

void BM_CallSixFloat(benchmark::State& state) {
    LuaBind::LuaState lua;
    lua.DoString(kScript);
    LuaCallMgr::RegisterHandle(lua.GetFunction("onCommand"));
    VelaLuaCallMgr::Register(std::make_shared<VelaLuaCall>());
    float x = 0.5f;
    for (auto _ : state) {
        VelaLuaCallMgr::callSixFloat(LuaCallCmd::ReqMoveMsg, kRoleId, x, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f);
        benchmark::ClobberMemory();
    }
    VelaLuaCallMgr::Release();
    LuaCallMgr::Release();
}
BENCHMARK(BM_CallSixFloat);

// The baseline: the function by registry reference, its arguments pushed, lua_pcall without
// a message handler. withCommand: the id and role id before the six floats.
void BarePcall(benchmark::State& state, const char* function, bool withCommand) {
    LuaBind::LuaState lua;
    lua.DoString(kScript);
    lua_State* L = lua.L();
    lua_getglobal(L, function);
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    float x = 0.5f;
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        if (withCommand) {
            lua_pushinteger(L, static_cast<lua_Integer>(LuaCallCmd::ReqMoveMsg));
            lua_pushinteger(L, kRoleId);
        }
        lua_pushnumber(L, x);
        lua_pushnumber(L, 1.0f);
        lua_pushnumber(L, 2.0f);
        lua_pushnumber(L, 3.0f);
        lua_pushnumber(L, 4.0f);
        lua_pushnumber(L, 5.0f);
        int status = lua_pcall(L, withCommand ? 8 : 6, 0, 0);
        benchmark::DoNotOptimize(status);
        benchmark::ClobberMemory();
    }
    luaL_unref(L, LUA_REGISTRYINDEX, ref);
}

void BM_BarePcall(benchmark::State& state) { BarePcall(state, "onSix", false); }
BENCHMARK(BM_BarePcall);

void BM_BarePcallSixFloat(benchmark::State& state) { BarePcall(state, "onCommand", true); }
BENCHMARK(BM_BarePcallSixFloat);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv,
                                   {{"BM_BindingCall", "BM_BarePcall"}, {"BM_CallSixFloat", "BM_BarePcallSixFloat"}});
}
