// One pointer query of the top-most raycaster over 1,000 graphics on an overlay canvas (a
// 40 x 25 grid of 20-pixel images, a third of them not raycast targets), the point walking over
// the screen. Counts the allocations made by the queries after the first: the aim is none,
// and a query well under 0.3% of a 33 ms frame (99 us).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "CountingNew.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "ui/CustomGraphicRaycaster.h"

namespace {

void BM_TopMostRaycastOver1000Graphics(benchmark::State& state) {
    engine::EngineOptions options;
    engine::Engine engine(options);
    engine::Screen::SetResolution(1280, 720, true);
    engine::GameObject* root = engine::GameObject::Create("canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* raycaster = VelaUI::CustomGraphicRaycaster::Get(root);
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = engine::GameObject::Create("e");
        go->transform()->SetParent(root->transform(), false);
        go->transform()->SetLocalPosition({10.0f + 25.0f * (i % 40), 10.0f + 25.0f * (i / 40), 0});
        auto* image = go->AddComponent<engine::Image>();
        image->SetRect({-10, -10, 20, 20});
        image->SetRaycastTarget(i % 3 != 0);
    }
    canvas->UpdateDepths();
    engine::PointerEventData e;
    std::vector<VelaUI::RaycastResult> hits;
    hits.reserve(4);
    raycaster->Raycast(e, hits);  // the first query sizes the reused list
    float x = 0, y = 0;
    int64_t hitCount = 0;
    const int64_t before = noxbench::gAllocations.load();
    for (auto _ : state) {
        x += 37;
        if (x > 1000) { x -= 1000; y += 13; }
        if (y > 620) y -= 620;
        e.position = {x, y};
        hits.clear();
        raycaster->Raycast(e, hits);
        hitCount += static_cast<int64_t>(hits.size());
    }
    state.counters["allocations"] = static_cast<double>(noxbench::gAllocations.load() - before);
    state.counters["hits"] = static_cast<double>(hitCount);
}
BENCHMARK(BM_TopMostRaycastOver1000Graphics)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
