// A large resource download over loopback: DownloadLarge of a zip of about NOX_DLBENCH_MB
// megabytes (200 by default) with its length and SHA-1 given, streamed to its ".tmp",
// verified and unzipped on the download worker, against the `sha1sum` and `unzip -q` commands
// run one after the other on the same file in the same run (the baseline does no download).
//
// Each download runs in a fresh child process (this program started again with
// --download-child), so that its peak resident memory (VmHWM) is the download's and not the
// benchmark's or the server's. The child runs frames on a real clock while it waits, timing
// each one, and reports the whole time, the peak memory before and after, and the frame times
// while the bytes were streaming.
//
// Figures to read: the ratio at the end (time of ours / time of the baseline; 1.25 is a rate
// of 0.8 of the baseline's), the counters peak_rss_MB (aim: below 32) and frame_us_* (main
// thread time per frame while streaming).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchRatio.h"
#include "core/io/ZipClass.h"
#include "core/io/ZipData.h"
#include "core/text/Base64.h"
#include "core/text/MessageDigest.h"
#include "net/HttpClientMgr.h"
#include "net/HttpLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The peak resident set of this process in KiB (VmHWM), 0 when unknown.
long PeakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// --- the child: one download in a process of its own ------------------------------------------

int RunChild(const std::string& url, const std::string& work, int64_t length, const std::string& digest) {
    engine::EngineOptions options;
    options.packageDir = work + "/package";
    options.dataDir = work + "/data";
    options.printLog = false;
    fs::create_directories(options.packageDir);
    engine::Engine eng(options);
    VelaNet::HttpClientMgr::Initilize();
    VelaNet::HttpLoader::Initialize(work + "/store", "");
    eng.RunFrames(2);
    const long before = PeakRssKb();

    bool done = false;
    bool streaming = true;
    VelaNet::HttpLoadCode code = VelaNet::HttpLoadCode::eNull;
    std::string error;
    const auto start = Clock::now();
    auto downloaded = start;
    VelaNet::HttpLoader::DownloadLarge(
        url, "big.zip", "bench",
        [&](VelaNet::HttpDownloader& task, VelaNet::HttpLoadCode c) {
            done = true;
            code = c;
            error = task.LastError();
        },
        [&](int32_t, int32_t tip, float) {
            if (streaming && tip == VelaNet::HttpTipsCode::UnZip) {
                streaming = false;
                downloaded = Clock::now();
            }
        },
        {}, work + "/out", length, digest);
    std::vector<double> frames;  // microseconds per frame while the bytes stream
    while (!done) {
        const auto f0 = Clock::now();
        eng.RunFrames(1);
        const auto f1 = Clock::now();
        if (streaming) frames.push_back(std::chrono::duration<double, std::micro>(f1 - f0).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto end = Clock::now();
    const long after = PeakRssKb();
    VelaNet::HttpLoader::Dispose();
    VelaNet::HttpClientMgr::Release();
    std::sort(frames.begin(), frames.end());
    double mean = 0;
    for (double f : frames) mean += f;
    mean = frames.empty() ? 0 : mean / static_cast<double>(frames.size());
    const double p99 = frames.empty() ? 0 : frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    const double max = frames.empty() ? 0 : frames.back();
    if (streaming) downloaded = end;
    std::printf(
        "code=%d seconds=%.6f download_seconds=%.6f rss_before_kb=%ld rss_peak_kb=%ld frames=%zu "
        "frame_mean_us=%.1f frame_p99_us=%.1f frame_max_us=%.1f\n",
        static_cast<int>(code), Seconds(end - start), Seconds(downloaded - start), before, after, frames.size(), mean,
        p99, max);
    if (code != VelaNet::HttpLoadCode::eOK) std::fprintf(stderr, "download failed: %s\n", error.c_str());
    return code == VelaNet::HttpLoadCode::eOK ? 0 : 1;
}

// --- the parent: the archive, the server and the benchmarks -------------------------------------

struct Rng {
    uint64_t s = 0x9E3779B97F4A7C15ull;
    uint64_t Next() {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        return s;
    }
};

void WriteRandom(const fs::path& p, Rng& rng, size_t n) {
    fs::create_directories(p.parent_path());
    std::string out(n, '\0');
    for (size_t i = 0; i + 8 <= n; i += 8) {
        uint64_t v = rng.Next();
        std::memcpy(out.data() + i, &v, 8);
    }
    std::ofstream(p, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

void WriteText(const fs::path& p, Rng& rng, size_t n) {
    static const char* words[] = {"monster", "skill", "attack", "player", "quest",  "reward", "item", "level",
                                  "dungeon", "guild", "mount",  "wing",   "weapon", "buff",   "npc",  "map"};
    fs::create_directories(p.parent_path());
    std::string out;
    out.reserve(n + 16);
    while (out.size() < n) {
        out += words[rng.Next() % 16];
        out += (rng.Next() & 7) == 0 ? "\n" : " ";
        if ((rng.Next() & 15) == 0) out += std::to_string(rng.Next() % 100000);
    }
    out.resize(n);
    std::ofstream(p, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

struct Setup {
    fs::path dir;
    fs::path zip;
    int64_t zipBytes = 0;
    std::string digest;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;

    Setup() {
        engine::Debug::SetPrintEnabled(false);
        dir = fs::temp_directory_path() / ("nox-dlbench-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        const char* env = std::getenv("NOX_DLBENCH_MB");
        const double scale = (env ? std::atof(env) : 200.0) / 200.0;
        // Mostly packed resources that do not compress, some text, many small files.
        Rng rng;
        const fs::path src = dir / "src" / "res";
        auto name = [](const char* prefix, int i, const char* ext) {
            std::string n(prefix);
            n.append(std::to_string(i)).append(ext);
            return n;
        };
        for (int i = 0; i < std::max(1, static_cast<int>(33 * scale)); ++i)
            WriteRandom(src / "bin" / name("b", i, ".dat"), rng, 5 << 20);
        for (int i = 0; i < std::max(1, static_cast<int>(40 * scale)); ++i)
            WriteText(src / "text" / name("t", i, ".txt"), rng, 4 << 20);
        for (int i = 0; i < std::max(1, static_cast<int>(2000 * scale)); ++i)
            WriteText(src / "small" / std::to_string(i % 40) / name("s", i, ".cfg"), rng, 2048 + rng.Next() % 8192);
        zip = dir / "big.zip";
        VelaZip::ZipClass zc;
        zc.ZipFileFromDirectory({VelaZip::ZipData(src.string())}, zip.string(), 6);
        fs::remove_all(dir / "src");
        zipBytes = static_cast<int64_t>(fs::file_size(zip));
        auto d = VelaUtils::MessageDigest::Sha1File(zip.string());
        digest = VelaUtils::Base64::Encode(d->data(), d->size());
        std::fprintf(stderr, "archive: %.1f MB\n", static_cast<double>(zipBytes) / 1e6);

        server = std::make_unique<httplib::Server>();
        server->Get("/big.zip", [this](const httplib::Request&, httplib::Response& res) {
            auto fd = std::make_shared<int>(::open(zip.c_str(), O_RDONLY | O_CLOEXEC));
            res.set_content_provider(
                static_cast<size_t>(zipBytes), "application/zip",
                [fd](size_t offset, size_t length, httplib::DataSink& sink) {
                    char buf[1 << 18];
                    ssize_t n = ::pread(*fd, buf, std::min(length, sizeof buf), static_cast<off_t>(offset));
                    if (n <= 0) return false;
                    sink.write(buf, static_cast<size_t>(n));
                    return true;
                },
                [fd](bool) { ::close(*fd); });
        });
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Setup() {
        server->stop();
        thread.join();
        fs::remove_all(dir);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/big.zip"; }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

std::string g_self;  // this program, for the child

// Runs one child download; its report as key=value pairs (empty when it failed).
std::map<std::string, double> DownloadInChild(const Setup& s, const fs::path& work) {
    std::string cmd;
    for (const std::string& part :
         {g_self, std::string("--download-child"), s.Url(), work.string(), std::to_string(s.zipBytes), s.digest})
        cmd.append("'").append(part).append("' ");
    std::map<std::string, double> report;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return report;
    char line[1024];
    std::string out;
    while (std::fgets(line, sizeof line, pipe)) out += line;
    if (::pclose(pipe) != 0) return {};
    std::istringstream words(out);
    for (std::string w; words >> w;)
        if (auto eq = w.find('='); eq != std::string::npos) report[w.substr(0, eq)] = std::atof(w.c_str() + eq + 1);
    return report;
}

void BM_DownloadVerifyUnzip(benchmark::State& state) {
    Setup& s = TheSetup();
    const fs::path work = s.dir / "child";
    std::map<std::string, double> last;
    for (auto _ : state) {
        fs::remove_all(work);
        fs::create_directories(work);
        auto report = DownloadInChild(s, work);
        if (report.empty() || report["code"] != 0) {
            state.SkipWithError("the download failed");
            break;
        }
        state.SetIterationTime(report["seconds"]);
        last = report;
    }
    fs::remove_all(work);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * s.zipBytes);
    state.counters["peak_rss_MB"] = last["rss_peak_kb"] / 1024.0;
    state.counters["rss_before_MB"] = last["rss_before_kb"] / 1024.0;
    state.counters["download_MBps"] = last["download_seconds"] > 0 ? s.zipBytes / 1e6 / last["download_seconds"] : 0;
    state.counters["frames"] = last["frames"];
    state.counters["frame_us_mean"] = last["frame_mean_us"];
    state.counters["frame_us_p99"] = last["frame_p99_us"];
    state.counters["frame_us_max"] = last["frame_max_us"];
}

void BM_Sha1sumThenUnzipCommand(benchmark::State& state) {
    Setup& s = TheSetup();
    if (std::system("command -v sha1sum >/dev/null 2>&1 && command -v unzip >/dev/null 2>&1") != 0) {
        state.SkipWithError("sha1sum or unzip is not installed; no baseline");
        for (auto _ : state) {
        }
        return;
    }
    const fs::path out = s.dir / "baseline";
    for (auto _ : state) {
        fs::remove_all(out);
        const std::string sha = "sha1sum '" + s.zip.string() + "' >/dev/null";
        const std::string unzip = "unzip -q -o '" + s.zip.string() + "' -d '" + out.string() + "'";
        const auto t0 = Clock::now();
        const bool ok = std::system(sha.c_str()) == 0 && std::system(unzip.c_str()) == 0;
        const auto t1 = Clock::now();
        if (!ok) {
            state.SkipWithError("the baseline commands failed");
            break;
        }
        state.SetIterationTime(Seconds(t1 - t0));
    }
    fs::remove_all(out);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * s.zipBytes);
}

BENCHMARK(BM_DownloadVerifyUnzip)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sha1sumThenUnzipCommand)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "--download-child")
        return RunChild(argv[2], argv[3], std::atoll(argv[4]), argv[5]);
    g_self = fs::read_symlink("/proc/self/exe").string();
    TheSetup();
    return noxbench::RunWithRatios(argc, argv, {{"BM_DownloadVerifyUnzip", "BM_Sha1sumThenUnzipCommand"}});
}
