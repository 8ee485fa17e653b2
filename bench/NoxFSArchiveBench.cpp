// Packed archive: open an archive of 2,000 script-sized entries and read every one of them,
// against reading the same 2,000 files loose from a folder on the same disk (open, size,
// read, close each), measured in the same run.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "platform/base/FileRead.h"
#include "platform/engine/Log.h"
#include "resources/NoxFSFileWriter.h"
#include "resources/NoxFSProxy.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 2000;

// Writes every body once as a loose file and once into the archive, so both benchmarks read the
// same content.
struct Fixture {
    fs::path root;
    std::vector<std::string> files;  // full paths of the loose copies
    std::vector<std::string> names;  // entry names in the archive
    std::string archive;

    Fixture() {
        std::random_device rd;
        root = fs::temp_directory_path() / ("nox-archive-bench-" + std::to_string(rd()));
        // The fixed seed repeats the same sequence of sizes on each run; only the folder name
        // above is random.
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> size(200, 6000);  // script-sized bodies
        for (int i = 0; i < kFiles; ++i) {
            // One hundred files share a folder: i = 1234 gives module12/file1234.lua. This
            // relative name later serves as the lookup key in the archive.
            std::string name = "module" + std::to_string(i / 100) + "/file" + std::to_string(i) + ".lua";
            fs::path path = root / "loose" / name;
            fs::create_directories(path.parent_path());
            std::string body(static_cast<size_t>(size(rng)), static_cast<char>('a' + i % 26));
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the writer packs it.
            std::ofstream(path, std::ios::binary) << body;
            files.push_back(path.string());
            names.push_back(name);
        }
        archive = (root / "scripts.pkg").string();
        auto writer = NoxFS::NoxFSFileWriter::GetWriter(archive);
        writer->WriteFiles((root / "loose").string(), files);
        writer->Dispose();
    }
    ~Fixture() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// Built on the first call and shared by both benchmarks, which call it before their timed loops so
// that setup stays unmeasured. The folder is removed at normal program exit.
Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

void ArchiveOpenAndReadAll(benchmark::State& state) {
    Fixture& f = Data();
    for (auto _ : state) {
        auto reader = VelaFile::NoxFSProxy::GetReader(f.archive);
        size_t total = 0;
        for (const std::string& name : f.names) total += reader->LoadFileBytes(name)->size();
        benchmark::DoNotOptimize(total);
    }
    // kIsRate divides by the measured time: 10 iterations in 0.5 s give 20,000 / 0.5 = 40,000
    // files per second.
    state.counters["files_per_s"] = benchmark::Counter(double(kFiles) * state.iterations(), benchmark::Counter::kIsRate);
}

void LooseFilesReadAll(benchmark::State& state) {
    Fixture& f = Data();
    for (auto _ : state) {
        size_t total = 0;
        for (const std::string& path : f.files) {
            auto bytes = base::ReadFileBytes(path);
            // A read that yields nothing adds 0 and the loop goes on.
            total += bytes ? bytes->size() : 0;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["files_per_s"] = benchmark::Counter(double(kFiles) * state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK(ArchiveOpenAndReadAll)->Unit(benchmark::kMillisecond);
BENCHMARK(LooseFilesReadAll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetPrintEnabled(false);
    // These strings must match the function names registered above.
    return noxbench::RunWithRatios(argc, argv, {{"ArchiveOpenAndReadAll", "LooseFilesReadAll"}});
}
