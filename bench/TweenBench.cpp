// 1,000 running tweens stepped once per frame: 700 local moves (eased, looping) on 700 objects,
// 200 value tweens and 100 three-part sequences. Time per iteration is time per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

// Drives the tween manager directly and never steps the engine, so an iteration holds only tween
// work. The tweens' setters write into values by reference, so KillAll must run before the
// function returns and that vector goes away.
void BM_ThousandTweensPerFrame(benchmark::State& state) {
    engine::EngineOptions options;
    engine::Engine engine(options);
    // Slots 0 to 199 belong to the value tweens and 200 to 299 to the sequences. The three parts
    // of one sequence share a slot, since they are appended to run one after another.
    std::vector<float> values(300);
    for (int i = 0; i < 700; ++i) {
        engine::GameObject* go = engine::GameObject::Create("t");
        // Durations run from 1 s (i = 0) to 7 s (i = 6), so the loop turns do not all fall on the
        // same frame.
        tween::Tweens::LocalMove(go->transform(), {float(i), 1, 2}, 1.0f + i % 7)
            ->SetEase(tween::Ease::InOutCubic).SetLoops(-1, tween::LoopType::Yoyo);
    }
    for (int i = 0; i < 200; ++i)
        tween::Tweens::Value(0, 1, 2.0f, [&values, i](float v) { values[i] = v; })->SetLoops(-1);
    for (int i = 0; i < 100; ++i) {
        auto seq = tween::Tweens::NewSequence();
        for (int p = 0; p < 3; ++p) {
            auto part = std::make_shared<tween::ValueTween<float>>(
                [] { return 0.0f; }, [&values, i](const float& v) { values[200 + i] = v; }, 1.0f, 0.5f,
                [](const float& a, const float& b, float t) { return a + (b - a) * t; });
            seq->Append(part);
        }
        seq->SetLoops(-1);
    }
    auto* manager = tween::TweenManager::Instance();
    // This zero-time update keeps the work of the first update out of the measured loop.
    manager->Update(0, 0);
    for (auto _ : state) {
        manager->Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(manager->activeCount());
    manager->KillAll();
}
BENCHMARK(BM_ThousandTweensPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
