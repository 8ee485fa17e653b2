/*
 * Steps a real engine frame by frame to check when the main-thread queue runs its actions, then
 * uses several threads to check queueing and background jobs. The single-threaded tests queue
 * actions, run frames and compare what ran, covering delays, order, exceptions and release. The
 * threaded ones steer jobs with gates or count them with atomics to test the limit of eight at a
 * time. The queue lives on an engine object named "_NoxLoom", so the fixture releases it before
 * the engine goes down.
 */
#include "launcher/version/NoxLoom.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {
using VelaLauncher::Version::NoxLoom;

class NoxLoomTest : public noxtest::EngineTest {
protected:
    void TearDown() override {
        NoxLoom::Release();
        EngineTest::TearDown();
    }
    double Now() const { return engine->clock().time(); }
    // Objects already marked as destroyed may still be listed, so they are skipped. The comparison
    // adds 0 or 1 for each object.
    size_t LoomObjects() const {
        size_t n = 0;
        for (engine::GameObject* o : engine->AllObjects()) n += o->name() == "_NoxLoom" && !o->IsDestroyed();
        return n;
    }
};

// `frameBefore` ends up as the time of the last frame before the action ran. With it below
// queuedAt + 1 and the run at or after that moment, no earlier frame could have been the right
// one. An action that does not run leaves ranAt at -1 after three seconds and fails the first
// check.
TEST_F(NoxLoomTest, ADelayOfOneSecondRunsOnTheFirstFrameASecondLaterNeverBefore) {
    Frames(3);
    const double queuedAt = Now();
    double ranAt = -1;
    double frameBefore = -1;
    ASSERT_TRUE(NoxLoom::QueueOnMainThread([&] { ranAt = Now(); }, 1.0f));
    while (ranAt < 0 && Now() < queuedAt + 3) {
        frameBefore = Now();
        Frames(1);
    }
    EXPECT_GE(ranAt, queuedAt + 1.0);
    EXPECT_LT(frameBefore, queuedAt + 1.0);
}

// The action queued from inside "a" must wait for the next frame. If the queue ran it in the same
// pass, an action that queues itself again would keep the frame from ending.
TEST_F(NoxLoomTest, ActionsRunInQueueOrderOnTheNextFrameAndLaterOnesWaitAFrame) {
    std::vector<std::string> ran;
    NoxLoom::QueueOnMainThread([&] {
        ran.push_back("a");
        NoxLoom::QueueOnMainThread([&] { ran.push_back("queued during the drain"); });
    });
    NoxLoom::QueueOnMainThread([&] { ran.push_back("b"); });
    // Queueing does not run the action on the spot, even from the main thread.
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "queued during the drain"}));
    EXPECT_EQ(LoomObjects(), 1u);
}

TEST_F(NoxLoomTest, AFailingActionIsLoggedAndTheRestOfTheFrameStillRuns) {
    std::vector<int> ran;
    NoxLoom::QueueOnMainThread([] { throw std::runtime_error("broken step"); });
    NoxLoom::QueueOnMainThread([&] { ran.push_back(1); });
    // An exception that is no std::exception has no message to look for, so only the count of two
    // errors at the end covers it.
    NoxLoom::QueueOnMainThread([] { throw 7; }, 0.5f);
    NoxLoom::QueueOnMainThread([&] { ran.push_back(2); }, 0.5f);
    Frames(1);
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_TRUE(HasLog(engine::LogType::Error, "broken step"));
    RunFramesUntil([&] { return ran.size() == 2; });
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(CountLog(engine::LogType::Error), 2);
}

// Release drops what was queued; a later call makes a fresh queue, also within the frame of
// the Release and from inside an action.
TEST_F(NoxLoomTest, ACallAfterReleaseMakesAFreshQueue) {
    int dropped = 0, ran = 0;
    NoxLoom::QueueOnMainThread([&] { ++dropped; });
    NoxLoom::QueueOnMainThread([&] { ++dropped; }, 0.1f);
    NoxLoom::Release();
    EXPECT_TRUE(NoxLoom::QueueOnMainThread([&] { ++ran; }));
    Frames(10);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(LoomObjects(), 1u);

    // The action releases the very queue that is running it. The one it queues afterwards belongs
    // to the fresh queue and therefore runs a frame later: `ran` is still 1 after the first frame
    // and 2 after the second.
    NoxLoom::QueueOnMainThread([&] {
        NoxLoom::Release();
        NoxLoom::QueueOnMainThread([&] { ++ran; });
    });
    NoxLoom::QueueOnMainThread([&] { ++ran; }, 0.01f);  // the released queue's: dropped
    Frames(1);
    EXPECT_EQ(ran, 1);
    Frames(1);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(LoomObjects(), 1u);
    ASSERT_NE(NoxLoom::Current(), nullptr);
    EXPECT_EQ(NoxLoom::Current()->gameObject()->name(), "_NoxLoom");
}

TEST_F(NoxLoomTest, DestroyingTheObjectLetsTheNextCallStartAgain) {
    // Current() makes the queue object when there is none, which the main thread is able to do.
    ASSERT_NE(NoxLoom::Current(), nullptr);
    engine::Object::Destroy(NoxLoom::Current()->gameObject());
    Frames(1);
    EXPECT_EQ(LoomObjects(), 0u);
    int ran = 0;
    EXPECT_TRUE(NoxLoom::QueueOnMainThread([&] { ++ran; }));
    Frames(1);
    EXPECT_EQ(ran, 1);
}

// Adds nothing to the fixture; the separate suite name lets the threaded tests be selected on
// their own.
class NoxLoomThreadsTest : public NoxLoomTest {};

TEST_F(NoxLoomThreadsTest, OtherThreadsQueueOntoTheLiveQueueOnly) {
    std::atomic<int> ran{0};
    bool early = true;
    // With no queue yet, a call from another thread returns false and does not create one. The
    // join orders the write to `early` before the check.
    std::thread([&] { early = NoxLoom::QueueOnMainThread([&] { ++ran; }); }).join();
    EXPECT_FALSE(early);
    // The error was logged on another thread, so it is delivered here before the log is searched.
    engine::Debug::DeliverPending();
    EXPECT_TRUE(HasLog(engine::LogType::Error, "no queue is live"));

    // Creates the queue on the main thread, which the producers below depend on.
    ASSERT_NE(NoxLoom::Current(), nullptr);
    Frames(1);
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&] {
            // Odd rounds queue for the next frame and even ones with a delay, so both kinds arrive
            // mixed: 4 threads with 100 actions each give 400.
            for (int i = 0; i < 100; ++i) NoxLoom::QueueOnMainThread([&] { ++ran; }, i % 2 ? 0.0f : 0.2f);
        });
    for (std::thread& t : producers) t.join();
    EXPECT_TRUE(RunFramesUntil([&] { return ran == 400; }));
}

// Each job waits for its own gate, so the test decides which job ends when.
class Gates {
public:
    // get_future may be called only once per promise, so the shared futures are taken here and
    // copied out as often as needed.
    explicit Gates(int n) {
        for (int i = 0; i < n; ++i) promises_.emplace_back();
        for (auto& p : promises_) futures_.push_back(p.get_future().share());
    }
    std::shared_future<void> gate(int i) const { return futures_[i]; }
    // May be called once per gate: a second set_value on the same promise throws.
    void open(int i) { promises_[i].set_value(); }

private:
    std::vector<std::promise<void>> promises_;
    std::vector<std::shared_future<void>> futures_;
};

TEST_F(NoxLoomThreadsTest, WithEightJobsRunningANinthRunAsyncBlocksItsCallerUntilOneEnds) {
    Gates gates(9);
    std::atomic<int> started{0};
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(NoxLoom::RunAsync([&started, g = gates.gate(i)] {
            ++started;
            g.wait();
        }));
    ASSERT_TRUE(noxtest::PollUntil([&] { return started == 8; }));
    EXPECT_EQ(NoxLoom::RunningJobs(), 8);

    std::atomic<bool> returned{false};
    // The ninth call blocks its caller, so it gets a thread of its own and the test can go on to
    // open a gate.
    std::thread ninth([&] {
        NoxLoom::RunAsync([&started, g = gates.gate(8)] {
            ++started;
            g.wait();
        });
        returned = true;
    });
    // That something does not happen cannot be polled for, so the call gets 50 ms in which a wrong
    // return would show.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(returned);
    EXPECT_EQ(started, 8);

    gates.open(3);
    EXPECT_TRUE(noxtest::PollUntil([&] { return returned.load(); }));
    ninth.join();
    EXPECT_TRUE(noxtest::PollUntil([&] { return started == 9; }));
    // Seven of the first jobs and the ninth are running now.
    EXPECT_EQ(NoxLoom::RunningJobs(), 8);
    // Gate 3 is left out because it is already open.
    for (int i : {0, 1, 2, 4, 5, 6, 7, 8}) gates.open(i);
    EXPECT_TRUE(noxtest::PollUntil([] { return NoxLoom::RunningJobs() == 0; }));
}

TEST_F(NoxLoomThreadsTest, SixteenCallersAtOnceNeverRunMoreThanEight) {
    std::atomic<int> active{0}, most{0}, done{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 16; ++c)
        callers.emplace_back([&] {
            for (int j = 0; j < 4; ++j)
                NoxLoom::RunAsync([&] {
                    // Raises `most` to the highest count seen. A failed exchange reloads `seen`,
                    // so the loop ends once this job or another has stored a value at least as
                    // high.
                    const int now = ++active;
                    int seen = most.load();
                    while (now > seen && !most.compare_exchange_weak(seen, now)) {
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    --active;
                    ++done;
                });
        });
    for (std::thread& t : callers) t.join();
    EXPECT_TRUE(noxtest::PollUntil([&] { return done == 64; }, {}, std::chrono::seconds(10)));
    EXPECT_LE(most.load(), NoxLoom::maxThreads);
    // Shows that jobs do overlap; running them one after another would also satisfy the upper
    // limit.
    EXPECT_GE(most.load(), 2);
    // `done` rises inside the job, before the job is taken off the count, so the count needs its
    // own wait.
    EXPECT_TRUE(noxtest::PollUntil([] { return NoxLoom::RunningJobs() == 0; }));
}

// A job that throws must still free its place, or eight such jobs would block later callers. The
// queue is created first because the second job queues from its own thread.
TEST_F(NoxLoomThreadsTest, AFailingJobStillLowersTheCountAndTheResultComesBackThroughTheQueue) {
    ASSERT_NE(NoxLoom::Current(), nullptr);
    int delivered = 0;
    ASSERT_TRUE(NoxLoom::RunAsync([] { throw std::runtime_error("job broke"); }));
    ASSERT_TRUE(NoxLoom::RunAsync([&delivered] { NoxLoom::QueueOnMainThread([&delivered] { ++delivered; }); }));
    EXPECT_TRUE(noxtest::PollUntil([] { return NoxLoom::RunningJobs() == 0; }));
    EXPECT_TRUE(RunFramesUntil([&] { return delivered == 1; }));
    engine::Debug::DeliverPending();
    EXPECT_TRUE(HasLog(engine::LogType::Error, "job broke"));
}

}  // namespace
