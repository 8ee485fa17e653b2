// The server clock's tick thread: zero until the clock exists, ticks in steps of the interval,
// stops and joins at release, and is read from several threads while the main thread starts
// and releases it. Run under ThreadSanitizer in CI (filter *Threads*).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "support/GameSideFixture.h"
#include "support/Poll.h"

namespace noxtest {
namespace {

class AppClockThreads : public GameSideTest {
protected:
    // Waits (bounded) for the tick thread to move the clock past t.
    static bool AdvancesPast(int64_t t) {
        return PollUntil([t] { return AppClock::GetTime() > t; }, {}, std::chrono::seconds(5));
    }
};

TEST_F(AppClockThreads, TheClockReadsZeroUntilItExistsAndTicksInStepsOfTheInterval) {
    EXPECT_EQ(AppClock::GetTime(), 0);
    AppClock::InitilizeServerTime(1000);  // no clock yet: logged, ignored
    EXPECT_EQ(AppClock::GetTime(), 0);
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "AppClock: server time 1000 before the clock was initialised"));

    AppClock::Initilize();
    EXPECT_FALSE(AppClock::IsTicking());
    EXPECT_EQ(AppClock::GetTime(), 0);
    AppClock::InitilizeServerTime(1000);
    EXPECT_TRUE(AppClock::IsTicking());
    ASSERT_TRUE(AdvancesPast(1000));
    EXPECT_EQ(AppClock::GetTime() % 100, 0);

    AppClock::InitilizeServerTime(5000);  // only sets the time; the one thread goes on
    int64_t t = AppClock::GetTime();
    EXPECT_GE(t, 5000);
    EXPECT_EQ(t % 100, 0);
    EXPECT_TRUE(AppClock::IsTicking());

    AppClock::Release();  // stops and joins the thread
    EXPECT_FALSE(AppClock::IsTicking());
    EXPECT_EQ(AppClock::GetTime(), 0);
    AppClock::Release();
}

class AppClockReleaseThreads : public ::testing::Test {
protected:
    void TearDown() override { AppClock::Release(); }
};

TEST_F(AppClockReleaseThreads, GetTimeFromSeveralThreadsWhileReleaseRuns) {
    constexpr int kReaders = 4, kRounds = 30;
    constexpr int64_t kServerTime = 1000000;
    std::atomic<bool> stop{false};
    std::atomic<int64_t> reads{0}, odd{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < kReaders; ++t)
        readers.emplace_back([&] {
            while (!stop.load()) {
                // 0 without a clock; else the server time, moved on in whole ticks.
                const int64_t now = AppClock::GetTime();
                if (now != 0 && (now < kServerTime || now % AppClock::kInterval != 0)) ++odd;
                ++reads;
            }
        });
    for (int round = 0; round < kRounds; ++round) {
        AppClock::Initilize();
        AppClock::InitilizeServerTime(kServerTime);
        ASSERT_TRUE(AppClock::IsTicking());
        const int64_t seen = reads.load();
        while (reads.load() < seen + 32) std::this_thread::yield();
        AppClock::Release();  // the readers go on reading meanwhile
        ASSERT_FALSE(AppClock::IsTicking());
        EXPECT_EQ(AppClock::GetTime(), 0);
    }
    // Once Release has returned, every thread reads 0.
    std::atomic<int64_t> afterRelease{-1};
    std::thread late([&] { afterRelease = AppClock::GetTime(); });
    late.join();
    stop = true;
    for (auto& r : readers) r.join();
    EXPECT_EQ(afterRelease.load(), 0);
    EXPECT_EQ(odd.load(), 0);
}

}  // namespace
}  // namespace noxtest
