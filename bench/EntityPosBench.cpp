// What the scripts pay to poll role positions every frame, and what one server position
// packet costs.
//
// GetEntityPos10k: one frame's polling from Lua: 10,000 EntityExtend.GetEntityPos calls over
// 1,000 registered roles (the "either" lookup, the vector handed back, its x, y and z read).
// ConstThree10k: the same loop calling a bound function that returns three constant numbers.
// The aim: GetEntityPos10k within 2x of ConstThree10k.
//
// DoMovePacket: one server move packet per iteration through EntityExtend::DoMove, in turn to
// 64 registered roles (32 monsters, 32 players; records without a model row, so each stands
// on its capsule model with a mover and its state machine), each sent from where the role
// stands to one of two points 2 units either side of its home. UpdatePosPacket: one server
// position per iteration through EntityExtend::UpdatePos, in turn to 64 monsters, each 0.5
// ahead along the monster's forward and 2 away, left and right in turn, so the rule lets
// every one through and the monster runs to it. After each round of 64 packets one engine
// frame runs (its time and allocations left out), so the movers act on the packets as in a
// game; every packet must take effect (the role's mover heads for its point), else the run
// fails. Counter: heap allocations per packet once warm (operator new counted in this
// binary); the aim is 0 for both.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "CountingNew.h"
#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "core/scene/LayerHelper.h"
#include "core/timers/TimerMgr.h"
#include "entities/EntityRole.h"
#include "entities/Role.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/data/RoleData.h"
#include "entities/move/IMove.h"
#include "entities/registry/EntityMgr.h"
#include "luaapi/EntityExtend.h"
#include "luaapi/LuaByteArray.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/Facade.h"
#include "platform/lua/LuaState.h"
#include "platform/tween/TweenManager.h"
#include "resources/ResourceTypes.h"

namespace fs = std::filesystem;
using engine::Vector3;

namespace {

constexpr int kRoles = 1000;
constexpr int64_t kFirstId = 100000;

// A headless engine at 30 frames a second on a temporary folder of its own, removed after.
struct BenchEngine {
    explicit BenchEngine(const std::string& name) {
        dir = fs::temp_directory_path() / (name + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "package");
        engine::EngineOptions options;
        options.packageDir = (dir / "package").string();
        options.dataDir = (dir / "data").string();
        options.platform = engine::RuntimePlatform::LinuxPlayer;
        options.clock.frameStep = 1.0 / 30.0;
        options.printLog = false;
        e = std::make_unique<engine::Engine>(options);
    }
    ~BenchEngine() {
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::unique_ptr<engine::Engine> e;
};

struct World {
    World() : engine("nox-entitypos-bench") {
        LayerHelper::InitPhysicsManager();
        for (int i = 0; i < kRoles; ++i) {
            const int64_t id = kFirstId + i;
            auto* object = engine::GameObject::Create(std::to_string(id));
            object->transform()->SetPosition({static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
            EntityMgr::Roles().AddRoleObject(id, object->AddComponent<EntityRole>());
        }
        lua = std::make_unique<LuaBind::LuaState>();
        LuaByteArray::Bind(lua->L());
        EntityExtend::Bind(lua->L());
        LuaBind::Facade(lua->L(), "BenchConst").Raw("Three", [](lua_State* L) {
            lua_pushnumber(L, 1.5);
            lua_pushnumber(L, 0);
            lua_pushnumber(L, 2.5);
            return 3;
        });
        lua->DoString(R"(
            local first, n = )" + std::to_string(kFirstId) + ", " + std::to_string(kRoles) + R"(
            function pollPositions()
                local sum = 0
                for i = 0, 9999 do
                    local p = EntityExtend.GetEntityPos(first + i % n)
                    sum = sum + p.x + p.y + p.z
                end
                return sum
            end
            function pollConstants()
                local sum = 0
                for i = 0, 9999 do
                    local x, y, z = BenchConst.Three(first + i % n)
                    sum = sum + x + y + z
                end
                return sum
            end)");
    }
    ~World() {
        lua.reset();
        RolesPool& roles = EntityMgr::Roles();
        roles.RemoveAll();
    }
    void Call(const char* name) {
        lua_getglobal(lua->L(), name);
        lua_call(lua->L(), 0, 1);
        benchmark::DoNotOptimize(lua_tonumber(lua->L(), -1));
        lua_pop(lua->L(), 1);
    }
    BenchEngine engine;
    std::unique_ptr<LuaBind::LuaState> lua;
};

void BM_GetEntityPos10k(benchmark::State& state) {
    World w;
    for (auto _ : state) w.Call("pollPositions");
}
BENCHMARK(BM_GetEntityPos10k)->Unit(benchmark::kMillisecond);

void BM_ConstThree10k(benchmark::State& state) {
    World w;
    for (auto _ : state) w.Call("pollConstants");
}
BENCHMARK(BM_ConstThree10k)->Unit(benchmark::kMillisecond);

// ---- server position packets ----

constexpr int kMovers = 64;

// Roles made as the entity manager makes them from their records (no model row: the capsule
// stand-in), a few units apart, facing +z.
struct MoverWorld {
    // Role i is a monster where monster(i), else a player.
    template <class IsMonster>
    explicit MoverWorld(IsMonster monster) : engine("nox-entitymove-bench") {
        VelaUtils::RegisterSystemTypes(VelaUtils::TypeRegistry::Instance());
        VelaFile::RegisterResourceTypes(VelaUtils::TypeRegistry::Instance());
        engine::RegisterBuiltinComponents();
        LayerHelper::InitPhysicsManager();
        VelaTimer::TimerMgr::Initilize();
        for (int i = 0; i < kMovers; ++i) {
            std::shared_ptr<RoleData> record = DataCachePoolMgr::GetCacheRoleData();
            record->ID = kFirstId + i;
            record->SetType(static_cast<int32_t>(monster(i) ? RoleType::Monster : RoleType::Player));
            record->SkinId = 404;
            record->MoveSpeed = 1;
            EntityMgr::Roles().AddData(record->ID, record);
            EntityMgr::create(record, nullptr);
        }
        engine.e->RunFrames(2);
        for (int i = 0; i < kMovers; ++i) {
            Role* role = EntityMgr::Roles().GetRole<Role>(kFirstId + i);
            if (!role) continue;
            const Vector3 home{static_cast<float>(i % 8) * 10, 0, static_cast<float>(i / 8) * 10};
            role->Kick(home);
            role->LookAt(Vector3{0, 0, 1});
            roles.push_back(role);
            homes.push_back(home);
        }
        engine.e->RunFrames(2);
    }
    ~MoverWorld() {
        tween::TweenManager::Instance()->KillAll();
        RolesPool& r = EntityMgr::Roles();
        r.RemoveAllExceptMe();
        r.RemoveAll();
        EntityMgr::Release();
        VelaTimer::TimerMgr::Release();
        DataCachePoolMgr::Release();
    }
    bool Ready() const {
        if (roles.size() != kMovers) return false;
        for (Role* r : roles)
            if (!r->Initilized() || !r->TheMove() || !r->FSM()) return false;
        return true;
    }
    BenchEngine engine;
    std::vector<Role*> roles;
    std::vector<Vector3> homes;
};

// Sends packets in rounds of one per role, with an engine frame after each round; the frame
// and the check after it (every mover heading for its role's last point) run with the timer
// paused and their allocations left out. send(i, round) pushes role i's packet and returns
// the point its mover must then head for.
template <class Send>
void RunPackets(benchmark::State& state, MoverWorld& world, Send send) {
    if (!world.Ready()) return state.SkipWithError("the roles have no mover or state machine");
    std::vector<Vector3> sent(kMovers);
    uint64_t round = 0;
    const auto frame = [&]() {
        world.engine.e->RunFrames(1);
        for (int i = 0; i < kMovers; ++i)
            if (world.roles[i]->TheMove()->Goal() != sent[i]) return false;
        return true;
    };
    for (; round < 30; ++round) {  // warm: pools, movers and state machines at their steady size
        for (int i = 0; i < kMovers; ++i) sent[i] = send(i, round);
        if (!frame()) return state.SkipWithError("a packet did not move its role");
    }
    int64_t counted = 0;
    int64_t mark = noxbench::gAllocations.load();
    int next = 0;
    for (auto _ : state) {
        sent[next] = send(next, round);
        if (++next < kMovers) continue;
        counted += noxbench::gAllocations.load() - mark;
        state.PauseTiming();
        next = 0;
        ++round;
        const bool moved = frame();
        mark = noxbench::gAllocations.load();
        state.ResumeTiming();
        if (!moved) return state.SkipWithError("a packet did not move its role");
    }
    counted += noxbench::gAllocations.load() - mark;
    state.counters["allocs_per_packet"] = static_cast<double>(counted) / static_cast<double>(state.iterations());
}

void BM_DoMovePacket(benchmark::State& state) {
    MoverWorld world([](int i) { return i % 2 == 0; });
    RunPackets(state, world, [&](int i, uint64_t round) {
        Role* role = world.roles[i];
        const Vector3 cur = role->Position();
        Vector3 target = world.homes[i] + Vector3((round + i) % 2 ? 2.0f : -2.0f, 0, 0);
        EntityExtend::DoMove(kFirstId + i, cur.x, cur.y, cur.z, target.x, target.y, target.z, 0);
        target.y = cur.y;  // the move keeps the role's height
        return target;
    });
}
BENCHMARK(BM_DoMovePacket)->Unit(benchmark::kNanosecond);

void BM_UpdatePosPacket(benchmark::State& state) {
    MoverWorld world([](int) { return true; });
    const float side = std::sqrt(4.0f - 0.25f);
    RunPackets(state, world, [&](int i, uint64_t round) {
        Role* role = world.roles[i];
        const Vector3 f = role->Forward();
        const Vector3 right{f.z, 0, -f.x};
        const float s = (round + i) % 2 ? side : -side;
        const Vector3 target = role->Position() + f * 0.5f + right * s;
        EntityExtend::UpdatePos(kFirstId + i, target.x, target.y, target.z);
        return target;
    });
}
BENCHMARK(BM_UpdatePosPacket)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"BM_GetEntityPos10k", "BM_ConstThree10k"}});
}
