// Role material effects and GPU animation at crowd scale, one frame of the whole engine loop
// per iteration (the time per iteration is the time per frame; the aim is under 5 % of a 33 ms
// frame, 1.65 ms, with no heap allocation per frame once warm).
//
// Fade200Roles: 200 roles of 4 renderers each, every one fading in through its role effect
// widget (a long fade, so the frames measured are the steady state of the tween writing
// "_Alpha" into 800 property blocks). GpuCrossFade100Npcs: 100 GPU-animated NPCs of 4 child
// renderers each, cross-fading between "idle" and "walk" (a new clip every 10 frames, so a
// cross-fade is always running). Both: the two loads in one frame. Counter: heap allocations
// per frame (operator new counted in this binary).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "CountingNew.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/GpuAnimPlayer.h"
#include "presentation/animation/GpuAnimatorWidget.h"
#include "presentation/effects/RoleEffectWidget.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRoles = 200;
constexpr int kNpcs = 100;
constexpr int kRenderers = 4;

struct World {
    World(bool fades, bool npcs) {
        dir = fs::temp_directory_path() / ("nox-roleeffect-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "package");
        engine::EngineOptions options;
        options.packageDir = (dir / "package").string();
        options.dataDir = (dir / "data").string();
        options.platform = engine::RuntimePlatform::LinuxPlayer;
        options.clock.frameStep = 1.0 / 30.0;
        options.printLog = false;
        e = std::make_unique<engine::Engine>(options);
        asset = std::make_shared<VelaCommon::Utils::GpuAnimationDate>();
        asset->UseCrossAnimation = true;
        asset->mAnimatClips = {{"idle", 0, 30, {}, {}}, {"walk", 30, 20, {}, {}}};
        asset->mChildsMap = {{"c0", true, {0, 0, 1, 1}}, {"c1", true, {0, 0, 1, 1}}, {"c2", true, {0, 0, 1, 1}},
                             {"c3", true, {0, 0, 1, 1}}};
        asset->mMatColorTpyes = {{"a", {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}};
        auto shared = std::make_shared<engine::Material>("tess/GpuAnim");
        for (int i = 0; fades && i < kRoles; ++i) {
            engine::GameObject* role = Model("role", nullptr);
            auto* widget = role->AddComponent<RoleEffectWidget>();
            widget->Initilize();
            widget->AddEffect(RoleEffectType::FadeIn, RoleEffectArgs::create({1.0e6f}));
        }
        for (int i = 0; npcs && i < kNpcs; ++i) {
            engine::GameObject* npc = Model("npc", shared);
            auto* player = npc->AddComponent<GpuAnimPlayer>();
            player->SetAsset(asset);
            auto* widget = npc->AddComponent<GpuAnimatorWidget>();
            widget->Init(player);
            widget->RandomShowColors();
            widgets.push_back(widget);
        }
    }
    engine::GameObject* Model(const char* name, const std::shared_ptr<engine::Material>& shared) {
        engine::GameObject* root = engine::GameObject::Create(name);
        for (int r = 0; r < kRenderers; ++r) {
            engine::GameObject* child = engine::GameObject::Create("c" + std::to_string(r));
            child->transform()->SetParent(root->transform(), false);
            auto* renderer = child->AddComponent<engine::MeshRenderer>();
            if (shared) renderer->SetSharedMaterial(shared);
            else renderer->SetMaterials({std::make_shared<engine::Material>("tess/Character")});
        }
        return root;
    }
    ~World() {
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Frame() {
        if (frame++ % 10 == 0)
            for (GpuAnimatorWidget* w : widgets) w->PlayAnimation(frame % 20 == 1 ? "idle" : "walk", 0);
        e->RunFrames(1);
    }
    fs::path dir;
    std::unique_ptr<engine::Engine> e;
    std::shared_ptr<VelaCommon::Utils::GpuAnimationDate> asset;
    std::vector<GpuAnimatorWidget*> widgets;
    uint64_t frame = 0;
};

void Run(benchmark::State& state, bool fades, bool npcs) {
    World world(fades, npcs);
    for (int i = 0; i < 60; ++i) world.Frame();  // warm: every block and container at its size
    const uint64_t before = noxbench::gAllocations.load();
    for (auto _ : state) world.Frame();
    state.counters["allocs_per_frame"] = static_cast<double>(noxbench::gAllocations.load() - before) / static_cast<double>(state.iterations());
}

void Fade200Roles(benchmark::State& state) { Run(state, true, false); }
void GpuCrossFade100Npcs(benchmark::State& state) { Run(state, false, true); }
void Both(benchmark::State& state) { Run(state, true, true); }
void EmptyFrame(benchmark::State& state) { Run(state, false, false); }

BENCHMARK(Fade200Roles)->Unit(benchmark::kMicrosecond);
BENCHMARK(GpuCrossFade100Npcs)->Unit(benchmark::kMicrosecond);
BENCHMARK(Both)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
