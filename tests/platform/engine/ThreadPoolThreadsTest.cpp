#include "platform/engine/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Stop lets every queued job finish, including jobs queued by running jobs, and leaves no
// worker; the pool starts again on the next job. A job that throws does not end its worker.
TEST(ThreadPoolThreadsTest, StopFinishesEveryQueuedJobAndJoinsTheWorkers) {
    std::atomic<int> done{0};
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(engine::ThreadPool::QueueUserWorkItem([&done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::ThreadPool::QueueUserWorkItem([&done] { ++done; });
            ++done;
        }));
    ASSERT_TRUE(engine::ThreadPool::QueueUserWorkItem([] { throw std::runtime_error("job broke"); }));
    engine::ThreadPool::Stop();
    EXPECT_EQ(done, 40);
    EXPECT_EQ(engine::ThreadPool::WorkerCount(), 0u);

    ASSERT_TRUE(engine::ThreadPool::QueueUserWorkItem([&done] { ++done; }));
    engine::ThreadPool::Stop();
    EXPECT_EQ(done, 41);
    EXPECT_FALSE(engine::ThreadPool::QueueUserWorkItem({}));
}

}  // namespace
