// Billboards each frame and name texts being set.
//
// Facing300: 300 role billboards (one child each of a role object, spread over a 40 x 40 area)
// turning to a camera that moves a little every frame and scaling by its distance; one
// iteration is one engine frame, so the time is the frame's cost with those billboards (aim:
// under 1 % of a 33 ms frame, 0.33 ms). EmptyFrame300 is the same frame with the 300 role
// objects and no billboards: the difference is the billboards' share. "allocs/frame" counts
// the heap allocations made inside the measured frames (aim: none from the billboards).
//
// NameSets100: 100 sets of name texts wrapped in colour and size tags on a set-up name part
// (tags stripped with the four patterns compiled once, the width measured from the font); aim:
// under 1 % of a 33 ms frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "entities/EntityRole.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/billboard/BaseBillboardWidget.h"
#include "presentation/billboard/NamePart.h"
#include "presentation/camera/IPlayerCamera.h"

namespace {
std::atomic<int64_t> gAllocs{0};
}  // namespace

void* operator new(std::size_t n) {
    gAllocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class BenchCamera : public IPlayerCamera {
public:
    engine::Transform* GetTransform() override { return node; }
    engine::Transform* node = nullptr;
};

// A billboard whose parts the benchmark does not need: the facing and scaling are measured.
class FacingOnly : public BaseBillboardWidget {
public:
    void CreateParts() override {}
};

void Frames(benchmark::State& state, bool withBillboards) {
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine e(options);
    auto camera = std::make_shared<BenchCamera>();
    camera->node = engine::GameObject::Create("camera")->transform();
    IPlayerCamera::Register(camera);
    for (int i = 0; i < 300; ++i) {
        auto* role = engine::GameObject::Create("role")->AddComponent<EntityRole>();
        role->transform()->SetPosition({static_cast<float>(i % 20) * 2, 0, static_cast<float>(i / 20) * 2.6f});
        if (withBillboards) engine::GameObject::Create("Billboard")->AddComponent<FacingOnly>()->Attach(role);
    }
    e.Step();
    int64_t frames = 0;
    const int64_t before = gAllocs.load();
    for (auto _ : state) {
        camera->node->SetPosition({20 + static_cast<float>(frames % 10), 6, -5});
        e.Step();
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(gAllocs.load() - before) / static_cast<double>(frames);
    IPlayerCamera::Register(nullptr);
}

void BM_Facing300(benchmark::State& state) { Frames(state, true); }
void BM_EmptyFrame300(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_Facing300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame300)->Unit(benchmark::kMicrosecond);

void BM_NameSets100(benchmark::State& state) {
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine e(options);
    auto font = std::make_shared<engine::Font>("title", 32.0f, 14.0f);
    font->SetFontSize(28);
    auto* widget = engine::GameObject::Create("Billboard")->AddComponent<FacingOnly>();
    auto part = BasePart::Make<NamePart>(widget);
    engine::GameObject* go = engine::GameObject::Create("nametitle");
    go->AddComponent<engine::TextMesh>()->SetFont(font);
    go->AddComponent<engine::MeshRenderer>();
    part->set("start");
    part->handle("nametitle", true, go);  // the template, handed over as the pool would
    const std::vector<std::string> names = {"<color=#ff0000>Boss</color>", "<size=30><color=#00ff00>Guard Captain</color></size>",
                                            "plain name", "<color=#ffffffff>Mage</color> <size=20>Lv.30</size>"};
    for (auto _ : state)
        for (int i = 0; i < 100; ++i) part->set(names[static_cast<size_t>(i) % names.size()]);
}
BENCHMARK(BM_NameSets100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
