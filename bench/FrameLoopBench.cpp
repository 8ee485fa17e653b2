// Cost of one frame of the headless engine with many live components.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"

namespace {
// Steps an engine holding 100, 1,000 or 10,000 objects, each with one component whose update is a
// single addition, so the engine's own per-component work weighs heavily.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime(); }
};
}  // namespace

static void BM_FrameWithComponents(benchmark::State& state) {
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine e(options);
    for (int64_t i = 0; i < state.range(0); ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    for (auto _ : state) e.Step();
    // Items are component updates: 50 frames over 1,000 components count as 50,000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000)->Arg(10000);

BENCHMARK_MAIN();
