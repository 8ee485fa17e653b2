// Afterimage trails in a fight: 20 moving roles, each with its trail on and 3 skinned renderers
// of 2 textured material slots (a 600-vertex mesh with 2 sub-meshes each), at 30 frames per
// second. The roles move every frame, so every trail snapshots every frame and draws every
// live snapshot (about 60 per trail once the first 2 s have passed).
//
// Warm-up: 75 frames (2.5 s), after which every snapshot is a reused one. Measured: one frame
// per iteration (the whole frame: moves, the trails' snapshots and draws). Reported: the frame
// time as a fraction of a 33 ms frame (aim: under 3 %), the draws per frame, and the bakes and
// the change in live meshes during the measured frames (aim: 0 and 0; the run fails otherwise).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/effects/GhostShadow.h"

namespace {

constexpr int kRoles = 20;
constexpr int kRenderers = 3;
constexpr int kWarmUpFrames = 75;
constexpr double kFrameSeconds = 1.0 / 30.0;

std::shared_ptr<engine::Mesh> BodyMesh() {
    auto mesh = std::make_shared<engine::Mesh>("body");
    std::vector<engine::Vector3> v;
    for (int i = 0; i < 600; ++i) v.push_back({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
    mesh->SetVertices(std::move(v));
    mesh->SetSubMeshCount(2);
    std::vector<int32_t> a, b;
    for (int i = 0; i + 21 < 600; ++i) (i % 2 ? a : b).insert((i % 2 ? a : b).end(), {i, i + 1, i + 20});
    mesh->SetTriangles(a, 0);
    mesh->SetTriangles(b, 1);
    return mesh;
}

void BM_TrailsInAFight(benchmark::State& state) {
    engine::EngineOptions options;
    options.printLog = false;
    options.clock.frameStep = kFrameSeconds;
    engine::Engine e(options);
    auto texture = std::make_shared<engine::Texture2D>("body", 64, 64);
    std::vector<engine::GameObject*> roles;
    for (int r = 0; r < kRoles; ++r) {
        engine::GameObject* role = engine::GameObject::Create("role");
        role->transform()->SetPosition({static_cast<float>(r), 0, 0});
        for (int k = 0; k < kRenderers; ++k) {
            engine::GameObject* part = engine::GameObject::Create("skin");
            part->transform()->SetParent(role->transform(), false);
            auto* skin = part->AddComponent<engine::SkinnedMeshRenderer>();
            skin->SetSharedMesh(BodyMesh());
            std::vector<std::shared_ptr<engine::Material>> slots;
            for (int s = 0; s < 2; ++s) {
                auto m = std::make_shared<engine::Material>("tess/Character/Role");
                m->SetTexture("_MainTex", texture);
                slots.push_back(m);
            }
            skin->SetSharedMaterials(slots);
        }
        auto* ghost = role->AddComponent<GhostShadow>();
        ghost->Initilize();
        ghost->RefreshMeshRenderer();
        ghost->SetGhostShadowState(true);
        roles.push_back(role);
    }
    auto move = [&] {
        for (engine::GameObject* role : roles)
            role->transform()->SetPosition(role->transform()->position() + engine::Vector3(0, 0, 0.2f));
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        move();
        e.Step();
    }
    const int64_t bakes = engine::SkinnedMeshRenderer::BakeCount();
    const int64_t meshes = engine::Mesh::LiveCount();
    int64_t draws = 0, frames = 0;
    for (auto _ : state) {
        move();
        e.Step();
        draws += static_cast<int64_t>(engine::Graphics::FrameDraws().size());
        ++frames;
    }
    const int64_t bakedMeanwhile = engine::SkinnedMeshRenderer::BakeCount() - bakes;
    const int64_t meshChange = engine::Mesh::LiveCount() - meshes;
    state.counters["draws_per_frame"] = frames ? static_cast<double>(draws) / static_cast<double>(frames) : 0;
    state.counters["bakes_after_2s"] = static_cast<double>(bakedMeanwhile);
    state.counters["mesh_change"] = static_cast<double>(meshChange);
    state.counters["frame_fraction"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (bakedMeanwhile != 0 || meshChange != 0) state.SkipWithError("trails baked or made meshes after 2 s");
}
BENCHMARK(BM_TrailsInAFight)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
