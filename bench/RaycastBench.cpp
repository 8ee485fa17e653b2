// Ray casts against 1,000 colliders (boxes, spheres, capsules) scattered over a 200 x 200
// area above a mesh ground: rays per second for the nearest hit and for all hits.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/scene/GameObject.h"

namespace {
// Builds a seeded scene and its rays, which both benchmarks make anew before their timed loop, so
// construction stays out of the measured time. The fixed seed gives both the same colliders and
// rays within one build. The engine is declared first because the constructor body creates objects
// that need it running.
struct World {
    engine::Engine engine{[] {
        engine::EngineOptions o;
        o.printLog = false;
        return o;
    }()};
    std::vector<engine::Ray> rays;

    World() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-100, 100), h(0, 20), size(0.5f, 4);
        for (int i = 0; i < 1000; ++i) {
            engine::GameObject* go = engine::GameObject::Create("c");
            go->transform()->SetPosition({pos(rng), h(rng), pos(rng)});
            go->transform()->SetEulerAngles({0, pos(rng), 0});
            // Layers 8 to 11 cycle by four and shapes by three, so each shape occurs on each of
            // these layers; layer 12 is left to the ground.
            go->SetLayer(8 + i % 4);
            switch (i % 3) {
                case 0: go->AddComponent<engine::BoxCollider>()->SetSize({size(rng), size(rng), size(rng)}); break;
                case 1: go->AddComponent<engine::SphereCollider>()->SetRadius(size(rng)); break;
                default: go->AddComponent<engine::CapsuleCollider>()->SetRadius(size(rng) / 2); break;
            }
        }
        auto ground = std::make_shared<engine::Mesh>("ground");
        ground->SetVertices({{-100, 0, -100}, {-100, 0, 100}, {100, 0, 100}, {100, 0, -100}});
        // Both triangles wind so that their normals point up, towards the rays' starting height.
        ground->SetTriangles({0, 1, 2, 0, 2, 3});
        engine::GameObject* g = engine::GameObject::Create("ground");
        g->SetLayer(12);
        g->AddComponent<engine::MeshCollider>()->SetSharedMesh(ground);
        // The count must stay a power of two, since the loops wrap their index with & 1023: index
        // 1024 gives 0 again.
        for (int i = 0; i < 1024; ++i) {
            engine::Vector3 from(pos(rng), 50, pos(rng)), to(pos(rng), 0, pos(rng));
            rays.emplace_back(from, to - from);
        }
    }
};

void BM_RaycastNearest1000(benchmark::State& state) {
    World w;
    const int32_t mask = static_cast<int32_t>(state.range(0));
    size_t i = 0;
    int64_t hits = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        // The longest ray path to the ground is about 287 (200, 50 and 200 along the axes), so a
        // distance of 400 reaches it.
        hits += engine::Physics::Raycast(w.rays[i++ & 1023], hit, 400, mask);
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hit rate"] = double(hits) / double(state.iterations());
}
// The second mask, 4096, selects layer 12 alone, so the 1,000 scattered colliders are filtered out
// and just the ground can be hit.
BENCHMARK(BM_RaycastNearest1000)->ArgName("mask")->Arg(engine::Physics::AllLayers)->Arg(1 << 12);

void BM_RaycastAll1000(benchmark::State& state) {
    World w;
    size_t i = 0;
    // Making and freeing each result is part of the time.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Physics::RaycastAll(w.rays[i++ & 1023], 400, engine::Physics::AllLayers));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastAll1000);
}  // namespace

BENCHMARK_MAIN();
