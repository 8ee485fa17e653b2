// The creation queue, the role registry and the record pools.
//
// QueuedCreations1000: 1,000 records registered and queued through the real queue (the task on
// the asset task host), frames run until every one is an entity (one a frame), then all 1,000
// removed (entity disposed, record back to its pool) and one frame for the deferred destroys.
// The records have no model row, so each entity's capsule stand-in is made inside its frame and
// the measured time is the queue's and the entity's own. Counters: frames per round (1,000
// expected) and main-thread microseconds per frame (the frame loop included).
//
// GetRole1M: 1,000,000 lookups by id (the registry's map of weak entity handles) over 1,000
// registered entities; MapLookup1M does the same lookups in a plain std::map of raw pointers, so
// the ratio is the cost of the handles' liveness check.
//
// RecycleFullPool: a record given back to a full RoleData pool (200 idle records): reset, then
// not kept. RecycleFullPoolLinear gives it back through a pool whose duplicate test searches the
// idle stack, as a stack-only pool must; the ratio shows what the in-pool mark saves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "BenchRatio.h"
#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "entities/EntityRole.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/ResourceTypes.h"
#include "resources/bundles/AssetThread.h"
#include "resources/tables/ConfMgr.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRoles = 1000;
constexpr int kLookups = 1000000;

struct World {
    World() {
        dir = fs::temp_directory_path() / ("nox-entity-bench-" + std::to_string(std::random_device{}()));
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
    }
    ~World() {
        RolesPool& roles = EntityMgr::Roles();
        roles.PlayerID = 0;
        roles.RemoveAllExceptMe();
        EntityMgr::Release();
        DataCachePoolMgr::Release();
        VelaBundle::AssetThread::Release();
        ConfMgr::Release();
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::unique_ptr<engine::Engine> e;
};

std::shared_ptr<RoleData> Register(int64_t id) {
    std::shared_ptr<RoleData> record = DataCachePoolMgr::GetCacheRoleData();
    record->ID = id;
    record->SetType(static_cast<int32_t>(RoleType::Entity));
    record->SkinId = 404;  // no model row: the capsule stand-in
    EntityMgr::Roles().AddData(id, record);
    return record;
}

void QueuedCreations1000(benchmark::State& state) {
    World world;
    EntityMgr::initilize();
    int64_t next = 1;
    double framesTotal = 0, frameSeconds = 0;
    for (auto _ : state) {
        int created = 0;
        std::vector<int64_t> ids;
        for (int i = 0; i < kRoles; ++i) {
            ids.push_back(next);
            EntityMgr::addRoleFactory(Register(next++), [&created](int64_t) { ++created; });
        }
        int frames = 0;
        const auto start = std::chrono::steady_clock::now();
        while (created < kRoles && frames < 3 * kRoles) {
            world.e->RunFrames(1);
            ++frames;
        }
        for (int64_t id : ids) EntityMgr::Roles().RemoveData(id);
        world.e->RunFrames(1);
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        framesTotal += frames + 1;
        if (created != kRoles) return state.SkipWithError("not every role was created");
        benchmark::DoNotOptimize(created);
    }
    state.counters["frames"] = framesTotal / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = frameSeconds * 1e6 / framesTotal;
}
BENCHMARK(QueuedCreations1000)->Unit(benchmark::kMillisecond)->Iterations(3);

struct Lookups {
    explicit Lookups(World&) {
        for (int i = 0; i < kRoles; ++i) {
            const int64_t id = 1000000 + i;
            Register(id);
            auto* role = engine::GameObject::Create(std::to_string(id))->AddComponent<EntityRole>();
            EntityMgr::Roles().AddRoleObject(id, role);
            plain[id] = role;
        }
        std::mt19937_64 rng(7);
        for (int i = 0; i < 4096; ++i) keys.push_back(1000000 + static_cast<int64_t>(rng() % kRoles));
    }
    std::map<int64_t, Actor*> plain;
    std::vector<int64_t> keys;
};

void GetRole1M(benchmark::State& state) {
    World world;
    Lookups data(world);
    const RolesPool& roles = EntityMgr::Roles();
    for (auto _ : state) {
        size_t found = 0;
        for (int i = 0; i < kLookups; ++i) found += roles.GetRole(data.keys[i & 4095]) != nullptr;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(GetRole1M)->Unit(benchmark::kMillisecond);

void MapLookup1M(benchmark::State& state) {
    World world;
    Lookups data(world);
    for (auto _ : state) {
        size_t found = 0;
        for (int i = 0; i < kLookups; ++i) {
            auto at = data.plain.find(data.keys[i & 4095]);
            found += at != data.plain.end() && at->second;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(MapLookup1M)->Unit(benchmark::kMillisecond);

void RecycleFullPool(benchmark::State& state) {
    DataCachePoolMgr::Release();
    std::vector<std::shared_ptr<RoleData>> idle;
    for (int i = 0; i < 200; ++i) idle.push_back(std::make_shared<RoleData>());
    for (auto& r : idle) DataCachePoolMgr::RecycleRoleData(r);
    auto extra = std::make_shared<RoleData>();
    for (auto _ : state) {
        extra->ID = 5;
        DataCachePoolMgr::RecycleRoleData(extra);
        benchmark::DoNotOptimize(extra->ID);
    }
    if (DataCachePoolMgr::Pools().roleData.Count() != 200) state.SkipWithError("the pool is not full");
    DataCachePoolMgr::Release();
}
BENCHMARK(RecycleFullPool)->Unit(benchmark::kNanosecond);

// A stack pool whose duplicate test searches the stack.
void RecycleFullPoolLinear(benchmark::State& state) {
    std::vector<std::shared_ptr<RoleData>> stack;
    for (int i = 0; i < 200; ++i) stack.push_back(std::make_shared<RoleData>());
    auto extra = std::make_shared<RoleData>();
    for (auto _ : state) {
        extra->ID = 5;
        if (std::find(stack.begin(), stack.end(), extra) == stack.end()) {
            extra->Dispose();
            if (stack.size() < 200) stack.push_back(extra);
        }
        benchmark::DoNotOptimize(extra->ID);
    }
}
BENCHMARK(RecycleFullPoolLinear)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv,
                                   {{"GetRole1M", "MapLookup1M"}, {"RecycleFullPool", "RecycleFullPoolLinear"}});
}
