// The launcher's tween capacity in use: 1,000 tweeners and 200 sequences stepped once a frame
// on the simulated clock. Half of the load is number animations on paths: 100 NormalFloatAni
// sequences (two Catmull-Rom paths, two scales and a text fade each, looping) and 500 closed
// paths; the other half is 500 eased local moves and 100 sequences of three value tweens.
// Time per iteration is main-thread time per frame (aim: under 1.5 ms); "allocs/frame" counts
// heap allocations in steady state (aim: 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "CountingNew.h"
#include "luaapi/TweenLua.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

void BM_TweenCapacityPerFrame(benchmark::State& state) {
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine engine(options);
    auto* manager = tween::TweenManager::Instance();
    manager->SetCapacity(1000, 200);
    std::vector<float> values(300);

    for (int i = 0; i < 100; ++i) {
        engine::GameObject* go = engine::GameObject::Create("number");
        go->AddComponent<engine::Text>();
        auto h = TweenLua::NormalFloatAni(go->transform(), {1, 2, 0}, 0.7f + 0.01f * i, 1.5f, std::nullopt);
        if (auto t = h ? h->Live() : nullptr) t->SetLoops(-1);
    }
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* go = engine::GameObject::Create("walker");
        auto path = std::make_shared<tween::PathTween>(
            go->transform(), std::vector<engine::Vector3>{{0, 0, 0}, {4, 0, 0}, {4, 1, 4}, {0, 0, 4}}, 2.0f + i % 5, 10, true);
        path->SetLookAt(0.01f);
        path->SetLoops(-1);
        manager->Add(path);
    }
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* go = engine::GameObject::Create("mover");
        tween::Tweens::LocalMove(go->transform(), {float(i), 1, 2}, 1.0f + i % 7)
            ->SetEase(tween::Ease::InOutCubic)
            .SetLoops(-1, tween::LoopType::Yoyo);
    }
    for (int i = 0; i < 100; ++i) {
        auto seq = tween::Tweens::NewSequence();
        for (int p = 0; p < 3; ++p) {
            auto part = std::make_shared<tween::ValueTween<float>>(
                [] { return 0.0f; }, [&values, i](const float& v) { values[i] = v; }, 1.0f, 0.5f,
                [](const float& a, const float& b, float t) { return a + (b - a) * t; });
            seq->Append(part);
        }
        seq->SetLoops(-1);
    }
    // Warm up past every loop boundary once, so buffers have their size.
    for (int i = 0; i < 400; ++i) manager->Update(1.0f / 30, 1.0f / 30);
    const long before = noxbench::gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        manager->Update(1.0f / 30, 1.0f / 30);
        benchmark::DoNotOptimize(values.data());
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(noxbench::gAllocations.load() - before) / frames : 0;
    state.counters["running"] = static_cast<double>(manager->activeCount());
    manager->KillAll();
    manager->Update(0, 0);
    manager->SetCapacity(0, 0);
}
BENCHMARK(BM_TweenCapacityPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
