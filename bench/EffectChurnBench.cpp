// Effect churn as in a fight, against plain copies of the same template, measured in one run.
//
// EffectCycle: 1,000 cycles of a skill effect on a 100-node template (a root with 99 nodes in
// three levels, mesh renderers and particle systems among them) from a warm pool: a record from
// the manager's pool, createSkillEffect for a caster and a target (the template's copy comes at
// once from its pool, is sized and placed in the target's local space), then Remove (sizing
// undone, the copy given back, the record recycled, the small own object destroyed).
// PlainCycle: the same template copied with engine::Instantiate and removed with
// Object::Destroy, 1,000 times. Both run a frame every 100 cycles, so the destroys really
// happen inside the measured time. The printed ratio is EffectCycle against PlainCycle (aim: at
// most 0.33). After warm-up no record and no template copy may be made: the effect run checks
// the record pool's idle count and the template pool's copy count before and after, and fails
// when either changed.
#include <benchmark/benchmark.h>

#include <unistd.h>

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
#include "platform/engine/scene/Transform.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/EffectTransform.h"
#include "presentation/effects/SimpleEffect.h"
#include "resources/ResourceTypes.h"
#include "resources/bundles/AssetThread.h"
#include "resources/maps/MapComponents.h"
#include "resources/pools/BasePool.h"
#include "resources/pools/PoolCacheMgr.h"
#include "resources/pools/PoolComponents.h"
#include "resources/pools/PoolMgr.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelConfig.h"

namespace fs = std::filesystem;
using VelaBundle::PoolMgr;

namespace {

constexpr int kCycles = 1000;
constexpr int kFrameEvery = 100;
constexpr const char* kPath = "bench/fx_churn";
constexpr const char* kId = "fx_churn";

// 1 root + 9 branches x (1 + 10 leaves) = 100 nodes.
const nlohmann::json& TemplateDescription() {
    static const nlohmann::json d = [] {
        nlohmann::json branches = nlohmann::json::array();
        for (int b = 0; b < 9; ++b) {
            nlohmann::json leaves = nlohmann::json::array();
            for (int l = 0; l < 10; ++l) {
                nlohmann::json leaf{{"name", "leaf" + std::to_string(l)}};
                if (l % 3 == 0) leaf["components"] = {{{"type", "MeshRenderer"}}};
                else if (l % 3 == 1) leaf["components"] = {{{"type", "ParticleSystem"}, {"startSize", 0.5}}};
                leaves.push_back(leaf);
            }
            branches.push_back({{"name", "branch" + std::to_string(b)}, {"children", leaves}});
        }
        return nlohmann::json{{"name", kId}, {"children", branches}};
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

// An engine with the timer service, the settings, the template's resource row, the pool
// service on a bundle folder holding the template, the effect manager, and two plain actors.
struct EffectWorld {
    EffectWorld() {
        engine::Debug::SetPrintEnabled(false);
        dir = fs::temp_directory_path() / ("nox-effectbench-" + std::to_string(::getpid()));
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
        WriteFile(ConfMgr::WholeFile(VelaUtils::TypeOf<ModelConfig>()),
                  TableFile({{kId, R"({"Id":"fx_churn","ResPath":"bench/fx_churn","PsNum":30})"}}));
        bool tables = false;
        ConfMgr::Instance()->Create([&] { tables = true; });
        for (int i = 0; i < 60 && !tables; ++i) e->RunFrames(1);

        const fs::path res = dir / "data" / "res";
        const std::string text = TemplateDescription().dump();
        std::string error;
        engine::AssetBundleBuilder bundle(kPath);
        bundle.Add(std::string(kPath) + "/" + kId + ".prefab", engine::AssetType::Prefab,
                   std::vector<uint8_t>(text.begin(), text.end()), error);
        ok = bundle.WriteFile((res / kPath).string(), error);
        const std::string manifest =
            nlohmann::json{{"type", "ManifestAssets"},
                           {"data", {{"Infos", {{{"name", kPath}, {"Dependencies", nlohmann::json::array()}}}}}}}
                .dump();
        engine::AssetBundleBuilder builder("res.mainfest");
        builder.Add("manifestassets.asset", engine::AssetType::DataAsset,
                    std::vector<uint8_t>(manifest.begin(), manifest.end()), error);
        ok = ok && builder.WriteFile((res / "res.mainfest").string(), error);
        bool started = false;
        PoolMgr::initilizeAsyc(res.string(), "res", [&](bool r) { started = r; });
        EffectMgr::Initilize();
        casterNode = engine::GameObject::Create("caster");
        targetNode = engine::GameObject::Create("target");
        targetNode->transform()->SetPosition({3, 0, 4});
        caster = std::make_shared<EffectTransform>(casterNode->transform());
        target = std::make_shared<EffectTransform>(targetNode->transform());
        prefab = engine::Prefab::FromDescription(kId, *engine::json::Parse(text), error);
        ok = ok && started && tables && prefab;
    }
    ~EffectWorld() {
        EffectMgr::Release();
        PoolMgr::Release();
        ConfMgr::Release();
        VelaBundle::AssetThread::Release();
        VelaTimer::TimerMgr::Release();
        AppSetting::Release();
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // One effect for the caster and the target, then its removal.
    void Cycle(int32_t uid) {
        std::shared_ptr<EffectData> data = EffectMgr::Instance()->GetCacheEffectData();
        data->uniqueID = uid;
        data->id = 7000;
        data->etype = 1;
        data->bindtype = 3;
        data->bundle = kId;
        data->duration = 2;
        data->offset_height = 1;
        data->poolType = 3;  // Global
        data->poolCount = 1;
        data->poolUserInterval = 1;
        EffectMgr::createSkillEffect(std::move(data), caster, target, false, {}, nullptr, nullptr);
        EffectMgr::Instance()->Remove(uid);
    }
    // Copies the pool holds or lends.
    int32_t TemplateCopies() const {
        VelaBundle::BasePool* pool = VelaBundle::PoolCacheMgr::GetPool(kPath);
        return pool ? static_cast<int32_t>(pool->IdleCount()) + pool->UsedCount() : -1;
    }

    fs::path dir;
    std::unique_ptr<engine::Engine> e;
    std::shared_ptr<engine::Prefab> prefab;
    engine::GameObject* casterNode = nullptr;
    engine::GameObject* targetNode = nullptr;
    std::shared_ptr<IEffectActor> caster, target;
    bool ok = false;
};

void EffectCycle(benchmark::State& state) {
    EffectWorld world;
    if (!world.ok) return state.SkipWithError("the effect world was not made");
    // Warm-up: the first effect loads the bundle and makes the pool.
    std::shared_ptr<EffectData> first = EffectMgr::Instance()->GetCacheEffectData();
    first->uniqueID = 1;
    first->id = 7000;
    first->etype = 1;
    first->bindtype = 3;
    first->bundle = kId;
    first->duration = 2;
    first->poolType = 3;
    first->poolCount = 1;
    SimpleEffect* warm = EffectMgr::createSkillEffect(first, world.caster, world.target, false, {}, nullptr, nullptr);
    first.reset();
    engine::Ref<SimpleEffect> warmRef(warm);
    for (int i = 0; i < 60 && warmRef.get() && !warmRef->EffectObject(); ++i) world.e->RunFrames(1);
    if (!warmRef.get() || !warmRef->EffectObject()) return state.SkipWithError("the template did not load");
    EffectMgr::Instance()->Remove(1);
    for (int i = 0; i < kCycles; ++i) world.Cycle(2);
    world.e->RunFrames(1);
    const size_t records = EffectMgr::Instance()->IdleRecordCount();
    const int32_t copies = world.TemplateCopies();
    for (auto _ : state) {
        for (int i = 0; i < kCycles; ++i) {
            world.Cycle(2);
            if (i % kFrameEvery == 0) world.e->RunFrames(1);
        }
        world.e->RunFrames(1);
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
    if (EffectMgr::Instance()->IdleRecordCount() != records || world.TemplateCopies() != copies)
        state.SkipWithError("a record or a template copy was made after warm-up");
    state.counters["records_idle"] = static_cast<double>(records);
    state.counters["template_copies"] = copies;
}
BENCHMARK(EffectCycle)->Unit(benchmark::kMillisecond);

void PlainCycle(benchmark::State& state) {
    EffectWorld world;
    if (!world.ok) return state.SkipWithError("no template");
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

}  // namespace

int main(int argc, char** argv) { return noxbench::RunWithRatios(argc, argv, {{"EffectCycle", "PlainCycle"}}); }
