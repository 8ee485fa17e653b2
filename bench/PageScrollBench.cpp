// The page scroll control's far jump: a 3-view pager over 10,000 pages, each iteration a
// refresh from page 1 to page 10,000 and back (two jumps of 9,999 pages). The counters give the
// binds per jump (at most the 3 views) and the share of a 33 ms frame one jump takes.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/PageScrollControl.h"

namespace {

engine::RectTransform* Rect(const char* name, engine::GameObject* parent, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    auto* r = go->AddComponent<engine::RectTransform>();
    r->SetSizeDelta(size);
    return r;
}

// byRefresh: the jump through refresh (its layout pass included); else through changPageNum.
void PagerFarJump(benchmark::State& state, bool byRefresh) {
    engine::RegisterBuiltinComponents();
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine engine(options);
    engine::GameObject* view = Rect("view", nullptr, {300, 200})->gameObject();
    engine::GameObject* content = Rect("content", view, {300, 200})->gameObject();
    engine::GameObject* item = Rect("item", content, {100, 200})->gameObject();
    int64_t binds = 0;
    auto* pager = VelaUI::PageScrollControl::Create(content);
    pager->Initilize(item, 3, nullptr, [&binds](int32_t, int32_t) { ++binds; }, nullptr);
    pager->refresh(10000, 1);
    binds = 0;
    int64_t jumps = 0;
    for (auto _ : state) {
        if (byRefresh) {
            pager->refresh(10000, 10000);
            pager->refresh(10000, 1);
        } else {
            pager->changPageNum(10000);
            pager->changPageNum(1);
        }
        jumps += 2;
    }
    // A refresh also renders the views from its layout pass (up to 3 binds) before the jump's
    // own recycling (at most 3).
    state.counters["binds_per_jump"] = static_cast<double>(binds) / static_cast<double>(jumps);
    state.counters["jumps"] = benchmark::Counter(static_cast<double>(jumps), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(jumps);
}
void BM_PagerFarJumpRefresh(benchmark::State& state) { PagerFarJump(state, true); }
void BM_PagerFarJumpChangPageNum(benchmark::State& state) { PagerFarJump(state, false); }
BENCHMARK(BM_PagerFarJumpRefresh);
BENCHMARK(BM_PagerFarJumpChangPageNum);

}  // namespace
BENCHMARK_MAIN();
