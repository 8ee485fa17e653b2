// Configuration tables: 50,000 rows of about 500 bytes loaded through the task host (rows per
// second, and the longest frame of the loading task), then 10,000 lazy parses into ModelInfo
// rows, beside RapidJSON's DOM parse of the same texts when it is installed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "core/config/AppPath.h"
#include "core/data/Json.h"
#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "core/io/ByteArray.h"
#include "platform/engine/Engine.h"
#include "resources/ResourceTypes.h"
#include "resources/bundles/AssetThread.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelInfo.h"

#if __has_include(<rapidjson/document.h>)
#include <rapidjson/document.h>
// Defined only when the header is found, so the RapidJSON benchmark is compiled in just on
// machines that have it.
#define NOX_HAVE_RAPIDJSON 1
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kLoadRows = 50000;
// Must not exceed kLoadRows: the select and parse loops index Rows(), which holds kLoadRows texts.
constexpr int kSelectRows = 10000;

std::string Row(int id) {
    std::string row = "{\"ID\":" + std::to_string(id) + ",\"Model\":\"model_" + std::to_string(id) +
                      "\",\"Scale\":1.25,\"weaponType\":2,\"colliderType\":3,\"volume\":0.75,\"height\":1.8,"
                      "\"width\":0.5,\"hitHeight\":1.2,\"hitOffsize\":0.35,\"effectScale\":1.1,\"selectScale\":0,"
                      "\"ModelPos\":[0.4,1.6,-0.3],\"moveSpeed\":4.5,\"maxMoveSpeed\":9.25,\"speedDisRate\":1.5,"
                      "\"onAttackIsFixedWeapon\":true,\"isIdle2\":false,\"hue\":[0.1,0.2,0.3],"
                      "\"saturation\":[1,0.95,0.9],\"value\":[1,1,0.85],\"note\":\"";
    while (row.size() < 490) row += 'x';
    return row + "\"}";
}

const std::vector<std::string>& Rows() {
    // Built once, on the first call, and then shared by all the benchmarks, so they parse
    // identical texts.
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> r;
        for (int i = 0; i < kLoadRows; ++i) r.push_back(Row(i));
        return r;
    }();
    return rows;
}

// An engine with the ModelInfo table of n rows on disk where the loader looks.
struct TableWorld {
    // n may be at most kLoadRows, since row i is taken from Rows(). The process id keeps two runs
    // of the binary at the same time out of each other's directory.
    explicit TableWorld(int n) {
        dir = fs::temp_directory_path() / ("nox-table-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        engine::EngineOptions options;
        options.packageDir = (dir / "package").string();
        options.dataDir = (dir / "data").string();
        options.platform = engine::RuntimePlatform::LinuxPlayer;
        options.printLog = false;
        fs::create_directories(dir / "package" / "Scenes");
        world = std::make_unique<engine::Engine>(options);
        VelaUtils::RegisterSystemTypes(VelaUtils::TypeRegistry::Instance());
        VelaFile::RegisterResourceTypes(VelaUtils::TypeRegistry::Instance());
        AppPath::ConfigPath = dir.string();
        VelaUtils::ByteArray buf;
        // The table's layout is the row count, then for each row its key as decimal text and its
        // JSON text: for n = 10000 that is 10000, "0", row 0, "1", row 1 and so on up to "9999".
        buf.WriteInt(n);
        for (int i = 0; i < n; ++i) {
            buf.WriteUTF(std::to_string(i));
            buf.WriteUTF(Rows()[static_cast<size_t>(i)]);
        }
        const std::vector<uint8_t> bytes = buf.Buffer();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any Load can open it.
        std::ofstream(ConfMgr::WholeFile(VelaUtils::TypeOf<ModelInfo>()), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~TableWorld() {
        // The tables and the asset thread are released while the engine still exists; the
        // directory goes last.
        ConfMgr::Release();
        VelaBundle::AssetThread::Release();
        world.reset();
        // With an error code remove_all reports a failure instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Loads every table; the longest frame in seconds.
    double Load() {
        bool done = false;
        // The callback writes to a local by reference, which holds because the loop below does not
        // leave before it has run. If it runs inside Create, no frame is stepped and the result is
        // 0.
        ConfMgr::Instance()->Create([&done] { done = true; });
        double longest = 0;
        while (!done) {
            auto start = std::chrono::steady_clock::now();
            world->RunFrames(1);
            longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return longest;
    }
    fs::path dir;
    std::unique_ptr<engine::Engine> world;
};

void TableLoad50k(benchmark::State& state) {
    TableWorld table(kLoadRows);
    double longest = 0;
    for (auto _ : state) {
        // The counter keeps the worst frame over all iterations, not an average. Releasing untimed
        // makes the next iteration load from the start.
        longest = std::max(longest, table.Load());
        state.PauseTiming();
        ConfMgr::Release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLoadRows);
    state.counters["longest_frame_ms"] = longest * 1000;
}
BENCHMARK(TableLoad50k)->Unit(benchmark::kMillisecond);

void TableSelect10k(benchmark::State& state) {
    TableWorld table(kSelectRows);
    for (auto _ : state) {
        state.PauseTiming();
        // Reloading before each pass gives the timed Get calls rows that no earlier pass has
        // parsed; otherwise later passes would measure lookups.
        ConfMgr::Release();
        table.Load();
        state.ResumeTiming();
        for (int i = 0; i < kSelectRows; ++i) benchmark::DoNotOptimize(ConfMgr::Get<ModelInfo>(i));
    }
    state.SetItemsProcessed(state.iterations() * kSelectRows);
}
BENCHMARK(TableSelect10k)->Unit(benchmark::kMillisecond);

// The tree parse alone, without the mapping onto the row.
void TreeParse10k(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < kSelectRows; ++i) benchmark::DoNotOptimize(VelaJson::Json::ToObject(Rows()[static_cast<size_t>(i)]));
    state.SetItemsProcessed(state.iterations() * kSelectRows);
}
BENCHMARK(TreeParse10k)->Unit(benchmark::kMillisecond);

#ifdef NOX_HAVE_RAPIDJSON
void RapidJsonParse10k(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < kSelectRows; ++i) {
            // A new document per row puts its allocation and release into the time. Parse on a
            // const string leaves the shared text unchanged for the next pass.
            rapidjson::Document doc;
            doc.Parse(Rows()[static_cast<size_t>(i)].c_str());
            benchmark::DoNotOptimize(doc.IsObject());
        }
    state.SetItemsProcessed(state.iterations() * kSelectRows);
}
BENCHMARK(RapidJsonParse10k)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
    // Both pairs work on the same first 10,000 texts, so their ratios can be compared: the first
    // includes the mapping onto ModelInfo, the second only the tree.
    return noxbench::RunWithRatios(argc, argv, {{"TableSelect10k", "RapidJsonParse10k"}, {"TreeParse10k", "RapidJsonParse10k"}});
}
