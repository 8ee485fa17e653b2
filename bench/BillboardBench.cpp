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
//
// Fight300: a fight: 300 billboards with a name and a blood bar, each given a new blood
// fraction every frame and so re-arranged in that frame (aim: under 3 % of a 33 ms frame, about
// 1 ms, and no allocation per frame). FightIdle300 is the same frame without the sets.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "CountingNew.h"
#include "entities/EntityRole.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "presentation/billboard/BaseBillboardWidget.h"
#include "presentation/billboard/EnergyPart.h"
#include "presentation/billboard/NamePart.h"
#include "presentation/camera/IPlayerCamera.h"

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
    const int64_t before = noxbench::gAllocations.load();
    for (auto _ : state) {
        camera->node->SetPosition({20 + static_cast<float>(frames % 10), 6, -5});
        e.Step();
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(noxbench::gAllocations.load() - before) / static_cast<double>(frames);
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

// A fighting role's billboard: its blood bar under its name.
class FightBoard : public BaseBillboardWidget {
public:
    void CreateParts() override {
        auto name = addNew<NamePart>();
        auto blood = addNew<BloodPart>();
        addRow(blood);
        addRow(name);
    }
};

engine::GameObject* SpriteChild(engine::GameObject* parent, const char* name, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

void Fight(benchmark::State& state, bool withSets) {
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine e(options);
    auto camera = std::make_shared<BenchCamera>();
    camera->node = engine::GameObject::Create("camera")->transform();
    camera->node->SetPosition({20, 6, -5});
    IPlayerCamera::Register(camera);
    auto font = std::make_shared<engine::Font>("title", 32.0f, 14.0f);
    font->SetFontSize(28);
    auto barSprite = std::make_shared<engine::Sprite>("bar", engine::Rect{0, 0, 100, 8});
    std::vector<FightBoard*> boards;
    for (int i = 0; i < 300; ++i) {
        auto* role = engine::GameObject::Create("role")->AddComponent<EntityRole>();
        role->transform()->SetPosition({static_cast<float>(i % 20) * 2, 0, static_cast<float>(i / 20) * 2.6f});
        auto* board = engine::GameObject::Create("Billboard")->AddComponent<FightBoard>();
        board->Attach(role);
        // The templates, handed over as the pools would.
        engine::GameObject* name = engine::GameObject::Create("nametitle");
        name->AddComponent<engine::TextMesh>()->SetFont(font);
        name->AddComponent<engine::MeshRenderer>();
        board->getPart(BillboardType::Name)->set("Fighter");
        board->getPart(BillboardType::Name)->handle("nametitle", true, name);
        engine::GameObject* bar = engine::GameObject::Create("BloodTitle");
        SpriteChild(bar, "bg", barSprite);
        SpriteChild(bar, "slow", barSprite);
        SpriteChild(bar, "value", barSprite);
        board->getPart(BillboardType::Blood)->handle("BloodTitle", true, bar);
        boards.push_back(board);
    }
    e.Step();
    const std::vector<std::string> fractions = {"1", "0.9", "0.75", "0.5", "0.25", "0.1"};
    int64_t frames = 0;
    const int64_t before = noxbench::gAllocations.load();
    for (auto _ : state) {
        if (withSets)
            for (size_t i = 0; i < boards.size(); ++i)
                boards[i]->set(BillboardType::Blood, fractions[(i + static_cast<size_t>(frames)) % fractions.size()]);
        e.Step();
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(noxbench::gAllocations.load() - before) / static_cast<double>(frames);
    IPlayerCamera::Register(nullptr);
}

void BM_Fight300(benchmark::State& state) { Fight(state, true); }
void BM_FightIdle300(benchmark::State& state) { Fight(state, false); }
BENCHMARK(BM_Fight300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightIdle300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
