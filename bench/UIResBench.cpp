// Atlas sprite requests of list cells, end to end: a recycled cell's image control
// (VelaImage) asks for a new id, the atlas sprite service (UIAltasMgr) merges and forwards it
// through the UI service point to the UI resource service (UIExtend), which answers from the
// cached atlas bundle and counts the use; the control shows the sprite and gives the previous
// one back. 20 cells cycle over 10 sprite ids, 10,000 request and completion cycles per
// iteration. Reported: time per cycle and heap allocations per cycle.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "CountingNew.h"
#include "core/timers/TimerMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleBuilder.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "resources/bundles/AssetCache.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/uires/UIExtend.h"
#include "ui/UIAltasMgr.h"
#include "ui/UISupport.h"
#include "ui/VelaImage.h"

namespace {

namespace fs = std::filesystem;
constexpr int kCycles = 10000;
constexpr int kCells = 20;
constexpr int kSprites = 10;

struct CellWorld {
    CellWorld() {
        engine::Debug::SetPrintEnabled(false);
        dir = fs::temp_directory_path() / ("nox-uiresbench-" + std::to_string(::getpid()));
        fs::create_directories(dir / "package" / "Scenes");
        engine::EngineOptions options;
        options.packageDir = (dir / "package").string();
        options.dataDir = (dir / "data").string();
        options.platform = engine::RuntimePlatform::LinuxPlayer;
        options.printLog = false;
        e = std::make_unique<engine::Engine>(options);
        VelaTimer::TimerMgr::Initilize();
        VelaBundle::AssetCache::initilize();

        // The atlas bundle, cached as a loaded bundle would be.
        engine::AssetBundleBuilder builder("ui/cells");
        std::string error, config = "[";
        for (int i = 0; i < kSprites; ++i) {
            const std::string name = "icon" + std::to_string(i);
            const std::string text = R"({"name": ")" + name + R"(", "rect": [0, 0, 32, 32]})";
            builder.Add("ui/cells/" + name + ".sprite", engine::AssetType::Sprite, std::vector<uint8_t>(text.begin(), text.end()), error);
            config += std::string(i ? "," : "") + R"({"id": "cell_)" + std::to_string(i) + R"(", "spriteName": ")" + name +
                      R"(", "abName": "ui/cells"})";
        }
        config += "]";
        const fs::path file = dir / "cells.bundle";
        ok = builder.WriteFile(file.string(), error);
        auto bundle = engine::AssetBundle::LoadFromFile(file.string());
        ok = ok && bundle;
        VelaBundle::AssetCache::Instance()->AddObject(std::make_shared<VelaBundle::VelaAsset>("ui/cells", bundle));

        VelaCommon::UI::UIExtend::initilize();
        configText = config;
        ReadConfig();
        for (int i = 0; i < kCells; ++i) {
            engine::GameObject* go = engine::GameObject::Create("cell");
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Image>();
            cells.push_back(VelaUI::VelaImage::Create(go));
        }
    }
    // The atlas sprite service reads its configuration through the loader's file read; a
    // loader in front of the service hands the text over for that one read, then the service
    // itself is registered.
    void ReadConfig() {
        struct Proxy : VelaCommon::UI::Interface::IUIResLoader {
            IUIResLoader* inner;
            std::string text;
            std::string LoadFile(const std::string&) override { return text; }
            void LoadSprite(const std::string& a, const std::string& b, VelaCommon::UI::SpriteCallback c) override { inner->LoadSprite(a, b, std::move(c)); }
            void LoadSpriteByWWW(const std::string& a, VelaCommon::UI::SpriteCallback c) override { inner->LoadSpriteByWWW(a, std::move(c)); }
            void ReleaseSprite(const std::shared_ptr<engine::Sprite>& s) override { inner->ReleaseSprite(s); }
            void ReleaseSprite(const std::string& s) override { inner->ReleaseSprite(s); }
            void RemoveCacheSprite(const std::string& a, const std::string& b) override { inner->RemoveCacheSprite(a, b); }
            void LoadModel(const std::string& a, VelaCommon::UI::ModelCallback c, int32_t u) override { inner->LoadModel(a, std::move(c), u); }
            void UnLoadModel(const std::string& a, const VelaCommon::UI::ModelCallback& c) override { inner->UnLoadModel(a, c); }
            void ReleaseModel(engine::GameObject* g) override { inner->ReleaseModel(g); }
            void DeleteWebSprite(const std::string& u) override { inner->DeleteWebSprite(u); }
        };
        auto* service = VelaCommon::UI::UIExtend::instance();
        proxy = std::make_unique<Proxy>();
        static_cast<Proxy*>(proxy.get())->inner = service;
        static_cast<Proxy*>(proxy.get())->text = configText;
        VelaUI::UISupport::initilize(service, service, "cells.json", proxy.get());
        VelaUI::UISupport::initilize(service, service, "cells.json", service);
    }
    ~CellWorld() {
        cells.clear();
        VelaUI::UISupport::Release();
        VelaCommon::UI::UIExtend::ResetForTests();
        VelaBundle::AssetCache::Dispose();
        VelaTimer::TimerMgr::Release();
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir;
    std::unique_ptr<engine::Engine> e;
    std::unique_ptr<VelaCommon::UI::Interface::IUIResLoader> proxy;
    std::string configText;
    std::vector<VelaUI::VelaImage*> cells;
    bool ok = false;
};

void BM_ListCellLoadSpriteCycles(benchmark::State& state) {
    CellWorld world;
    if (!world.ok) {
        state.SkipWithError("the atlas bundle could not be built");
        return;
    }
    std::vector<std::string> ids;
    for (int i = 0; i < kSprites; ++i) ids.push_back("cell_" + std::to_string(i));
    int64_t allocations = 0, cycles = 0, shown = 0;
    for (auto _ : state) {
        const int64_t before = noxbench::gAllocations.load();
        for (int c = 0; c < kCycles; ++c) {
            VelaUI::VelaImage* cell = world.cells[static_cast<size_t>(c % kCells)];
            // Each pass over the cells gives every cell another id, as scrolling does.
            cell->setImageByName(ids[static_cast<size_t>((c + c / kCells) % kSprites)]);
            shown += cell->isLoadOver();
        }
        allocations += noxbench::gAllocations.load() - before;
        cycles += kCycles;
    }
    benchmark::DoNotOptimize(shown);
    if (shown != cycles) state.SkipWithError("a request was not answered inside its cycle");
    state.SetItemsProcessed(cycles);
    state.counters["time/cycle"] = benchmark::Counter(static_cast<double>(cycles), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/cycle"] = static_cast<double>(allocations) / static_cast<double>(cycles);
}
BENCHMARK(BM_ListCellLoadSpriteCycles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
