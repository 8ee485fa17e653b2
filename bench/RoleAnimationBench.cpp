// 1,000 roles, each a model with an animator (a role controller: idle and run blended on
// "speed", an attack on "action", the dead trigger from any state; the run clip raises
// "resetEvent" twice a loop), its animator driver, a clip-event receiver and a state machine of
// two states whose Execute plays idle or running through the driver.
//
// Frame1000Roles/3: one frame of the whole engine loop per iteration (the animators evaluate and
// send their clip events, the drivers damp "speed"); every 15th frame every role asks its
// machine for the other state (no argument pack). /2, /1 and /0 leave out the state changes,
// the clip events or both, to show what each costs. The time per iteration is the time per
// frame (the aim is under 2 ms); counters: heap allocations per frame once warm (operator new
// counted in this binary) and clip events delivered per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "CountingNew.h"
#include "entities/states/BaseState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/RoleActionFrameEvent.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/animation/AnimatorWidget.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRoles = 1000;

constexpr const char* kController = R"({
  "parameters": [{"name": "speed", "type": "Float"}, {"name": "action", "type": "Float"},
                 {"name": "dead", "type": "Trigger"}],
  "defaultState": "idle",
  "states": [{"name": "idle", "length": 1.0, "loop": true},
             {"name": "run", "length": 0.6, "loop": true,
              "events": [{"time": 0.15, "function": "resetEvent"}, {"time": 0.45, "function": "resetEvent"}]},
             {"name": "attack", "length": 0.9},
             {"name": "dead", "length": 1.2}],
  "transitions": [{"to": "dead", "conditions": [{"parameter": "dead", "mode": "If"}]},
                  {"from": "idle", "to": "run", "duration": 0.1, "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.5}]},
                  {"from": "run", "to": "idle", "duration": 0.1, "conditions": [{"parameter": "speed", "mode": "Less", "threshold": 0.5}]},
                  {"from": "idle", "to": "attack", "conditions": [{"parameter": "action", "mode": "Equals", "threshold": 1}]},
                  {"from": "attack", "to": "idle", "exitTime": 1, "duration": 0.2}]
})";

// Idle or run: plays its motion through the role's driver.
class MotionState : public BaseState {
public:
    MotionState(const std::string& name, FSMWidget& fsm, bool run) : BaseState(name), fsm_(fsm), run_(run) {}
    void Execute(const std::shared_ptr<FSMArgs>&) override {
        if (AnimatorWidget* w = fsm_.AnimationWidget()) run_ ? w->PlayRunning() : w->PlayIdle();
    }
    void EnterIdle(const engine::AnimationEvent&) override { ++events; }
    void EndSkill(const engine::AnimationEvent&) override {}
    void EnterAttack(const engine::AnimationEvent&) override {}
    void EnterAttackBack(const engine::AnimationEvent&) override {}
    void EnterUp(const engine::AnimationEvent&) override {}
    void OnMoveInit() override {}
    void OnJumpInit() override {}
    void OnJumpReached() override {}
    void OnMoveReached(bool) override {}
    void OnMoveUpdate() override {}
    void OnBreakMove() override {}
    void Complete() override {}
    void Pause() override {}
    void Resume() override {}
    static inline uint64_t events = 0;

private:
    FSMWidget& fsm_;
    bool run_;
};

struct World {
    // changes: the machines switch state every 15th frame; events: the run clip raises its events.
    World(bool changes, bool events) : changes_(changes) {
        dir = fs::temp_directory_path() / ("nox-anim-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "package");
        engine::EngineOptions options;
        options.packageDir = (dir / "package").string();
        options.dataDir = (dir / "data").string();
        options.platform = engine::RuntimePlatform::LinuxPlayer;
        options.clock.frameStep = 1.0 / 30.0;
        options.printLog = false;
        e = std::make_unique<engine::Engine>(options);
        std::string error;
        auto description = engine::json::Parse(kController);
        if (!events) (*description)["states"][1].erase("events");
        controller = engine::AnimatorController::FromDescription("role", *description, error);
        for (int i = 0; i < kRoles; ++i) {
            engine::GameObject* role = engine::GameObject::Create("role");
            engine::GameObject* model = engine::GameObject::Create("model");
            model->transform()->SetParent(role->transform());
            model->AddComponent<engine::Animator>()->SetController(controller);
            model->AddComponent<AnimatorWidget>();
            auto* fsm = role->AddComponent<FSMWidget>();
            fsm->SetOwnerID(1000 + i);
            fsm->AddState(std::make_shared<MotionState>(StateFlagsString::Idle(), *fsm, false));
            fsm->AddState(std::make_shared<MotionState>(StateFlagsString::Run(), *fsm, true));
            model->AddComponent<RoleActionFrameEvent>()->SetFSM(fsm);
            // Roles start at different points of the cycle.
            (void)fsm->ChangeState(i % 2 ? StateFlagsString::Run() : StateFlagsString::Idle());
            machines.push_back(fsm);
        }
    }
    ~World() {
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Frame() {
        if (++frame % 15 == 0 && changes_)
            for (FSMWidget* fsm : machines)
                (void)fsm->ChangeState(fsm->CurrentStateFlag == StateFlagsString::Run() ? StateFlagsString::Idle()
                                                                                        : StateFlagsString::Run());
        e->RunFrames(1);
    }
    fs::path dir;
    std::unique_ptr<engine::Engine> e;
    std::shared_ptr<engine::AnimatorController> controller;
    std::vector<FSMWidget*> machines;
    uint64_t frame = 0;
    bool changes_ = true;
};

void Frame1000Roles(benchmark::State& state) {
    World world(state.range(0) & 1, state.range(0) & 2);
    for (int i = 0; i < 60; ++i) world.Frame();  // warm: every container at its size
    const uint64_t before = noxbench::gAllocations.load();
    const uint64_t eventsBefore = MotionState::events;
    for (auto _ : state) world.Frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(noxbench::gAllocations.load() - before) / frames;
    state.counters["clip_events_per_frame"] = static_cast<double>(MotionState::events - eventsBefore) / frames;
}
// Arg: 3 = state changes and clip events (the whole load); 2 = clip events only; 1 = state
// changes only; 0 = neither (the animators and drivers stepping alone).
BENCHMARK(Frame1000Roles)->Arg(3)->Arg(2)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
