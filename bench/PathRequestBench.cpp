// Path requests and server-driven moves of many roles on the demo map.
//
// PathRequests200: 200 roles on the demo's navigation map (data/map/demo_map.txt, with its merged
// border wall) walk between random points: each role that stands asks for a path to a new
// random target (NavigateTo: the straight-line test against the wall, else a search queued for
// the seek thread), then runs the legs of the answer. One iteration is one frame on the
// simulated clock; the seek thread runs in real time beside it. Counters: path answers per
// real second, the share of them found by the seek thread (the rest were straight lines), and
// main-thread microseconds per frame.
//
// ServerMoves1000: 1,000 remote roles each get a server move step every frame
// (MoveHelper::DoMove to a point a little ahead: straight-line test, then a run leg), the way
// the server's position stream reaches other players' roles. Time per frame.
//
// SyncPoints1000: 1,000 locally driven roles each report a new target every frame through
// SyncHelper::SyncPosition, with their 300 ms sync timers running. Time per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "core/config/AppPath.h"
#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/GameLayers.h"
#include "core/scene/LayerHelper.h"
#include "core/timers/TimerMgr.h"
#include "entities/EntityRole.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/move/MoveHelper.h"
#include "entities/move/SyncHelper.h"
#include "entities/navigation/NaviHandler.h"
#include "entities/navigation/RequestPathWidget.h"
#include "entities/navigation/RolePathAgent.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/FSMWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/ResourceTypes.h"
#include "resources/bundles/AssetThread.h"
#include "resources/tables/ConfMgr.h"
#include "world/scene/SceneNavmeshDataHelper.h"

namespace fs = std::filesystem;
using engine::Vector3;

namespace {

struct World {
    World() {
        dir = fs::temp_directory_path() / ("nox-path-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "package");
        engine::EngineOptions options;
        options.packageDir = (dir / "package").string();
        options.dataDir = (dir / "data").string();
        options.platform = engine::RuntimePlatform::LinuxPlayer;
        options.clock.frameStep = 1.0 / 30.0;
        options.printLog = false;
        e = std::make_unique<engine::Engine>(options);
        VelaUtils::RegisterSystemTypes(VelaUtils::TypeRegistry::Instance());
        VelaFile::RegisterResourceTypes(VelaUtils::TypeRegistry::Instance());
        engine::RegisterBuiltinComponents();
        GameLayers::Install();
        VelaTimer::TimerMgr::Initilize();
        NaviHandler::initilize();
        AppPath::ScriptPath = std::string(NOX_SOURCE_DIR) + "/demo/scripts";
        // The demo scene's ground first: the map's waypoints are snapped to it.
        for (int32_t layer : {LayerHelper::Ground(), LayerHelper::GroundMask()}) {
            auto* ground = engine::GameObject::Create("ground");
            ground->SetLayer(layer);
            ground->transform()->SetPosition({16, -0.5f, 16});
            ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        }
        LayerHelper::InitPhysicsManager();
        ok = SceneNavmeshDataHelper::Parse("demo_map");
        RolePathAgent::Install([] { return std::string("demo_map"); });
    }
    ~World() {
        RolePathAgent::Install(nullptr);
        RolesPool& roles = EntityMgr::Roles();
        for (int64_t id : ids) SyncHelper::RemoveCache(id);
        roles.PlayerID = 0;
        roles.RemoveAllExceptMe();
        NaviHandler::Release();
        VelaTimer::TimerMgr::Release();
        EntityMgr::Release();
        DataCachePoolMgr::Release();
        VelaBundle::AssetThread::Release();
        ConfMgr::Release();
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    Role* Spawn(int64_t id, Vector3 at, float speed) {
        std::shared_ptr<RoleData> record = DataCachePoolMgr::GetCacheRoleData();
        record->ID = id;
        record->SetType(static_cast<int32_t>(RoleType::Entity));
        record->SkinId = 404;  // no model row: the capsule stand-in
        record->MoveSpeed = speed;
        EntityMgr::Roles().AddData(id, record);
        EntityMgr::create(record, nullptr);
        Role* role = EntityMgr::Roles().GetRole<Role>(id);
        if (role) role->Kick(at);
        ids.push_back(id);
        return role;
    }
    fs::path dir;
    std::unique_ptr<engine::Engine> e;
    std::vector<int64_t> ids;
    bool ok = false;
};

// A random point on the demo map's walkable field (outside the wall across its middle).
Vector3 RandomPoint(std::mt19937& rng) {
    std::uniform_real_distribution<float> d(1, 31);
    for (;;) {
        const Vector3 p(d(rng), 0, d(rng));
        if (!(p.x > 6 && p.x < 26 && p.z > 14 && p.z < 18)) return p;
    }
}

void PathRequests200(benchmark::State& state) {
    World world;
    if (!world.ok) return state.SkipWithError("the demo map did not install");
    std::mt19937 rng(11);
    std::vector<Role*> roles;
    std::vector<bool> asked(200, false);
    for (int i = 0; i < 200; ++i) roles.push_back(world.Spawn(1000 + i, RandomPoint(rng), 6));
    int64_t answers = 0, searched = 0, frames = 0;
    double mainSeconds = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < roles.size(); ++i) {
            Role* role = roles[i];
            RequestPathWidget* widget = role ? role->GetComponent<RequestPathWidget>() : nullptr;
            const bool waiting = widget && widget->HasActiveRequest();
            if (asked[i] && !waiting) {
                ++answers;
                asked[i] = false;
            }
            if (!waiting && role && role->FSM()->CurrentStateFlag == "Idle") {
                role->NavigateTo(RandomPoint(rng), false);
                widget = role->GetComponent<RequestPathWidget>();
                asked[i] = true;
                if (widget && widget->HasActiveRequest()) ++searched;
            }
        }
        world.e->RunFrames(1);
        mainSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.counters["answers_per_s"] = static_cast<double>(answers) / real;
    state.counters["searched"] = static_cast<double>(searched);
    state.counters["us_per_frame"] = mainSeconds * 1e6 / static_cast<double>(frames);
}
BENCHMARK(PathRequests200)->Unit(benchmark::kMicrosecond)->Iterations(600);

void ServerMoves1000(benchmark::State& state) {
    World world;
    if (!world.ok) return state.SkipWithError("the demo map did not install");
    std::mt19937 rng(5);
    std::vector<Role*> roles;
    for (int i = 0; i < 1000; ++i) roles.push_back(world.Spawn(5000 + i, RandomPoint(rng), 4));
    int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (Role* role : roles) {
            if (!role) continue;
            const Vector3 p = role->Position();
            const float angle = static_cast<float>((role->GetID() * 37 + frame / 30) % 360) * 0.0174533f;
            const Vector3 ahead(p.x + std::cos(angle) * 0.5f, p.y, p.z + std::sin(angle) * 0.5f);
            MoveHelper::DoMove(role->GetID(), p, ahead);
        }
        world.e->RunFrames(1);
    }
}
BENCHMARK(ServerMoves1000)->Unit(benchmark::kMillisecond)->Iterations(60);

void SyncPoints1000(benchmark::State& state) {
    World world;
    if (!world.ok) return state.SkipWithError("the demo map did not install");
    std::mt19937 rng(3);
    std::vector<Role*> roles;
    for (int i = 0; i < 1000; ++i) roles.push_back(world.Spawn(9000 + i, RandomPoint(rng), 4));
    for (auto _ : state) {
        for (Role* role : roles)
            if (role) SyncHelper::SyncPosition(role->GetID(), role->Position(), RandomPoint(rng));
        world.e->RunFrames(1);
    }
}
BENCHMARK(SyncPoints1000)->Unit(benchmark::kMillisecond)->Iterations(90);

}  // namespace

BENCHMARK_MAIN();
