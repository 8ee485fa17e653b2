// The update agent's main-thread cost while a large patch streams: the agent checks the
// version with nox-update-server on loopback, reads its patch list and downloads one patch of
// about NOX_PATCHBENCH_MB megabytes (200 by default) through the real downloader, with its
// size reports, speed text and progress going to a listener that keeps them as a screen would.
// Frames run at a 33 ms cadence on the wall clock; each frame's Step is timed while the bytes
// stream (from the first size report to the download's end).
//
// Figures to read: frame_us_mean, frame_us_p99 and frame_us_max (aim: below 1000 us, 3 % of a
// 33 ms frame), size_reports, and allocs_per_report: the main-thread allocations during the
// streaming frames divided by the size reports (everything on the main thread counts, the
// downloader's hand-over of each report included). BM_SpeedTextReport times the agent's
// speed text alone and counts its allocations per call (aim: 0 while the text is unchanged).
// NOX_PATCHBENCH_LOG set prints the engine log of the streaming run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "core/io/ZipClass.h"
#include "core/io/ZipData.h"
#include "core/text/Base64.h"
#include "core/text/MessageDigest.h"
#include "launcher/version/IUpdateListener.h"
#include "launcher/version/IUpdateSetting.h"
#include "launcher/version/NoxUpdateAgent.h"
#include "net/HttpClientMgr.h"
#include "platform/engine/Engine.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Allocations counted on the thread that sets the flag (the main thread).
namespace {
thread_local bool tCounting = false;
thread_local int64_t tAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (tCounting) ++tAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Agent = VelaLauncher::Version::NoxUpdateAgent;

struct Setting : VelaCommon::Update::Interface::IUpdateSetting {
    std::string storage, url;
    std::string getAppTag() override { return "bench"; }
    std::string getChannelId() override { return "1"; }
    std::string getSubChannelId() override { return "0"; }
    std::string getDeviceID() override { return "bench-device"; }
    std::string getStoragePath() override { return storage; }
    std::string getCurVersionUrl() override { return url; }
    std::string getCurClientVersion() override { return "1.0.0"; }
    std::string getCurResVersion() override { return "1.0.0"; }
    std::string getInsideVersionUr() override { return url; }
    std::string getInsideClientVersion() override { return "1.0.0"; }
    std::string getInsideResVersion() override { return "1.0.0"; }
    std::string getInstallFile() override { return storage + "/install.txt"; }
    bool IsNeedUpdate() override { return true; }
    bool IsAAB() override { return false; }
    std::string getInsideEncryptKey() override { return "nox-demo-key"; }
};

// Keeps the last progress and tips as a screen would (a copy only when the text changed).
struct Listener : VelaCommon::Update::Interface::IUpdateListener {
    float progress = 0;
    std::string tips;
    int64_t reports = 0;
    bool finished = false, failed = false;
    void onPatchedProgresss(float p, const std::string& t) override {
        progress = p;
        if (t != tips) tips = t;
        ++reports;
    }
    void onPatchedTips(const std::string&) override {}
    void onPatchedWarning(const std::string&, std::function<void()>) override { failed = true; }
    void onPatched(const std::string&, const std::string&) override {}
    void onFinish(const std::string&, const std::string&) override { finished = true; }
    void installApk(const std::string&) override {}
    void onClearAppCache() override {}
    void onSetLoadingShow(bool, const std::string&) override {}
};

std::string Digest(const fs::path& file) {
    auto d = VelaUtils::MessageDigest::Sha1File(file.string());
    return d ? VelaUtils::Base64::Encode(d->data(), d->size()) : "";
}

// The update server beside this program's folder (build/bench -> build/tools).
std::string ServerPath() {
    std::error_code ec;
    return (fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "tools" / "nox-update-server").string();
}

struct Server {
    pid_t pid = -1;
    int port = 0;
    ~Server() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
    }
    bool Start(std::vector<std::string> args) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        args.insert(args.begin(), {ServerPath(), "--port", "0", "--seconds", "3600"});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        std::string line;
        char c;
        while (pid > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(out[0]);
        const auto at = line.rfind(':');
        port = at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 1);
        return port > 0;
    }
};

bool gContentMade = false;

struct Content {
    fs::path dir;
    int64_t bytes = 0;
    std::string digest;
};

// A stored (uncompressed) patch archive of about megabytes of incompressible bytes, its list
// and the server configuration, made once per run.
Content& TheContent() {
    static Content c = [] {
        Content made;
        const char* mb = std::getenv("NOX_PATCHBENCH_MB");
        const int64_t megabytes = mb ? std::max<int64_t>(1, std::atoll(mb)) : 200;
        made.dir = fs::temp_directory_path() / ("nox-patchbench-" + std::to_string(::getpid()));
        fs::remove_all(made.dir);
        const fs::path src = made.dir / "src" / "res";
        fs::create_directories(src);
        {
            std::ofstream out(src / "big.bin", std::ios::binary);
            std::vector<uint64_t> block(1 << 17);
            uint64_t x = 88172645463325252ull;
            for (int64_t i = 0; i < megabytes; ++i) {
                for (auto& v : block) {
                    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
                    v = x;
                }
                out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size() * 8));
            }
        }
        fs::create_directories(made.dir / "files" / "res");
        const fs::path zip = made.dir / "files" / "res" / "patch.zip";
        VelaZip::ZipClass zc;
        zc.ZipFileFromDirectory({VelaZip::ZipData(src.string())}, zip.string(), 0);
        fs::remove_all(made.dir / "src");
        made.bytes = static_cast<int64_t>(fs::file_size(zip));
        made.digest = Digest(zip);
        std::ofstream(made.dir / "list.json") << R"({"lst":[{"srcver":"1.0.0","dstver":"1.0.1","size":)" << made.bytes
                                              << R"(,"package":"patch.zip","filecrc":")" << made.digest << R"("}]})";
        std::ofstream(made.dir / "server.json")
            << R"({"encryptKey":"nox-demo-key","data":{"clientVersion":"1.0.0","resourceVersion":"1.0.1"}})";
        gContentMade = true;
        return made;
    }();
    return c;
}

void BM_PatchStreamFrames(benchmark::State& state) {
    Content& content = TheContent();
    for (auto _ : state) {
        const fs::path work = content.dir / "run";
        fs::remove_all(work);
        fs::create_directories(work / "package" / "assets");
        std::ofstream(work / "package" / "assets" / "resources.mainfest") << "packaged\n";
        Server server;
        if (!server.Start({"--config", (content.dir / "server.json").string(), "--files", (content.dir / "files").string(),
                           "--patch-list", (content.dir / "list.json").string()})) {
            state.SkipWithError("nox-update-server did not start (is it built?)");
            break;
        }
        engine::EngineOptions options;
        options.packageDir = (work / "package").string();
        options.dataDir = (work / "data").string();
        options.printLog = std::getenv("NOX_PATCHBENCH_LOG") != nullptr;
        options.clock.realtime = true;
        std::vector<double> frames;
        int64_t allocations = 0, reportsWhileStreaming = 0;
        bool ok = false;
        {
            engine::Engine eng(options);
            VelaNet::HttpClientMgr::Initilize();
            Setting setting;
            setting.storage = (work / "store").string();
            setting.url = "http://127.0.0.1:" + std::to_string(server.port) + "/version";
            Listener listener;
            Agent::CheckVersion(&setting, &listener);
            const auto deadline = Clock::now() + std::chrono::minutes(10);
            int64_t reportsBefore = 0;
            while (!listener.finished && !listener.failed && Clock::now() < deadline) {
                const auto begin = Clock::now();
                const bool streaming = listener.reports > 0 && listener.progress < 0.5f;
                reportsBefore = listener.reports;
                tAllocations = 0;
                tCounting = streaming;
                eng.Step();
                tCounting = false;
                const auto end = Clock::now();
                if (streaming) {
                    frames.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
                    allocations += tAllocations;
                    reportsWhileStreaming += listener.reports - reportsBefore;
                }
                std::this_thread::sleep_until(begin + std::chrono::milliseconds(33));
            }
            ok = listener.finished;
            Agent::Dispose();
            VelaNet::HttpClientMgr::Release();
        }
        fs::remove_all(work);
        if (!ok || frames.empty()) {
            state.SkipWithError("the patch did not install");
            break;
        }
        std::sort(frames.begin(), frames.end());
        double mean = 0;
        for (double f : frames) mean += f;
        mean /= static_cast<double>(frames.size());
        state.SetIterationTime(mean / 1e6);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["frame_us_mean"] = mean;
        state.counters["frame_us_p99"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["frame_us_max"] = frames.back();
        state.counters["size_reports"] = static_cast<double>(reportsWhileStreaming);
        state.counters["allocs_per_report"] =
            reportsWhileStreaming ? static_cast<double>(allocations) / static_cast<double>(reportsWhileStreaming) : 0;
        state.counters["patch_MB"] = static_cast<double>(content.bytes) / 1e6;
    }
}

// The speed text of one size report with the text unchanged (within its 2 s): time and
// allocations per call.
void BM_SpeedTextReport(benchmark::State& state) {
    engine::EngineOptions options;
    const fs::path work = fs::temp_directory_path() / ("nox-speedbench-" + std::to_string(::getpid()));
    options.packageDir = (work / "package").string();
    options.dataDir = (work / "data").string();
    options.printLog = false;
    fs::create_directories(options.packageDir);
    {
        engine::Engine eng(options);
        Setting setting;
        setting.storage = (work / "store").string();
        setting.url = "http://127.0.0.1:1/version";
        Listener listener;
        Agent::CheckVersion(&setting, &listener);
        Agent* agent = Agent::Instance();
        int64_t saved = 0, calls = 0, allocations = 0;
        eng.Step();
        agent->GetDownloadStr(saved, 1 << 30, false);  // the first text
        for (auto _ : state) {
            saved += 65536;
            eng.Step();  // time passes, so the report computes a speed
            tAllocations = 0;
            tCounting = true;
            benchmark::DoNotOptimize(agent->GetDownloadStr(saved, 1 << 30, false));
            tCounting = false;
            allocations += tAllocations;
            ++calls;
        }
        state.counters["allocs_per_call"] = calls ? static_cast<double>(allocations) / static_cast<double>(calls) : 0;
        Agent::Dispose();
    }
    fs::remove_all(work);
}

}  // namespace

BENCHMARK(BM_PatchStreamFrames)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpeedTextReport)->Iterations(2000);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    if (gContentMade) fs::remove_all(TheContent().dir, ec);
    return 0;
}
