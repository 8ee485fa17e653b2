// Cost of a call from C++ into a trivial Lua function with six float arguments: through the
// binding's protected path (FunctionRef::Call: liveness check, message handler, traceback on
// error) against a bare lua_pcall of the same function in the same run. Prints the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/lua/LuaState.h"

namespace {

const char kScript[] = "sum = 0 function onSix(a, b, c, d, e, f) sum = a + f end";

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

void BM_BarePcall(benchmark::State& state) {
    LuaBind::LuaState lua;
    lua.DoString(kScript);
    lua_State* L = lua.L();
    lua_getglobal(L, "onSix");
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    float x = 0.5f;
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        lua_pushnumber(L, x);
        lua_pushnumber(L, 1.0f);
        lua_pushnumber(L, 2.0f);
        lua_pushnumber(L, 3.0f);
        lua_pushnumber(L, 4.0f);
        lua_pushnumber(L, 5.0f);
        int status = lua_pcall(L, 6, 0, 0);
        benchmark::DoNotOptimize(status);
    }
    luaL_unref(L, LUA_REGISTRYINDEX, ref);
}
BENCHMARK(BM_BarePcall);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            // With --benchmark_repetitions the fastest run of each stands (least disturbed).
            std::string name = run.run_name.function_name;
            double t = run.GetAdjustedRealTime();
            auto it = times.find(name);
            if (it == times.end() || t < it->second) times[name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto binding = reporter.times.find("BM_BindingCall");
    auto bare = reporter.times.find("BM_BarePcall");
    if (binding != reporter.times.end() && bare != reporter.times.end() && bare->second > 0) {
        std::printf("binding call / bare lua_pcall: %.2f\n", binding->second / bare->second);
    }
    benchmark::Shutdown();
    return 0;
}
