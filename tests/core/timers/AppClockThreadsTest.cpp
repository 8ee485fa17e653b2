// The server clock read from several threads while the main thread starts and releases it.
// Run under ThreadSanitizer in CI (filter *Threads*).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "core/timers/AppClock.h"

namespace {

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
