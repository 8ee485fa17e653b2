// noxclient: boots the client headless the way the engine would on a phone and runs frames.
//
//   noxclient --package DIR --data DIR [--platform NAME] [--frames N | --seconds S] [--realtime]
//             [--scene NAME]
//
// Simulated runs (the default) go as fast as the frames allow, but no faster than 1000 frames
// per real second. Exit code 0 on a clean quit, 1 on a fatal start-up error, 2 on bad options.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/NoxGameLaucher.h"
#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"

namespace {

std::atomic<bool> gStop{false};

void OnSignal(int) { gStop = true; }

struct Options {
    engine::EngineOptions engine;
    int64_t frames = -1;
    double seconds = -1;
    std::string scene = "splash";
};

void Usage() {
    std::fprintf(stderr,
                 "usage: noxclient --package DIR --data DIR [--platform Android|iOS|Windows|Editor]\n"
                 "                 [--frames N | --seconds S] [--realtime] [--scene NAME]\n");
}

bool ParseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--package") {
            if (!value(out.engine.packageDir)) return false;
        } else if (arg == "--data") {
            if (!value(out.engine.dataDir)) return false;
        } else if (arg == "--scene") {
            if (!value(out.scene)) return false;
        } else if (arg == "--platform") {
            if (!value(v) || !engine::ParseRuntimePlatform(v, out.engine.platform)) {
                std::fprintf(stderr, "noxclient: unknown platform '%s'\n", v.c_str());
                return false;
            }
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            out.frames = std::strtoll(v.c_str(), &end, 10);
            if (*end || out.frames < 0) return false;
        } else if (arg == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            out.seconds = std::strtod(v.c_str(), &end);
            if (*end || out.seconds < 0) return false;
        } else if (arg == "--realtime") {
            out.engine.clock.realtime = true;
        } else if (arg == "--help" || arg == "-h") {
            return false;
        } else {
            std::fprintf(stderr, "noxclient: unknown option '%s'\n", arg.c_str());
            return false;
        }
    }
    if (out.engine.packageDir.empty() || out.engine.dataDir.empty()) {
        std::fprintf(stderr, "noxclient: --package and --data are required\n");
        return false;
    }
    if (out.frames < 0 && out.seconds < 0) out.frames = 300;
    return true;
}

std::string Absolute(const std::string& path) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        Usage();
        return 2;
    }
    options.engine.packageDir = Absolute(options.engine.packageDir);
    options.engine.dataDir = Absolute(options.engine.dataDir);
    if (!std::filesystem::is_directory(options.engine.packageDir)) {
        std::fprintf(stderr, "noxclient: package folder not found: %s\n", options.engine.packageDir.c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // What every component and record type the client knows, in a fixed order.
    engine::RegisterBuiltinComponents();
    VelaUtils::RegisterSystemTypes(VelaUtils::TypeRegistry::Instance());

    try {
        engine::Engine engine(options.engine);
        engine::Debug::Log(std::string("noxclient starting as ") + engine::RuntimePlatformName(options.engine.platform) +
                           ", package " + options.engine.packageDir);
        if (!engine.scenes().HasScene(options.scene)) {
            engine::Debug::LogError("first scene '" + options.scene + "' is not in the package");
            return 1;
        }
        // Until the launcher scene exists, the first scene hands over to the game side at once:
        // the object "_App" goes to NoxGameLaucher.Run, as the launcher will pass its own.
        int64_t handOver = 0;
        handOver = engine::SceneManager::AddSceneLoadedListener([&handOver](const std::string&) {
            engine::SceneManager::RemoveSceneLoadedListener(handOver);
            NoxGameLaucher::Run(engine::GameObject::Create("_App"), nullptr);
        });
        engine::SceneManager::LoadScene(options.scene);

        auto frameBudget = [&] {
            double fps = engine.clock().targetFrameRate() > 0 ? engine.clock().targetFrameRate() : 30.0;
            return std::chrono::duration<double>(1.0 / fps);
        };
        int64_t frames = 0;
        while (!gStop && !engine.quitRequested()) {
            if (options.frames >= 0 && frames >= options.frames) break;
            if (options.seconds >= 0 && engine.clock().RealtimeSinceStartup() >= options.seconds) break;
            auto begin = std::chrono::steady_clock::now();
            engine.Step();
            ++frames;
            // A simulated frame still takes at least 1 ms of real time, so that worker threads
            // (first-run extraction, sockets, path finding) keep pace with the simulated clock
            // as they would on a phone, where a frame lasts 33 ms.
            if (options.engine.clock.realtime) std::this_thread::sleep_until(begin + frameBudget());
            else std::this_thread::sleep_until(begin + std::chrono::milliseconds(1));
        }
        engine::Debug::Log("noxclient quitting after " + std::to_string(frames) + " frames");
        engine.Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "noxclient: fatal: %s\n", e.what());
        return 1;
    }
    return 0;
}
