// Bullets and pick-ups in flight: 1,000 homing bullets (BulletMoveWidget) and 1,000 pick-ups
// (PickUpMoveWidget) chase 20 registered roles that circle every frame, so every homing move
// re-aims each frame (a new tween from where it is). A mover that arrives is launched again at
// once from its start point, so 2,000 moves are in flight all the time. One iteration is one
// frame of the whole engine loop (mover updates, tween steps); the aim is under 2 ms per frame.
// Counter: arrivals per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "entities/Role.h"
#include "entities/move/BulletMoveWidget.h"
#include "entities/move/IMoveAgent.h"
#include "entities/move/PickUpMoveWidget.h"
#include "entities/move/RoleTracker.h"
#include "entities/registry/EntityMgr.h"
#include "entities/registry/RolesPool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTargets = 20;
constexpr int kEach = 1000;

// A target role: no record, so it is placed on a stand-in model at once.
class TargetRole : public Role {
public:
    std::shared_ptr<RoleData> Data() const override { return nullptr; }
};

// One flying object and what it chases; it launches itself again when it arrives.
class Flyer : public IMoveAgent {
public:
    Flyer(IMove* mover, engine::GameObject* object, engine::Vector3 start, int64_t target)
        : mover_(mover), object_(object), start_(start), tracker_(target) {}
    void Launch() {
        object_->transform()->SetPosition(start_);
        mover_->MoveTo(&tracker_, 6, true);
    }
    engine::GameObject* Prefab() const override { return object_; }
    engine::Vector3 Position() const override { return object_->transform()->position(); }
    void SetPosition(engine::Vector3 p) override { object_->transform()->SetPosition(p); }
    void OnMoveInit() override {}
    void OnJumpInit() override {}
    void OnJumpReached() override {}
    void OnBreakMove() override {}
    void OnMoveReached(bool) override {
        ++arrivals;
        relaunch = true;
    }
    void OnMoveUpdate() override {}
    void OnDodgeReached() override {}
    int64_t GetID() const override { return 0; }

    bool relaunch = false;
    static inline int64_t arrivals = 0;

private:
    IMove* mover_;
    engine::GameObject* object_;
    engine::Vector3 start_;
    RoleTracker tracker_;
};

struct World {
    World() {
        engine::Debug::SetPrintEnabled(false);
        dir = fs::temp_directory_path() / ("nox-bullet-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "package");
        engine::EngineOptions options;
        options.packageDir = (dir / "package").string();
        options.dataDir = (dir / "data").string();
        options.platform = engine::RuntimePlatform::LinuxPlayer;
        options.clock.frameStep = 1.0 / 30.0;
        options.printLog = false;
        e = std::make_unique<engine::Engine>(options);
        for (int i = 0; i < kTargets; ++i) {
            const int64_t id = 9000 + i;
            auto* role = engine::GameObject::Create(std::to_string(id))->AddComponent<TargetRole>();
            EntityMgr::Roles().AddRoleObject(id, role);
            role->SetData(id, nullptr);
            targets.push_back(role);
        }
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> spread(-40, 40);
        for (int i = 0; i < 2 * kEach; ++i) {
            auto* object = engine::GameObject::Create("flyer");
            IMove* mover = i < kEach ? static_cast<IMove*>(object->AddComponent<BulletMoveWidget>())
                                     : static_cast<IMove*>(object->AddComponent<PickUpMoveWidget>());
            auto flyer = std::make_unique<Flyer>(mover, object, engine::Vector3{spread(rng), 1, spread(rng)},
                                                 9000 + i % kTargets);
            mover->SetAgent(flyer.get());
            flyer->Launch();
            flyers.push_back(std::move(flyer));
        }
    }
    ~World() {
        flyers.clear();
        RolesPool& roles = EntityMgr::Roles();
        roles.RemoveAllExceptMe();
        roles.RemoveAll();
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Frame() {
        ++frame;
        for (int i = 0; i < kTargets; ++i) {
            const float a = 0.05f * static_cast<float>(frame) + static_cast<float>(i);
            targets[static_cast<size_t>(i)]->SetPosition({10 * std::cos(a), 0, 10 * std::sin(a)});
        }
        e->RunFrames(1);
        for (auto& f : flyers)
            if (f->relaunch) {
                f->relaunch = false;
                f->Launch();
            }
    }

    fs::path dir;
    std::unique_ptr<engine::Engine> e;
    std::vector<TargetRole*> targets;
    std::vector<std::unique_ptr<Flyer>> flyers;
    int64_t frame = 0;
};

void BulletsAndPickUps2000InFlight(benchmark::State& state) {
    World world;
    for (int i = 0; i < 30; ++i) world.Frame();  // warm
    const int64_t before = Flyer::arrivals;
    for (auto _ : state) world.Frame();
    state.counters["arrivals_per_frame"] =
        benchmark::Counter(static_cast<double>(Flyer::arrivals - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BulletsAndPickUps2000InFlight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
