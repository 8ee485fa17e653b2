// The bundle request queue under load: 500 requests, each for a bundle with 5 dependencies (out
// of 50 shared ones), through the scheduler until every request has completed. Reports the
// frames taken and the main thread's time per frame (mean and longest).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "core/timers/TimerMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetBundleBuilder.h"
#include "resources/ResourceTypes.h"
#include "resources/bundles/AssetLoader.h"

namespace fs = std::filesystem;

namespace {

// LoaderWorld writes the bundles and their manifest to a temporary folder once, and each iteration
// then starts a new engine and loader over those files. All 500 requests are queued before the
// first frame, and their callbacks count up done while frames are run one at a time under a
// separate clock. Set-up and teardown sit between PauseTiming and ResumeTiming, so the benchmark's
// own time covers queuing and draining, and the counters cover the frames alone.
constexpr int kRequests = 500;
constexpr int kShared = 50;
constexpr int kDependencies = 5;

// Each bundle holds one prefab of a few bytes of JSON. A failed write is printed and the run
// carries on.
void WriteBundle(const fs::path& folder, const std::string& name) {
    engine::AssetBundleBuilder builder(name);
    const std::string prefab = nlohmann::json{{"name", "root"}}.dump();
    std::string error;
    builder.Add(name + "/root.prefab", engine::AssetType::Prefab, std::vector<uint8_t>(prefab.begin(), prefab.end()), error);
    if (!builder.WriteFile((folder / name).string(), error)) std::fprintf(stderr, "bench: %s\n", error.c_str());
}

struct LoaderWorld {
    LoaderWorld() {
        dir = fs::temp_directory_path() / ("nox-bundle-bench-" + std::to_string(::getpid()));
        const fs::path assets = dir / "package" / "assets";
        fs::create_directories(dir / "package" / "Scenes");
        nlohmann::json infos = nlohmann::json::array();
        for (int i = 0; i < kShared; ++i) WriteBundle(assets, "shared/s" + std::to_string(i));
        for (int i = 0; i < kRequests; ++i) {
            const std::string name = "main/m" + std::to_string(i);
            WriteBundle(assets, name);
            nlohmann::json deps = nlohmann::json::array();
            // Steps of 7 give five different shared bundles per request, since the offsets 0, 7,
            // 14, 21 and 28 stay apart modulo 50: request 45 gets s45, s2, s9, s16 and s23. Over
            // all requests each shared bundle is named 50 times.
            for (int d = 0; d < kDependencies; ++d) deps.push_back("shared/s" + std::to_string((i + d * 7) % kShared));
            infos.push_back({{"name", name}, {"Dependencies", deps}});
        }
        // The second pair of braces around Infos makes data an object with that key; with one pair
        // it would become a two-element array.
        const std::string manifest = nlohmann::json{{"type", "ManifestAssets"}, {"data", {{"Infos", infos}}}}.dump();
        engine::AssetBundleBuilder builder("res.mainfest");
        std::string error;
        builder.Add("manifestassets.asset", engine::AssetType::DataAsset,
                    std::vector<uint8_t>(manifest.begin(), manifest.end()), error);
        (void)builder.WriteFile((assets / "res.mainfest").string(), error);
        VelaUtils::RegisterSystemTypes(VelaUtils::TypeRegistry::Instance());
        VelaFile::RegisterResourceTypes(VelaUtils::TypeRegistry::Instance());
    }
    ~LoaderWorld() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

void BundleRequests500(benchmark::State& state) {
    LoaderWorld world;
    double frames = 0;
    double longest = 0;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::EngineOptions options;
        options.packageDir = (world.dir / "package").string();
        options.dataDir = (world.dir / "data").string();
        options.platform = engine::RuntimePlatform::LinuxPlayer;
        options.printLog = false;
        auto e = std::make_unique<engine::Engine>(options);
        VelaTimer::TimerMgr::Initilize();
        bool ok = false;
        // The callback writes ok through a reference, and ok is read only after the frames have
        // run, so the answer may arrive during any of them.
        VelaBundle::AssetLoader::initilizeAsyc((world.dir / "data" / "res").string(), "res", [&](bool r) { ok = r; });
        state.ResumeTiming();
        int done = 0;
        for (int i = 0; i < kRequests; ++i)
            VelaBundle::AssetLoader::WWW("main/m" + std::to_string(i),
                                         [&done](const std::string&, std::shared_ptr<VelaBundle::VelaAsset>) { ++done; });
        int count = 0;
        // The frame cap ends the loop if a callback never comes; the check after it then reports
        // the error.
        while (done < kRequests && count < 100000) {
            auto start = std::chrono::steady_clock::now();
            e->RunFrames(1);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, ms);
            total += ms;
            ++count;
        }
        frames += count;
        state.PauseTiming();
        if (!ok || done < kRequests) state.SkipWithError("the requests did not all complete");
        // Taken down in the reverse order of set-up: loader, timers, engine.
        VelaBundle::AssetLoader::Dispose();
        VelaTimer::TimerMgr::Release();
        e.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    // Weighted by frame, not by iteration: 10 frames in 20 ms and 30 frames in 100 ms give 120 /
    // 40 = 3 ms.
    state.counters["mean_frame_ms"] = total / frames;
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BundleRequests500)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
