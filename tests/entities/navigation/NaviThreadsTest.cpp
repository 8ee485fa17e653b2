// The seek thread for real: requests from several threads at once, and Release. Run under
// ThreadSanitizer in CI (filter NaviThreads.*).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "NavTestMeshes.h"
#include "entities/navigation/NaviHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "support/Poll.h"

using engine::Vector3;

namespace {

// Waits (real time, bounded) for the seek thread to produce an answer.
bool WaitForTicket(int32_t ticket) {
    // HasTicket only looks and leaves the answer stored for GetPathData. False means the ticket
    // was still unanswered at the deadline.
    return noxtest::PollUntil([ticket] { return NaviHandler::HasTicket(ticket); }, {}, std::chrono::seconds(30));
}

// Each test starts with a running service that has the map "maze" installed. No test advances the
// simulated clock, so however slowly the threads run, an answer does not reach the five-second
// expiry before it is collected.
class NaviThreads : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock goes in before the service starts, because the seek thread stamps its answers
        // from it.
        engine::Time::SetCurrent(clock);
        NaviHandler::initilize();
        const navtest::NavTestMesh mesh = navtest::SnakeCorridor(12, 9, 1);
        NaviHandler::UpdateData("maze", mesh.triangles, {}, mesh.grid, mesh.rect, mesh.step);
    }
    void TearDown() override {
        // Release joins the seek thread before the clock is taken away. Some tests have released
        // the service already, so a repeated call must do no harm.
        NaviHandler::Release();
        engine::Time::SetCurrent(nullptr);
    }
    std::shared_ptr<engine::Clock> clock = std::make_shared<engine::Clock>(engine::Clock::Options{});
    const Vector3 start{0.5f, 0, 0.5f}, end{0.5f, 0, 8.5f};
};

}  // namespace

TEST_F(NaviThreads, FourThreadsRequestAtOnce) {
    constexpr int kThreads = 4, kEach = 6;
    std::mutex lock;
    std::vector<int32_t> tickets;
    std::atomic<int> answered{0}, failures{0};
    // Holds the workers back until all of them have been created, so that their requests overlap
    // instead of running one thread after another.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            std::vector<int32_t> mine;
            // Even values of i ask for the highway. The map is installed without waypoint nodes,
            // so those requests fall back to the triangle search and expect the same path as the
            // odd ones.
            for (int i = 0; i < kEach; ++i) mine.push_back(NaviHandler::Request("maze", start, end, i % 2 == 0));
            // A synchronous search meanwhile shares the installed data with the seek thread.
            if (NaviHandler::RequestSeekAsync("maze", end, start, false).Code != SeekerStatuCode::Success) ++failures;
            for (int32_t ticket : mine) {
                if (!WaitForTicket(ticket)) {
                    ++failures;
                    continue;
                }
                const auto answer = NaviHandler::GetPathData(ticket);
                // The path has start, end and seven corners, which makes 9 points. The last
                // operand collects the same ticket a second time and must get nothing, since an
                // answer is handed out once.
                if (!answer || answer->seekerid != ticket || answer->Code != SeekerStatuCode::Success ||
                    answer->Path.size() != 9 || NaviHandler::GetPathData(ticket))
                    ++failures;
                else
                    ++answered;
            }
            // The ticket list is a plain vector shared by the workers, unlike the atomic counters,
            // so each worker appends under the lock.
            std::lock_guard guard(lock);
            tickets.insert(tickets.end(), mine.begin(), mine.end());
            (void)t;
        });
    }
    go = true;
    // The main thread reinstalls the same map while the requests run.
    const navtest::NavTestMesh mesh = navtest::SnakeCorridor(12, 9, 1);
    // The map name has to stay "maze": a request whose map is no longer the installed one is
    // answered with Failed.
    NaviHandler::UpdateData("maze", mesh.triangles, {}, mesh.grid, mesh.rect, mesh.step);
    // After the joins the main thread can read the tickets without the lock, and the locals
    // captured by reference have outlived their users.
    for (auto& th : threads) th.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(answered.load(), kThreads * kEach);
    // A set drops duplicates, so equal sizes mean that no two of the 24 requests got the same
    // ticket.
    EXPECT_EQ(std::set<int32_t>(tickets.begin(), tickets.end()).size(), tickets.size());
    EXPECT_EQ(NaviHandler::Current()->AnswerCount(), 0u);
}

TEST_F(NaviThreads, ReleaseStopsTheThreadWithinOnePass) {
    std::vector<int32_t> tickets;
    // The queue is made long so that Release is likely to arrive while requests are still waiting.
    for (int i = 0; i < 200; ++i) tickets.push_back(NaviHandler::Request("maze", start, end, false));
    ASSERT_TRUE(WaitForTicket(tickets.front()));
    // Taken before Release, because Current() is null afterwards and the counters are still read
    // through this pointer.
    const auto processor = NaviHandler::Current();
    NaviHandler::Release();
    // Release has joined the thread: nothing is running, queued or stored afterwards.
    EXPECT_FALSE(processor->SeekThreadRunning());
    EXPECT_EQ(processor->QueuedCount(), 0u);
    EXPECT_EQ(processor->AnswerCount(), 0u);
    EXPECT_EQ(NaviHandler::Current(), nullptr);
    for (int32_t t : tickets) EXPECT_FALSE(NaviHandler::HasTicket(t));
    // Without a processor, Request returns 0, which is not a valid ticket as real ones are
    // positive.
    EXPECT_EQ(NaviHandler::Request("maze", start, end, false), 0);
    EXPECT_EQ(NaviHandler::RequestSeekAsync("maze", start, end, false).Code, SeekerStatuCode::NoMeshData);
}

TEST_F(NaviThreads, InitilizeReplacesTheProcessor) {
    const auto first = NaviHandler::Current();
    const int32_t ticket = NaviHandler::Request("maze", start, end, false);
    NaviHandler::initilize();
    EXPECT_NE(NaviHandler::Current(), first);
    EXPECT_FALSE(first->SeekThreadRunning());
    EXPECT_FALSE(NaviHandler::HasTicket(ticket));
    // Here a processor exists but holds no map named "maze", so the code is Failed; with no
    // processor at all it is NoMeshData.
    EXPECT_EQ(NaviHandler::RequestSeekAsync("maze", start, end, false).Code, SeekerStatuCode::Failed);  // no map yet
}

TEST_F(NaviThreads, TheEngineReleasesTheServiceBeforeItGoes) {
    // Stops the fixture's processor first, so that the one under test is started while the engine
    // exists.
    NaviHandler::Release();
    constexpr int64_t kStartMs = 1000000000000;
    engine::EngineOptions options;
    options.clock.wallClockStartMs = kStartMs;
    options.printLog = false;
    auto eng = std::make_unique<engine::Engine>(options);
    NaviHandler::initilize();
    const auto processor = NaviHandler::Current();
    const navtest::NavTestMesh mesh = navtest::SnakeCorridor(12, 9, 1);
    NaviHandler::UpdateData("maze", mesh.triangles, {}, mesh.grid, mesh.rect, mesh.step);
    const int32_t ticket = NaviHandler::Request("maze", start, end, false);
    ASSERT_TRUE(WaitForTicket(ticket));
    // The seek thread stamps its answers with the engine's wall clock.
    EXPECT_EQ(NaviHandler::GetPathData(ticket)->timestramp, kStartMs);
    // Leaves work in the queue, so the engine is destroyed while the service is probably busy.
    for (int i = 0; i < 50; ++i) NaviHandler::Request("maze", start, end, false);
    eng.reset();
    EXPECT_FALSE(processor->SeekThreadRunning());
    EXPECT_EQ(processor->QueuedCount(), 0u);
    EXPECT_EQ(NaviHandler::Current(), nullptr);
    // Turns printing back on for later tests, as the engine was created with printLog off.
    engine::Debug::SetPrintEnabled(true);
}
