// noxclient: boots the client headless the way the engine would on a phone and runs frames.
//
//   noxclient --package DIR --data DIR [--platform NAME] [--frames N | --seconds S] [--realtime]
//             [--scene NAME] [--input FILE]
//
// Simulated runs (the default) go as fast as the frames allow, but no faster than 1000 frames
// per real second. --help (-h) prints the usage on standard output. Exit code 0 on a clean
// quit; 1 on a fatal start-up error, when the launcher's start fails (no core configuration),
// when the start-up chain stops on a failed step or when the Lua main script does not load or
// fails in its first chunk (each logged); 2 on a bad command line (the option named on
// standard error, then the usage).
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "app/AndroidSDKStandIn.h"
#include "app/AppMain.h"
#include "app/AppTypes.h"
#include "app/NoxGameLaucher.h"
#include "app/RenderPassReport.h"
#include "app/RunnerInput.h"
#include "app/RunnerReport.h"
#include "launcher/loading/LoadingAgent.h"
#include "launcher/start/AppLauncher.h"
#include "launcher/version/NoxUpdateAgent.h"
#include "luaapi/LuaMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/QuitRequest.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"

namespace {

std::atomic<bool> gStop{false};

void OnSignal(int) {
    gStop = true;
    engine::QuitRequest::Set();  // reaches a script stuck inside a frame (see FrameWatchdog)
}

struct Options {
    engine::EngineOptions engine;
    int64_t frames = -1;
    double seconds = -1;
    std::string scene = "splash";
    std::string input;  // the scripted input file (RunnerInput), if any
};

void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: noxclient --package DIR --data DIR [--platform Android|iOS|Windows|Editor]\n"
                 "                 [--frames N | --seconds S] [--realtime] [--scene NAME] [--input FILE]\n"
                 "  --package DIR   the application package folder\n"
                 "  --data DIR      the persistent data folder\n"
                 "  --platform NAME the platform the client runs as (default Android)\n"
                 "  --frames N      stop after N frames, 0 or more (default 300)\n"
                 "  --seconds S     stop after S seconds of the client's clock, 0 or more\n"
                 "  --realtime      frames at the target rate in real time (default: simulated)\n"
                 "  --scene NAME    the first scene (default splash)\n"
                 "  --input FILE    taps, typed text and keys for given frames (a JSON array)\n"
                 "  --help, -h      print this usage\n");
}

// A bad command line: the reason, then the usage, on standard error.
bool Refuse(const std::string& reason) {
    std::fprintf(stderr, "noxclient: %s\n", reason.c_str());
    Usage(stderr);
    return false;
}

// Digits only (no sign, no blanks), within int64.
bool ParseFrames(const std::string& text, int64_t& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end) return false;
    out = v;
    return true;
}

// A finite number, 0 or more, written without leading blanks.
bool ParseSeconds(const std::string& text, double& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end || !std::isfinite(v) || v < 0) return false;
    out = v;
    return true;
}

enum class Parsed { Run, Help, Bad };

Parsed ParseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string v;
        // The option's value; a missing one is refused by name.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return Refuse(arg + " needs a value");
            into = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return Parsed::Help;
        } else if (arg == "--package") {
            if (!value(out.engine.packageDir)) return Parsed::Bad;
        } else if (arg == "--data") {
            if (!value(out.engine.dataDir)) return Parsed::Bad;
        } else if (arg == "--scene") {
            if (!value(out.scene)) return Parsed::Bad;
        } else if (arg == "--input") {
            if (!value(out.input)) return Parsed::Bad;
        } else if (arg == "--platform") {
            if (!value(v)) return Parsed::Bad;
            if (!engine::ParseRuntimePlatform(v, out.engine.platform)) {
                Refuse("--platform: unknown platform \"" + v + "\"");
                return Parsed::Bad;
            }
        } else if (arg == "--frames") {
            if (!value(v)) return Parsed::Bad;
            if (!ParseFrames(v, out.frames)) {
                Refuse("--frames needs a whole number of frames (0 or more), not \"" + v + "\"");
                return Parsed::Bad;
            }
        } else if (arg == "--seconds") {
            if (!value(v)) return Parsed::Bad;
            if (!ParseSeconds(v, out.seconds)) {
                Refuse("--seconds needs a number of seconds (0 or more), not \"" + v + "\"");
                return Parsed::Bad;
            }
        } else if (arg == "--realtime") {
            out.engine.clock.realtime = true;
        } else {
            Refuse("unknown option \"" + arg + "\"");
            return Parsed::Bad;
        }
    }
    if (out.engine.packageDir.empty() || out.engine.dataDir.empty()) {
        Refuse("--package and --data are required");
        return Parsed::Bad;
    }
    if (out.frames < 0 && out.seconds < 0) out.frames = 300;
    return Parsed::Run;
}

// Why the run cannot go on, or empty while it can: the start-up chain stopped on a failed
// step (its red loading message is out), or the Lua main script did not load or failed in
// its first chunk (the Lua error is logged).
std::string RunFailure() {
    if (AppMain* app = AppMain::Instance(); app && !app->startUpFailure().empty())
        return "the start-up stopped (" + app->startUpFailure() + ")";
    if (LuaMgr* lua = LuaMgr::Instance(); lua && lua->client() && lua->client()->mainScriptFailed())
        return "the Lua main script failed to load or to run";
    return {};
}

std::string Absolute(const std::string& path) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

// Stopping a run whose script never returns.
//
// A signal or a run limit ends the run by breaking the frame loop, which happens only between
// frames; a script stuck inside one frame never lets the loop come round. Such a script is
// stopped through engine::QuitRequest, a lock-free atomic that the Lua host checks every
// 10,000 instructions (LuaBind::ScriptStop): the script gets a Lua error, logged with its
// traceback, its frame ends, and the loop, which checks the request too, breaks.
//   - SIGINT and SIGTERM: the handler sets the request (and gStop), nothing else.
//   - The frame and seconds limits are counted at frame boundaries, so while one frame never
//     ends they are never reached. This watchdog thread gives each frame a real-time deadline:
//     the game time the run has left as the frame begins (the frames left times the frame
//     length, or the seconds left, whichever is less), plus kGrace. A frame that outlasts it
//     has used up the rest of the run by itself (exactly so in a real-time run; a simulated
//     run goes many times faster than real time), so the watchdog logs that and sets the
//     request. The grace lets a frame begun just before the limit end by itself, and a slow
//     frame early in a long run is not cut: its deadline is far off. The hook, by contrast,
//     reads no clock, so the check every 10,000 instructions stays one atomic load.
//   - Once the loop is left the runner withdraws the request, so that the quit chain's
//     scripts (OnApplicationQuit) run to their end; a further signal stops them too.
class FrameWatchdog {
public:
    static constexpr std::chrono::milliseconds kGrace{500};

    FrameWatchdog() : thread_([this] { Watch(); }) {}
    ~FrameWatchdog() { Stop(); }
    FrameWatchdog(const FrameWatchdog&) = delete;
    FrameWatchdog& operator=(const FrameWatchdog&) = delete;

    // Main thread, as frame `frame` (from 1) begins with `gameSecondsLeft` of the run to go.
    void FrameBegins(int64_t frame, double gameSecondsLeft) {
        const auto now = std::chrono::steady_clock::now();
        // Beyond ~30 years is as good as never, and stays within the clock's range.
        const double left = std::clamp(gameSecondsLeft, 0.0, 1e9);
        const auto deadline = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(left)) + kGrace;
        bool sooner;
        {
            std::lock_guard lock(mutex_);
            sooner = !armed_ || deadline < deadline_;
            armed_ = true;
            frame_ = frame;
            frameBegan_ = now;
            deadline_ = deadline;
        }
        if (sooner) wake_.notify_all();
    }
    // Ends the watch and joins the thread. Idempotent.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            if (!armed_) {
                wake_.wait(lock);
                continue;
            }
            if (std::chrono::steady_clock::now() < deadline_) {
                wake_.wait_until(lock, deadline_);
                continue;
            }
            armed_ = false;
            const int64_t frame = frame_;
            const double ran = std::chrono::duration<double>(std::chrono::steady_clock::now() - frameBegan_).count();
            lock.unlock();
            engine::Debug::LogWarning("noxclient: frame " + std::to_string(frame) + " has run for " + std::to_string(ran) +
                                      " s, past the run's limit; stopping its scripts");
            engine::QuitRequest::Set();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool armed_ = false;  // guarded by mutex_, as are the fields below
    bool done_ = false;
    int64_t frame_ = 0;
    std::chrono::steady_clock::time_point frameBegan_, deadline_;
    std::thread thread_;  // last: starts once the fields above exist
};

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    switch (ParseOptions(argc, argv, options)) {
        case Parsed::Run: break;
        case Parsed::Help: return 0;
        case Parsed::Bad: return 2;
    }
    options.engine.packageDir = Absolute(options.engine.packageDir);
    options.engine.dataDir = Absolute(options.engine.dataDir);
    if (!std::filesystem::is_directory(options.engine.packageDir)) {
        std::fprintf(stderr, "noxclient: package folder not found: %s\n", options.engine.packageDir.c_str());
        return 1;
    }
    RunnerInput input;
    if (!options.input.empty()) {
        std::string why;
        if (!input.Load(options.input, &why)) {
            Refuse("--input: " + why);
            return 2;
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // What every component and record type the client knows, in a fixed order.
    engine::RegisterBuiltinComponents();
    AppTypes::RegisterAll();

    try {
        engine::Engine engine(options.engine);
        engine::Debug::Log(std::string("noxclient starting as ") + engine::RuntimePlatformName(options.engine.platform) +
                           ", package " + options.engine.packageDir);
        if (!engine.scenes().HasScene(options.scene)) {
            engine::Debug::LogError("first scene '" + options.scene + "' is not in the package");
            return 1;
        }
        // Acting as Android, the platform SDK's Android side is the stand-in (the splash
        // component registers the platform SDK agent under "u8sdk" when it wakes).
        if (options.engine.platform == engine::RuntimePlatform::Android) AndroidSDKStandIn::Install();
        // The splash scene loads the scene "launcher" after 2 s; its launcher component checks
        // for updates and hands its object "_App" and the UI plug-in factory to the game's
        // entry, registered here (it lives above the launcher). Without its core configuration
        // the launcher stops there, a failed start.
        VelaLauncher::AppLauncher::ResetStartFailed();
        VelaLauncher::AppLauncher::SetHandOver(
            [](engine::GameObject* app, VelaCommon::UI::Interface::IUIPluginFactory* factory) {
                NoxGameLaucher::Run(app, factory);
            });
        input.Install(engine);
        RenderPassReport::Install(engine);
        RunnerReport::Install();
        engine::SceneManager::LoadScene(options.scene);

        auto frameBudget = [&] {
            double fps = engine.clock().targetFrameRate() > 0 ? engine.clock().targetFrameRate() : 30.0;
            return std::chrono::duration<double>(1.0 / fps);
        };
        int64_t frames = 0;
        FrameWatchdog watchdog;
        bool failed = false;
        while (!gStop && !engine.quitRequested() && !engine::QuitRequest::IsSet()) {
            if (options.frames >= 0 && frames >= options.frames) break;
            if (options.seconds >= 0 && engine.clock().RealtimeSinceStartup() >= options.seconds) break;
            auto begin = std::chrono::steady_clock::now();
            double gameLeft = 1e9;
            if (options.frames >= 0) gameLeft = static_cast<double>(options.frames - frames) * frameBudget().count();
            if (options.seconds >= 0) gameLeft = std::min(gameLeft, options.seconds - engine.clock().RealtimeSinceStartup());
            watchdog.FrameBegins(frames + 1, gameLeft);
            engine.Step();
            ++frames;
            if (VelaLauncher::AppLauncher::StartFailed()) {
                engine::Debug::LogError("noxclient: the launcher's start failed; stopping");
                failed = true;
                break;
            }
            if (const std::string why = RunFailure(); !why.empty()) {
                engine::Debug::LogError("noxclient: " + why + "; stopping");
                failed = true;
                break;
            }
            // A simulated frame still takes at least 1 ms of real time, so that worker threads
            // (first-run extraction, sockets, path finding) keep pace with the simulated clock
            // as they would on a phone, where a frame lasts 33 ms.
            if (options.engine.clock.realtime) std::this_thread::sleep_until(begin + frameBudget());
            else std::this_thread::sleep_until(begin + std::chrono::milliseconds(1));
        }
        watchdog.Stop();
        VelaLauncher::Version::NoxUpdateAgent::Dispose();  // a check still running ends here
        VelaLauncher::Loading::LoadingAgent::Release();  // an update screen never handed over
        engine::QuitRequest::Clear();  // the quit chain's scripts run to their end
        engine::Debug::Log("noxclient quitting after " + std::to_string(frames) + " frames");
        engine.Shutdown();
        if (failed) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "noxclient: fatal: %s\n", e.what());
        return 1;
    }
    return 0;
}
