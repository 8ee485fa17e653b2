// Bundle loads against loose files, measured in the same run: a bundle of 64 assets (text,
// material, sprite and prefab descriptions of 0.5 to 4 KiB, as nox-bundle writes them) opened
// from its file, every asset taken with LoadAsset, then unloaded; against the same 64 assets
// as loose files, each read whole and built into the same object. Both build the same
// objects, so the ratio is what the bundle's single file and index cost or save against one
// file open per asset. The ratio printed at the end is the figure to read.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "platform/base/FileRead.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleBuilder.h"
#include "platform/engine/assets/AssetType.h"

namespace fs = std::filesystem;

namespace {

struct Asset {
    std::string name;
    engine::AssetType type;
    std::string text;
};

struct Fixture {
    fs::path dir;
    fs::path bundle;
    std::vector<Asset> assets;
    std::vector<fs::path> loose;

    Fixture() {
        engine::Debug::SetPrintEnabled(false);
        dir = fs::temp_directory_path() / ("nox-bundlebench-" + std::to_string(::getpid()));
        fs::create_directories(dir / "loose");
        for (int i = 0; i < 64; ++i) {
            const std::string id = std::to_string(i);
            std::string filler(512u << (i % 4), 'x');
            switch (i % 4) {
                case 0: assets.push_back({"bench/text_" + id + ".txt", engine::AssetType::Text, "-- script " + id + "\n" + filler}); break;
                case 1:
                    assets.push_back({"bench/mat_" + id + ".mat", engine::AssetType::Material,
                                      R"({"shader": "Rhom Shaders/Role/Diffuse", "renderQueue": 2000, "note": ")" + filler + "\"}"});
                    break;
                case 2:
                    assets.push_back({"bench/sprite_" + id + ".sprite", engine::AssetType::Sprite,
                                      R"({"name": "s)" + id + R"(", "rect": [0, 0, 32, 32], "note": ")" + filler + "\"}"});
                    break;
                default: {
                    std::string children;
                    for (int c = 0; c < 8; ++c)
                        children += std::string(c ? "," : "") + R"({"name": "child)" + std::to_string(c) + R"(", "position": [0, 1, 0]})";
                    assets.push_back({"bench/prefab_" + id + ".prefab", engine::AssetType::Prefab,
                                      R"({"name": "p)" + id + R"(", "note": ")" + filler + R"(", "children": [)" + children + "]}"});
                }
            }
        }
        engine::AssetBundleBuilder builder("bench");
        std::string error;
        for (const Asset& a : assets) {
            builder.Add(a.name, a.type, std::vector<uint8_t>(a.text.begin(), a.text.end()), error);
            const fs::path file = dir / "loose" / fs::path(a.name).filename();
            std::ofstream(file, std::ios::binary) << a.text;
            loose.push_back(file);
        }
        bundle = dir / "bench";
        if (!builder.WriteFile(bundle.string(), error)) std::abort();
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Fixture& Get() {
    static Fixture fixture;
    return fixture;
}

void BM_BundleOpenAndLoadAssets(benchmark::State& state) {
    Fixture& f = Get();
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromFile(f.bundle.string());
        if (!bundle) std::abort();
        size_t loaded = 0;
        for (const Asset& a : f.assets) loaded += bundle->LoadAsset(a.name) != nullptr;
        if (loaded != f.assets.size()) std::abort();
        bundle->Unload(false);
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.assets.size()));
}

void BM_LooseFilesReadAndBuild(benchmark::State& state) {
    Fixture& f = Get();
    for (auto _ : state) {
        size_t loaded = 0;
        for (size_t i = 0; i < f.assets.size(); ++i) {
            auto bytes = base::ReadFileBytes(f.loose[i]);
            if (!bytes) std::abort();
            std::string error;
            loaded += engine::BuildAsset(f.assets[i].type, f.loose[i].stem().string(), std::move(*bytes), error) != nullptr;
        }
        if (loaded != f.assets.size()) std::abort();
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.assets.size()));
}

BENCHMARK(BM_BundleOpenAndLoadAssets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LooseFilesReadAndBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"BM_BundleOpenAndLoadAssets", "BM_LooseFilesReadAndBuild"}});
}
