// Pointer routing over 2,000 UI images on three screen canvases (orders 0, 1, 2; a 40 x 50
// grid each of 20-pixel images, about a third of them not raycast targets): each iteration
// injects one press and release (a click) at a point walking over the screen, so items per
// second are injected events per second.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"

namespace {

class Counter : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
    static inline int64_t clicks = 0;
};

void BM_RouteClicksOver2000Elements(benchmark::State& state) {
    engine::EngineOptions options;
    engine::Engine engine(options);
    auto* system = engine::GameObject::Create("events")->AddComponent<engine::EventSystem>();
    int made = 0;
    for (int c = 0; c < 3; ++c) {
        engine::GameObject* canvas = engine::GameObject::Create("canvas" + std::to_string(c));
        canvas->AddComponent<engine::Canvas>()->SetSortingOrder(c);
        const int count = c < 2 ? 667 : 666;
        for (int i = 0; i < count; ++i, ++made) {
            engine::GameObject* go = engine::GameObject::Create("e");
            go->transform()->SetParent(canvas->transform(), false);
            go->transform()->SetLocalPosition({10.0f + 25.0f * (i % 40) + 7.0f * c, 10.0f + 25.0f * (i / 40), 0});
            auto* image = go->AddComponent<engine::Image>();
            image->SetRect({-10, -10, 20, 20});
            image->SetRaycastTarget(i % 3 != 0);
            go->AddComponent<Counter>();
        }
    }
    float x = 0, y = 0;
    for (auto _ : state) {
        x += 37;
        if (x > 1000) { x -= 1000; y += 13; }
        if (y > 420) y -= 420;
        system->InjectPointerDown({x, y});
        system->InjectPointerUp({x, y});
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["elements"] = made;
    state.counters["clicks"] = static_cast<double>(Counter::clicks);
}
BENCHMARK(BM_RouteClicksOver2000Elements)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
