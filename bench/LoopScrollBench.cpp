// Recycling lists under a fling: 10,000 items flung from the top to the end over 60 frames,
// through a 9-view limit scroll (its per-frame recycling in the engine's update) and through
// the engine's recycling list (its cell update as the position moves). Each iteration is one
// fling and one fling back; the counters give the worst frame's share of a 33 ms frame (in
// percent) and the most binds in one frame. A third case runs frames of 50 idle limit scrolls:
// its counter is the share of a 33 ms frame one such frame takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LoopVerticalScrollRect.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/scroll/LimitScrollControl.h"

namespace {

constexpr double kFrameNs = 33.0e6;

engine::RectTransform* Rect(const char* name, engine::GameObject* parent, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    auto* r = go->AddComponent<engine::RectTransform>();
    r->SetSizeDelta(size);
    return r;
}

struct Limit {
    VelaUI::LimitScrollControl* control;
    engine::RectTransform* content;
};

Limit MakeLimit(int64_t* binds) {
    engine::GameObject* view = Rect("view", nullptr, {200, 500})->gameObject();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
    engine::RectTransform* content = Rect("content", view, {200, 0});
    engine::GameObject* item = Rect("item", content->gameObject(), {200, 100})->gameObject();
    auto* c = VelaUI::LimitScrollControl::Create(content->gameObject());
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    c->Initilize(item, 9, 10000, nullptr, [binds](int32_t, int32_t, engine::GameObject*) { ++*binds; });
    return {c, content};
}

template <class Step>
void Fling(benchmark::State& state, float end, Step step, int64_t& binds) {
    double worst = 0;
    int64_t worstBinds = 0;
    for (auto _ : state) {
        for (int dir = 0; dir < 2; ++dir)
            for (int f = 1; f <= 60; ++f) {
                const float t = static_cast<float>(f) / 60.0f;
                const float at = dir == 0 ? end * t : end * (1 - t);
                const int64_t before = binds;
                const auto t0 = std::chrono::steady_clock::now();
                step(at);
                const auto t1 = std::chrono::steady_clock::now();
                worst = std::max(worst, std::chrono::duration<double, std::nano>(t1 - t0).count());
                worstBinds = std::max(worstBinds, binds - before);
            }
    }
    state.counters["worst_frame_pct_of_33ms"] = 100.0 * worst / kFrameNs;
    state.counters["max_binds_per_frame"] = static_cast<double>(worstBinds);
}

void BM_LimitScrollFling(benchmark::State& state) {
    engine::RegisterBuiltinComponents();
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine engine(options);
    int64_t binds = 0;
    Limit l = MakeLimit(&binds);
    l.control->refresh();
    engine.RunFrames(1);
    // The frame includes the engine's own frame work for this one list.
    Fling(state, 10000 * 100 - 500, [&](float y) {
        l.content->SetAnchoredPosition({0, y});
        engine.RunFrames(1);
    }, binds);
}

void BM_LoopScrollRectFling(benchmark::State& state) {
    engine::RegisterBuiltinComponents();
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine engine(options);
    engine::GameObject* view = Rect("list", nullptr, {200, 500})->gameObject();
    engine::RectTransform* content = Rect("content", view, {200, 0});
    engine::GameObject* cell = Rect("cell", content->gameObject(), {200, 100})->gameObject();
    cell->AddComponent<engine::Image>();
    auto* list = view->AddComponent<engine::LoopVerticalScrollRect>();
    list->SetContent(content);
    list->SetCellTemplate(cell);
    list->SetTotalCount(10000);
    list->SetMovementType(0);
    int64_t binds = 0;
    list->SetRenderFunc([&binds](int32_t, int32_t) { ++binds; });
    list->Init();
    Fling(state, list->maxScrollPosition(), [&](float y) { list->SetScrollPosition(y); }, binds);
}

void BM_FiftyIdleLimitScrolls(benchmark::State& state) {
    engine::RegisterBuiltinComponents();
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine engine(options);
    int64_t binds = 0;
    for (int i = 0; i < 50; ++i) MakeLimit(&binds).control->refresh();
    engine.RunFrames(1);
    int64_t frames = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine.RunFrames(1);
        ++frames;
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    state.counters["frame_pct_of_33ms"] = 100.0 * ns / static_cast<double>(frames) / kFrameNs;
}

BENCHMARK(BM_LimitScrollFling);
BENCHMARK(BM_LoopScrollRectFling);
BENCHMARK(BM_FiftyIdleLimitScrolls);

}  // namespace
BENCHMARK_MAIN();
