// Pools against plain copies, measured in the same run.
//
// PooledCycle: 10,000 spawn and give-back cycles of one model through the facade
// (PoolMgr::Create answered at once from the pool, then PoolMgr::Destroy). PlainCycle: the same
// prefab (a root with an animator, four renderer children and a particle system) copied with
// engine::Instantiate and removed with Object::Destroy, 10,000 times. Both run a frame every
// 100 cycles, so the plain copies' destroys really happen inside the measured time. The first
// ratio printed is the cost of a pooled cycle against a plain one (aim: at most 0.2).
//
// LimitRule500: the registry holds 500 idle UseTime model pools with a model limit of 500 and a
// delete count of 1, so each pool added runs the limit rule over 500 candidates (sorted by idle
// time) and destroys the longest idle one. AddAndDestroy500 does the same work by hand (the
// add with no limit, then a DestroyPool of the oldest), so the second ratio is the rule's
// overhead over the bookkeeping it replaces.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchRatio.h"
#include "core/config/AppSetting.h"
#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "core/io/ByteArray.h"
#include "core/timers/TimerMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/assets/AssetBundleBuilder.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/ResourceTypes.h"
#include "resources/bundles/AssetCache.h"
#include "resources/bundles/AssetThread.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/maps/MapComponents.h"
#include "resources/pools/ModelPool.h"
#include "resources/pools/PoolCacheMgr.h"
#include "resources/pools/PoolComponents.h"
#include "resources/pools/PoolMgr.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/PoolCacheConfig.h"

namespace fs = std::filesystem;
using VelaBundle::PoolCacheMgr;
using VelaBundle::PoolMgr;
using VelaBundle::PoolType;
using VelaBundle::PoolUseType;

namespace {

constexpr int kCycles = 10000;
constexpr int kFrameEvery = 100;
constexpr int kPools = 500;
constexpr const char* kModel = "bench/model";

const nlohmann::json& ModelDescription() {
    static const nlohmann::json d = [] {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < 4; ++i)
            children.push_back({{"name", "part" + std::to_string(i)}, {"components", {{{"type", "MeshRenderer"}}}}});
        children.push_back({{"name", "fx"}, {"components", {{{"type", "ParticleSystem"}}}}});
        return nlohmann::json{{"name", "model"}, {"components", {{{"type", "Animator"}, {"state", "Idle"}}}}, {"children", children}};
    }();
    return d;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string TableFile(const std::vector<std::pair<std::string, std::string>>& rows) {
    VelaUtils::ByteArray buf;
    buf.WriteInt(static_cast<int32_t>(rows.size()));
    for (const auto& [key, json] : rows) {
        buf.WriteUTF(key);
        buf.WriteUTF(json);
    }
    const std::vector<uint8_t> bytes = buf.Buffer();
    return std::string(bytes.begin(), bytes.end());
}

// An engine with the timer service, the settings, the limit table read, the pool service
// started on a bundle folder holding the model, and the model's pool made.
struct PoolWorld {
    explicit PoolWorld(bool withLimit) {
        engine::Debug::SetPrintEnabled(false);
        dir = fs::temp_directory_path() / ("nox-poolbench-" + std::to_string(::getpid()));
        fs::create_directories(dir / "package" / "Scenes");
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
        RegisterMapComponents();
        RegisterPoolComponents();
        WriteFile(fs::path(engine::Resources::Folder()) / "Cfg" / "CoreCfg.json",
                  R"({"absRootPath":"game","absScriptPath":"scripts","absLogPath":"log","absResourcePath":"res",)"
                  R"("absCfgPath":"config","absConfigPath":"tables","entryCfg":"app.json","platformCfg":"platform.json",)"
                  R"("appTag":"demo","mainfest":"res"})");
        AppSetting::initilize();
        VelaTimer::TimerMgr::Initilize();
        if (withLimit)
            WriteFile(ConfMgr::WholeFile(VelaUtils::TypeOf<PoolCacheConfig>()),
                      TableFile({{"1", R"({"ID":1,"limitCounts":500,"deleteCounts":1})"},
                                 {"999", R"({"ID":999,"limitCounts":100000,"deleteCounts":0})"}}));
        bool tables = false;
        ConfMgr::Instance()->Create([&] { tables = true; });
        for (int i = 0; i < 60 && !tables; ++i) e->RunFrames(1);

        const fs::path res = dir / "data" / "res";
        const std::string text = ModelDescription().dump();
        std::string error;
        engine::AssetBundleBuilder bundle(kModel);
        bundle.Add(std::string(kModel) + "/model.prefab", engine::AssetType::Prefab, std::vector<uint8_t>(text.begin(), text.end()), error);
        ok = bundle.WriteFile((res / kModel).string(), error);
        const std::string manifest =
            nlohmann::json{{"type", "ManifestAssets"}, {"data", {{"Infos", {{{"name", kModel}, {"Dependencies", nlohmann::json::array()}}}}}}}.dump();
        engine::AssetBundleBuilder builder("res.mainfest");
        builder.Add("manifestassets.asset", engine::AssetType::DataAsset, std::vector<uint8_t>(manifest.begin(), manifest.end()), error);
        ok = ok && builder.WriteFile((res / "res.mainfest").string(), error);
        bool started = false;
        PoolMgr::initilizeAsyc(res.string(), "res", [&](bool r) { started = r; });
        PoolMgr::OnLoadLevel();  // reads the limits
        bool made = false;
        PoolMgr::CreatePool(kModel, [&](const std::string&, bool r, engine::GameObject*) { made = r; }, false,
                            PoolType::Global, PoolUseType::Model);
        for (int i = 0; i < 60 && !made; ++i) e->RunFrames(1);
        ok = ok && started && made && tables;
        std::string description = ModelDescription().dump();
        prefab = engine::Prefab::FromDescription("model", *engine::json::Parse(description), error);
    }
    ~PoolWorld() {
        PoolMgr::Release();
        ConfMgr::Release();
        VelaBundle::AssetThread::Release();
        VelaTimer::TimerMgr::Release();
        AppSetting::Release();
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir;
    std::unique_ptr<engine::Engine> e;
    std::shared_ptr<engine::Prefab> prefab;
    bool ok = false;
};

void PooledCycle(benchmark::State& state) {
    PoolWorld world(false);
    if (!world.ok) return state.SkipWithError("the pool was not made");
    engine::GameObject* got = nullptr;
    const VelaBundle::PoolObjHandler handler([&got](const std::string&, bool, engine::GameObject* obj) { got = obj; });
    for (auto _ : state) {
        for (int i = 0; i < kCycles; ++i) {
            PoolMgr::Create(kModel, handler, false, PoolType::Global, PoolUseType::Model);
            PoolMgr::Destroy(got);
            if (i % kFrameEvery == 0) world.e->RunFrames(1);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}
BENCHMARK(PooledCycle)->Unit(benchmark::kMillisecond);

void PlainCycle(benchmark::State& state) {
    PoolWorld world(false);
    if (!world.ok || !world.prefab) return state.SkipWithError("no prefab");
    for (auto _ : state) {
        for (int i = 0; i < kCycles; ++i) {
            engine::GameObject* copy = engine::Instantiate(*world.prefab);
            engine::Object::Destroy(copy);
            if (i % kFrameEvery == 0) world.e->RunFrames(1);
        }
        world.e->RunFrames(1);
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}
BENCHMARK(PlainCycle)->Unit(benchmark::kMillisecond);

// 500 idle UseTime model pools, each made from the same model (one asset per path).
struct PoolFill {
    explicit PoolFill(PoolWorld& world) : world(world) {
        for (int i = 0; i < kPools; ++i) Add();
        world.e->clock().AdvanceSimulated(10);
    }
    std::unique_ptr<VelaBundle::ModelPool> Make() {
        auto asset = std::make_shared<VelaBundle::VelaAsset>("bench/p" + std::to_string(next++), world.prefab);
        auto pool = std::make_unique<VelaBundle::ModelPool>();
        // A long live time: the minute check must not take the pools while the clock runs on.
        pool->SetPoolInfo(asset, PoolCacheMgr::PoolRoot(), PoolType::UseTime, PoolUseType::Model, 100000, 0);
        return pool;
    }
    void Add() {
        order.push_back("bench/p" + std::to_string(next));
        PoolCacheMgr::AddPool(Make());
    }
    PoolWorld& world;
    std::deque<std::string> order;  // oldest first
    int next = 0;
};

void LimitRule500(benchmark::State& state) {
    PoolWorld world(true);
    if (!world.ok || PoolCacheMgr::Instance()->LimitCount(PoolUseType::Model) != kPools)
        return state.SkipWithError("the limit was not read");
    PoolFill fill(world);
    for (auto _ : state) {
        fill.Add();  // the 501st: the rule destroys the longest idle
        state.PauseTiming();
        fill.order.pop_front();
        world.e->clock().AdvanceSimulated(10);
        if (fill.next % 50 == 0) world.e->RunFrames(1);
        state.ResumeTiming();
    }
    // The 500 pools and the model's own Global pool.
    if (PoolCacheMgr::Instance()->PoolCount() != kPools + 1) state.SkipWithError("the rule did not keep the count");
}
BENCHMARK(LimitRule500)->Unit(benchmark::kMicrosecond);

void AddAndDestroy500(benchmark::State& state) {
    PoolWorld world(false);
    if (!world.ok) return state.SkipWithError("the pool was not made");
    PoolFill fill(world);
    for (auto _ : state) {
        fill.Add();
        PoolMgr::DestroyPool(fill.order.front());
        state.PauseTiming();
        fill.order.pop_front();
        world.e->clock().AdvanceSimulated(10);
        if (fill.next % 50 == 0) world.e->RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(AddAndDestroy500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"PooledCycle", "PlainCycle"}, {"LimitRule500", "AddAndDestroy500"}});
}
