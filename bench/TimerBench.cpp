// Main-thread cost per frame of the timer service with 10,000 live timers, next to the cost of
// an engine frame without them.
#include <benchmark/benchmark.h>

#include "core/timers/TimerMgr.h"
#include "platform/engine/Engine.h"

namespace {
enum Mix { None = 0, EverySecond = 1, EveryMillisecond = 2, Deadlines = 3, Mixed = 4 };

void BM_FrameWith10kTimers(benchmark::State& state) {
    const auto mix = static_cast<Mix>(state.range(0));
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine e(options);
    VelaTimer::TimerMgr::Initilize();
    int64_t calls = 0;
    VelaTimer::EveryHandler tick([&](int32_t, int32_t) { ++calls; });
    VelaTimer::CompleteHandler done([&](int32_t) { ++calls; });
    for (int i = 0; i < 10000 && mix != None; ++i) {
        Mix kind = mix == Mixed ? static_cast<Mix>(1 + i % 3) : mix;
        if (kind == EverySecond) VelaTimer::TimerMgr::SetEverySecond(tick, 1 + i % 5);
        else if (kind == EveryMillisecond) VelaTimer::TimerMgr::SetEveryMillSecond(tick, 100 + i % 400);
        else VelaTimer::TimerMgr::SetCountDown(1e9, done, i % 10 == 0 ? tick : VelaTimer::EveryHandler());
    }
    e.Step();
    for (auto _ : state) e.Step();
    state.counters["callbacks/frame"] = benchmark::Counter(double(calls) / double(state.iterations() + 1));
    VelaTimer::TimerMgr::Release();
}
BENCHMARK(BM_FrameWith10kTimers)
    ->ArgName("mix")  // 0 none, 1 every-second, 2 every-millisecond, 3 far deadlines, 4 mixed
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
