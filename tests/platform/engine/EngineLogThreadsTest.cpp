// The engine's log from many threads: entries written off the main thread reach the listeners
// on the main thread at the start of the next frame, all of them, never two listeners at once.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

namespace {

class EngineLogThreadsTest : public noxtest::EngineTest {};

TEST_F(EngineLogThreadsTest, WorkerEntriesReachListenersOnTheMainThreadAtTheNextFrame) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> inside{0};
    bool overlapped = false, offMain = false;
    std::vector<std::string> seen;
    int64_t id = engine::Debug::AddListener([&](const engine::LogEntry& e) {
        if (inside.fetch_add(1) != 0) overlapped = true;
        if (std::this_thread::get_id() != mainThread) offMain = true;
        seen.push_back(e.message);
        inside.fetch_sub(1);
    });

    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) engine::Debug::LogError("w" + std::to_string(t) + ":" + std::to_string(i));
        });
    for (int i = 0; i < 50; ++i) engine::Debug::Log("main");
    for (auto& w : workers) w.join();
    EXPECT_EQ(seen.size(), 50u);  // only the main thread's so far

    Frames(1);
    EXPECT_EQ(seen.size(), 50u + kThreads * kEach);
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(offMain);
    // Each worker's entries arrive in the order it wrote them.
    std::vector<int> next(kThreads, 0);
    for (const auto& m : seen) {
        if (m == "main") continue;
        int t = m[1] - '0';
        EXPECT_EQ(m, "w" + std::to_string(t) + ":" + std::to_string(next[t]++));
    }
    engine::Debug::RemoveListener(id);
}

}  // namespace
