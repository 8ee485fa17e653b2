// The character mover and the skill target searches over a populated world.
//
// Movers500WalkRoutes: 500 roles, each an object with a character controller (radius 0.4,
// height 1.8, on the layer "Role", which does not collide with itself) and a MoveWidget, walk
// four-point routes over a sloped ground mesh of 3,200 triangles on "Ground" under a walkable
// mask on "GroundMask"; a role that reaches the end of its route is given the next one at
// once, and every mover update samples the ground under the role (GameUtil.GetGround), as the
// run states do. One iteration is one frame of the whole engine loop; the aim is under 3 ms.
// Counters: heap allocations per frame once warm (operator new counted in this binary) and
// controller moves per frame.
//
// SectorSearch10k: 10,000 sector searches (GetHitEntity, angle 120, length 8) of casters
// taken in turn among 500 registered, initialised roles standing on a 25 x 20 grid two units
// apart. CircleFilter10k runs the same candidate walk with the circle shape of angle 360, so
// the ratio shows what the sector test adds to the walk of the registry.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "BenchRatio.h"
#include "CountingNew.h"
#include "core/scene/GameUtil.h"
#include "core/scene/LayerHelper.h"
#include "entities/EntityRole.h"
#include "entities/move/IMoveAgent.h"
#include "entities/move/MoveWidget.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/skill/SkillSearchType.h"
#include "presentation/skill/SkillSearchUtils.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRoles = 500;

struct World {
    World() {
        dir = fs::temp_directory_path() / ("nox-mover-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "package");
        engine::EngineOptions options;
        options.packageDir = (dir / "package").string();
        options.dataDir = (dir / "data").string();
        options.platform = engine::RuntimePlatform::LinuxPlayer;
        options.clock.frameStep = 1.0 / 30.0;
        options.printLog = false;
        e = std::make_unique<engine::Engine>(options);
        LayerHelper::InitPhysicsManager();
    }
    ~World() {
        RolesPool& roles = EntityMgr::Roles();
        roles.PlayerID = 0;
        roles.RemoveAllExceptMe();
        roles.RemoveAll();
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::unique_ptr<engine::Engine> e;
};

// A 100 x 100 ground of 40 x 40 cells rising 1 in 10 along x, walkable within 45 of the centre.
void MakeGround() {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vector3> v;
    std::vector<int32_t> t;
    const int cells = 40;
    const float half = 50, step = 2 * half / cells;
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            float x = -half + step * static_cast<float>(i), z = -half + step * static_cast<float>(j);
            v.push_back({x, 0.1f * x + 0.5f * std::sin(z * 0.3f), z});
        }
    auto at = [](int i, int j) { return static_cast<int32_t>(j * (cells + 1) + i); };
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) t.insert(t.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j), at(i, j + 1), at(i + 1, j + 1), at(i, j)});
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    auto* ground = engine::GameObject::Create("ground");
    ground->SetLayer(LayerHelper::Ground());
    ground->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
    auto* mask = engine::GameObject::Create("mask");
    mask->SetLayer(LayerHelper::GroundMask());
    mask->transform()->SetPosition({0, -60, 0});
    mask->AddComponent<engine::BoxCollider>()->SetSize({90, 1, 90});
}

// A walker: reports come back here; a finished route starts the next one at once.
class Walker : public IMoveAgent {
public:
    Walker(int64_t id, engine::Vector3 at, std::mt19937& rng) : id_(id), rng_(rng) {
        object = engine::GameObject::Create("walker");
        object->SetLayer(LayerHelper::Role());
        object->transform()->SetPosition(at);
        auto* cc = object->AddComponent<engine::CharacterController>();
        cc->SetRadius(0.4f);
        cc->SetHeight(1.8f);
        cc->SetCenter({0, 0.9f, 0});
        model = engine::GameObject::Create("model");
        model->transform()->SetParent(object->transform(), false);
        mover = object->AddComponent<MoveWidget>();
        mover->SetAgent(this);
        route.resize(4);
        NextRoute();
    }
    void NextRoute() {
        std::uniform_real_distribution<float> d(-40, 40);
        for (auto& p : route) p = {d(rng_), 0, d(rng_)};
        mover->MoveTo(route, 5, true, true);
    }
    engine::GameObject* Prefab() const override { return model; }
    engine::Vector3 Position() const override { return object->transform()->position(); }
    void SetPosition(engine::Vector3 p) override { object->transform()->SetPosition(p); }
    void OnMoveInit() override {}
    void OnJumpInit() override {}
    void OnJumpReached() override {}
    void OnBreakMove() override {}
    void OnMoveReached(bool) override { NextRoute(); }
    void OnMoveUpdate() override {
        ++moves;
        ground = GameUtil::GetGround(Position());
    }
    void OnDodgeReached() override {}
    int64_t GetID() const override { return id_; }

    engine::GameObject* object = nullptr;
    engine::GameObject* model = nullptr;
    MoveWidget* mover = nullptr;
    std::vector<engine::Vector3> route;
    engine::Vector3 ground;
    static inline uint64_t moves = 0;

private:
    int64_t id_;
    std::mt19937& rng_;
};

void Movers500WalkRoutes(benchmark::State& state) {
    World world;
    MakeGround();
    std::mt19937 rng(11);
    std::vector<std::unique_ptr<Walker>> walkers;
    std::uniform_real_distribution<float> d(-40, 40);
    for (int i = 0; i < kRoles; ++i) {
        float x = d(rng), z = d(rng);
        walkers.push_back(std::make_unique<Walker>(i + 1, engine::Vector3{x, 0.1f * x + 1, z}, rng));
    }
    world.e->RunFrames(30);  // settle on the ground and warm up
    Walker::moves = 0;
    const uint64_t before = noxbench::gAllocations.load();
    for (auto _ : state) world.e->RunFrames(1);
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(noxbench::gAllocations.load() - before) / frames;
    state.counters["moves_per_frame"] = static_cast<double>(Walker::moves) / frames;
}
BENCHMARK(Movers500WalkRoutes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A role that counts as initialised once registered, without a model.
class SearchRole : public EntityRole {
public:
    void MarkReady() { bInitilized_ = true; }
};

struct Crowd {
    explicit Crowd(World&) {
        for (int i = 0; i < kRoles; ++i) {
            const int64_t id = 1 + i;
            auto* object = engine::GameObject::Create("role");
            object->transform()->SetPosition({static_cast<float>(i % 25) * 2, 0, static_cast<float>(i / 25) * 2});
            auto* role = object->AddComponent<SearchRole>();
            role->SetData(id, nullptr);
            role->MarkReady();
            EntityMgr::Roles().AddRoleObject(id, role);
        }
    }
};

void Searches(benchmark::State& state, int32_t type, float angle) {
    World world;
    Crowd crowd(world);
    size_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) found += SkillSearchUtils::GetHitEntity(1 + i % kRoles, 0, type, angle, 8, 0).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits_per_search"] = static_cast<double>(found) / (10000.0 * static_cast<double>(state.iterations()));
}
void SectorSearch10k(benchmark::State& state) { Searches(state, SkillSearchType::Sector, 120); }
void CircleFilter10k(benchmark::State& state) { Searches(state, SkillSearchType::Circle, 360); }
BENCHMARK(SectorSearch10k)->Unit(benchmark::kMillisecond);
BENCHMARK(CircleFilter10k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"SectorSearch10k", "CircleFilter10k"}});
}
