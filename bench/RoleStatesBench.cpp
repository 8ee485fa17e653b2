// The role state machines under load.
//
// RoleStates1000Cycle: 1,000 roles (registered records without a model row, so each stands on
// its capsule model with an animator; a mover, a character controller and a state machine with
// Idle, Run, SkillAttack, BeAttack, Dead (the follower's, with its 2 s delay), Revive and
// Destroy) each take one request per frame, in turn Idle, Run (to a point 3 units away),
// SkillAttack (a pooled attack record), BeAttack (a pooled, forced hit record), Dead and Revive,
// so every frame changes 1,000 states and runs their entry and exit work, the movers and the
// timers. Roles1000Idle runs the same world's frames without requests; the ratio is what the
// state changes add to a frame. One iteration is one frame of the whole engine loop; the aim
// is under 5 ms per frame. Counters: heap allocations per frame once warm (operator new
// counted in this binary) and refused requests per frame (0 expected).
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
#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "core/scene/LayerHelper.h"
#include "core/timers/TimerMgr.h"
#include "entities/EntityRole.h"
#include "entities/data/AttackData.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/data/RoleConstants.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/DeadState.h"
#include "entities/states/DestroyState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/ReviveState.h"
#include "entities/states/RunState.h"
#include "entities/states/SkillAttackState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "resources/ResourceTypes.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRoles = 1000;

// A role with the cycle's states.
class CycleRole : public EntityRole {
protected:
    void createFSMState() override {
        FSMWidget* fsm = FSM();
        if (!fsm) return;
        fsm->AddState(std::make_shared<IdleState>());
        fsm->AddState(std::make_shared<RunState>());
        fsm->AddState(std::make_shared<SkillAttackState>());
        fsm->AddState(std::make_shared<BeAttackState>());
        fsm->AddState(std::make_shared<DestroyDeadState>());
        fsm->AddState(std::make_shared<ReviveState>());
        fsm->AddState(std::make_shared<DestroyState>());
    }
};

struct World {
    World() {
        dir = fs::temp_directory_path() / ("nox-states-bench-" + std::to_string(std::random_device{}()));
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
        LayerHelper::InitPhysicsManager();
        VelaTimer::TimerMgr::Initilize();
        for (int i = 0; i < kRoles; ++i) {
            const int64_t id = i + 1;
            std::shared_ptr<RoleData> record = DataCachePoolMgr::GetCacheRoleData();
            record->ID = id;
            record->SetType(static_cast<int32_t>(RoleType::Entity));
            record->SkinId = 404;  // no model row: the capsule stand-in
            record->MoveSpeed = 5;
            EntityMgr::Roles().AddData(id, record);
            auto* object = engine::GameObject::Create(std::to_string(id));
            object->transform()->SetPosition({static_cast<float>(i % 40) * 3, 0, static_cast<float>(i / 40) * 3});
            auto* role = object->AddComponent<CycleRole>();
            EntityMgr::Roles().AddRoleObject(id, role);
            role->SetData(id, nullptr);
            roles.push_back(role);
        }
        e->RunFrames(2);
    }
    ~World() {
        tween::TweenManager::Instance()->KillAll();
        RolesPool& r = EntityMgr::Roles();
        r.RemoveAllExceptMe();
        r.RemoveAll();
        VelaTimer::TimerMgr::Release();
        DataCachePoolMgr::Release();
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    bool Ready() const {
        for (CycleRole* r : roles)
            if (!r->FSM() || r->FSM()->StateCount() != 7) return false;
        return true;
    }
    // Every role takes the next request of its cycle; the number refused.
    int Step() {
        int refused = 0;
        for (size_t i = 0; i < roles.size(); ++i) {
            CycleRole* role = roles[i];
            const int phase = static_cast<int>((frame + i) % 6);
            FSMChangeStatu status = FSMChangeStatu::Success;
            switch (phase) {
                case 0: status = role->TransFSM(StateFlags::Idle); break;
                case 1: {
                    const engine::Vector3 at = role->Position();
                    status = role->TransFSM(StateFlags::Run, FSMArgs::create({at + engine::Vector3(3, 0, 0), 5.0f, true}));
                    break;
                }
                case 2: {
                    std::shared_ptr<AttackData> attack = DataCachePoolMgr::GetCacheAttackData();
                    attack->Launther = role->ID();
                    attack->skillGUID = static_cast<int64_t>(frame);
                    attack->isNormal = true;
                    status = role->Attack(std::move(attack));
                    break;
                }
                case 3: {
                    std::shared_ptr<BeAttackData> hit = DataCachePoolMgr::GetCacheBeAttackData();
                    hit->Launther = roles[(i + 1) % roles.size()]->ID();
                    hit->hitstyle = static_cast<int32_t>(HitStyle::Normal);
                    hit->forceHit = ForceHitType::YES;
                    role->BeAttack(std::move(hit));
                    status = role->FSM()->CurrentStateFlag == "BeAttack" ? FSMChangeStatu::Success : FSMChangeStatu::Fail;
                    break;
                }
                case 4: status = role->TransFSM(StateFlags::Dead); break;
                default: status = role->TransFSM(StateFlags::Revive); break;
            }
            refused += status != FSMChangeStatu::Success;
        }
        ++frame;
        return refused;
    }
    fs::path dir;
    std::unique_ptr<engine::Engine> e;
    std::vector<CycleRole*> roles;
    uint64_t frame = 0;
};

void RoleStates1000Cycle(benchmark::State& state) {
    World world;
    if (!world.Ready()) return state.SkipWithError("the roles have no state machines");
    for (int i = 0; i < 60; ++i) {  // warm: pools, timers and movers at their steady size
        world.Step();
        world.e->RunFrames(1);
    }
    const uint64_t before = noxbench::gAllocations.load();
    double refused = 0;
    for (auto _ : state) {
        refused += world.Step();
        world.e->RunFrames(1);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(noxbench::gAllocations.load() - before) / frames;
    state.counters["refused_per_frame"] = refused / frames;
}
BENCHMARK(RoleStates1000Cycle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void Roles1000Idle(benchmark::State& state) {
    World world;
    if (!world.Ready()) return state.SkipWithError("the roles have no state machines");
    world.e->RunFrames(60);
    const uint64_t before = noxbench::gAllocations.load();
    for (auto _ : state) world.e->RunFrames(1);
    state.counters["allocs_per_frame"] =
        static_cast<double>(noxbench::gAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(Roles1000Idle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"RoleStates1000Cycle", "Roles1000Idle"}});
}
