#pragma once
// A fresh headless engine per test: temporary package and data folders, simulated time
// (1/30 s per frame, wall clock starting 2026-01-01 00:00 UTC), log captured instead of printed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "support/Poll.h"

namespace noxtest {

inline std::filesystem::path MakeTempDir(const std::string& prefix) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

class EngineTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartWallMs = 1767225600000;  // 2026-01-01T00:00:00Z

    void SetUp() override {
        root = MakeTempDir("noxtest");
        std::filesystem::create_directories(root / "package" / "Scenes");
        engine::EngineOptions options;
        options.packageDir = (root / "package").string();
        options.dataDir = (root / "data").string();
        options.platform = platform;
        options.clock.frameStep = 1.0 / 30.0;
        options.clock.wallClockStartMs = kStartWallMs;
        options.printLog = false;
        Customize(options);
        engine = std::make_unique<engine::Engine>(options);
        listener = engine::Debug::AddListener([this](const engine::LogEntry& e) { log.push_back(e); });
    }

    void TearDown() override {
        engine.reset();
        // Entries logged by worker threads go to this test's listener, not the next test's.
        engine::Debug::DeliverPending();
        engine::Debug::RemoveListener(listener);
        engine::Debug::SetPrintEnabled(true);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Override to change engine options before the engine is built.
    virtual void Customize(engine::EngineOptions&) {}

    void Frames(int n) { engine->RunFrames(n); }

    // Runs frames, with a short real pause between them for other threads and the network,
    // until done() holds or the real-time bound has passed. Returns whether done() held.
    bool RunFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(5)) {
        return PollUntil(done, [this] { Frames(1); }, bound, std::chrono::milliseconds(2));
    }

    int CountLog(engine::LogType type) const {
        int n = 0;
        for (const auto& e : log) n += e.type == type;
        return n;
    }

    // Whether an entry of the type holds the text in its message.
    bool HasLog(engine::LogType type, const std::string& text) const {
        for (const auto& e : log)
            if (e.type == type && e.message.find(text) != std::string::npos) return true;
        return false;
    }

    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    std::filesystem::path root;
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::LogEntry> log;
    int64_t listener = 0;
};

}  // namespace noxtest
