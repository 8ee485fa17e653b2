/*
 * Exercises the timers in two ways: through TimerMgr, whose timers advance while Frames runs the
 * simulated engine, and through pools local to a test, whose passes are made by hand with Check. A
 * normal pool's Check is given the pass time, so those tests pick their own moments without
 * running frames. Pass times and deadlines are in milliseconds, while Stall and countdown lengths
 * are in seconds. The fixture starts the service before each test, so tests of the released state
 * call Release themselves. Most callbacks write into locals of their test by reference, and the
 * checks then read those locals.
 */
#include <gtest/gtest.h>

#include "core/timers/TimerMgr.h"
#include "core/timers/TimerUtils.h"
#include "platform/engine/scene/GameObject.h"
#include "support/ServiceFixture.h"

using namespace VelaTimer;

namespace {

class TimerTest : public coretest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The static setters refuse with -1 until the service is started, so this has to come
        // before a test sets its first timer.
        TimerMgr::Initilize();
    }
    double Now() const { return TimerUtils::GetNowTime(); }
    // Moves the simulated clock without running a frame.
    void Stall(double seconds) { engine->clock().AdvanceSimulated(seconds); }
};

// A 250 ms step is exactly 25 frames of 10 ms, so step ticks fall on a frame instead of between
// two.
class TimerTest10ms : public TimerTest {
protected:
    void Customize(engine::EngineOptions& o) override { o.clock.frameStep = 0.010; }
};

// Counts its completions into the counter its test hands it.
class Owner : public engine::Component {
public:
    // The counter is borrowed, not owned, and has to outlive the component: the test reads it
    // after the object is destroyed.
    explicit Owner(int* calls) : calls_(calls) {}
    void OnComplete(int32_t) { ++*calls_; }

private:
    int* calls_;
};

}  // namespace

// Countdowns, repeating timers and per-frame callbacks draw their ids from one counter, so ids set
// one after another differ by exactly 1 whichever setter was used.
TEST_F(TimerTest, IdsComeFromOneSequenceAndMissingHandlersAreRefused) {
    CompleteHandler c([](int32_t) {});
    EveryHandler e([](int32_t, int32_t) {});
    int32_t a = TimerMgr::SetCountDown(1, c);
    int32_t b = TimerMgr::SetEverySecond(e, 1);
    int32_t f = TimerMgr::SetFixTimer([] {});
    int32_t d = TimerMgr::SetEveryMinute(e, 1);
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(f, b + 1);
    EXPECT_EQ(d, f + 1);
    size_t before = TimerMgr::Instance()->normalPool().size();
    // A missing completion handler is refused even when a valid tick handler comes with it, and a
    // refused call must leave no record behind in the pool.
    EXPECT_EQ(TimerMgr::SetDeadLine(Now() + 1, nullptr, e), -1);
    EXPECT_EQ(TimerMgr::SetCountDownbyStep(1, 0.5, nullptr, e), -1);
    EXPECT_EQ(TimerMgr::SetEveryMillSecond(nullptr, 5), -1);
    EXPECT_EQ(TimerMgr::Instance()->normalPool().size(), before);
}

// A deadline is compared strictly with the pass time: t + 100 stays quiet at t + 100 and fires at
// t + 100.5. One that is already 5 s old when set is accepted and fires on the first pass.
TEST_F(TimerTest, DeadlineFiresOnlyWhenStrictlyPast) {
    NormalTimerPool pool;
    std::vector<int32_t> fired;
    CompleteHandler c([&](int32_t id) { fired.push_back(id); });
    double t = Now();
    int32_t past = pool.SetDeadLine(t - 5000, c);
    int32_t equal = pool.SetDeadLine(t + 100, c);
    pool.Check(t);
    EXPECT_EQ(fired, (std::vector<int32_t>{past}));
    pool.Check(t + 100);
    EXPECT_EQ(fired.size(), 1u);
    pool.Check(t + 100.5);
    EXPECT_EQ(fired, (std::vector<int32_t>{past, equal}));
    pool.Check(t + 200);  // each fires once
    EXPECT_EQ(fired.size(), 2u);
}

// After a late call the wait starts again from the pass that made it. With a 2 s interval the pass
// at 7000 calls once, 8000 is quiet and 9000 calls again; a timer held to its original grid would
// have fired at 8000.
TEST_F(TimerTest, RepeatingTimerDoesNotCatchUpAfterAStall) {
    NormalTimerPool pool;
    int calls = 0;
    double t0 = Now();
    pool.SetEverySecond([&](int32_t, int32_t time) {
        ++calls;
        // A plain repeating timer passes 0 here, where a countdown passes the time left.
        EXPECT_EQ(time, 0);
    }, 2);
    pool.Check(t0 + 7000);  // a 7 s stall: one call
    EXPECT_EQ(calls, 1);
    pool.Check(t0 + 8000);
    EXPECT_EQ(calls, 1);
    pool.Check(t0 + 9000);  // 2 s of passes later
    EXPECT_EQ(calls, 2);
}

// Both deadlines are due in the same pass and run in the order they were set, so the first can
// still cancel the second. The pass has to honour removals made while it is running.
TEST_F(TimerTest, RemovalsInsideCallbacks) {
    NormalTimerPool pool;
    double t = Now();
    std::vector<std::string> calls;
    // Captured by reference because the id is known only after the callback that removes it has
    // been set.
    int32_t second = 0;
    pool.SetDeadLine(t, [&](int32_t) {
        calls.push_back("first");
        pool.Remove(second);
    });
    second = pool.SetDeadLine(t, [&](int32_t) { calls.push_back("second"); });
    pool.Check(t + 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

    // A tick that removes itself and one that removes a later timer and adds a new one in
    // its place (the new one reuses the freed record): the removed id never fires, and the
    // new one waits for the next pass.
    calls.clear();
    std::vector<int32_t> ticked;
    int32_t victim = 0, replacement = 0, self = 0;
    self = pool.SetEverySecond([&](int32_t id, int32_t) {
        ticked.push_back(id);
        pool.Remove(self);
    }, 1);
    pool.SetEverySecond([&](int32_t id, int32_t) {
        ticked.push_back(id);
        // Done on the first tick alone, so the second pass shows an undisturbed run of this timer
        // followed by the replacement.
        if (replacement == 0) {
            pool.Remove(victim);
            replacement = pool.SetEverySecond([&](int32_t rid, int32_t) { ticked.push_back(rid); }, 1);
        }
    }, 1);
    victim = pool.SetEverySecond([&](int32_t id, int32_t) { ticked.push_back(id); }, 1);
    pool.Check(t + 1001);
    // self + 1 is the second timer, whose id is not stored but follows in sequence.
    EXPECT_EQ(ticked, (std::vector<int32_t>{self, self + 1}));
    ticked.clear();
    pool.Check(t + 2001);
    EXPECT_EQ(ticked, (std::vector<int32_t>{self + 1, replacement}));
}

TEST_F(TimerTest, CountDownTicksWholeSecondsLeftThenCompletes) {
    Frames(1);
    double start = Now();
    std::vector<std::pair<int, int>> ticks;  // (ms since start, seconds left)
    int completedAt = -1;
    int32_t id = TimerMgr::SetCountDown(3, [&](int32_t) { completedAt = static_cast<int>(Now() - start); },
                                        [&](int32_t, int32_t left) { ticks.emplace_back(static_cast<int>(Now() - start), left); });
    ASSERT_GT(id, 0);
    Stall(0.010);  // the frame that set it ran 10 ms longer
    // The passes now fall 10 ms after the whole seconds. The one at 1010 ms has 1.99 s left, cut
    // to 1; the one at 2010 ms has 0.99 s left, cut to 0. 120 frames are 4 s, enough to show that
    // nothing follows completion.
    Frames(120);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].second, 1);
    EXPECT_NEAR(ticks[0].first, 1010, 1);
    EXPECT_EQ(ticks[1].second, 0);
    EXPECT_NEAR(ticks[1].first, 2010, 1);
    EXPECT_NEAR(completedAt, 3010, 1);  // the first frame past the deadline; no tick follows
}

// Here the tick carries milliseconds left. At 1000 ms the fourth step is due while the deadline is
// not yet strictly past, so a tick with 0 left comes before the completion.
TEST_F(TimerTest10ms, CountDownByStepTicksMillisecondsLeft) {
    Frames(1);
    std::vector<int32_t> left;
    int completed = 0;
    TimerMgr::SetCountDownbyStep(1, 0.25, [&](int32_t) { ++completed; }, [&](int32_t, int32_t ms) { left.push_back(ms); });
    Frames(150);
    EXPECT_EQ(left, (std::vector<int32_t>{750, 500, 250, 0}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TimerTest, EveryMillisecondSecondMinuteAndPerFrame) {
    Frames(1);
    int ms = 0, sec = 0, min = 0, frame = 0;
    TimerMgr::SetEveryMillSecond([&](int32_t, int32_t) { ++ms; }, 100);
    TimerMgr::SetEverySecond([&](int32_t, int32_t) { ++sec; }, 1);
    TimerMgr::SetEveryMinute([&](int32_t, int32_t) { ++min; }, 1);
    TimerMgr::SetFixTimer([&] { ++frame; });
    // A frame is a thirtieth of a second, so the 100 ms timer is due at every third frame and
    // gives 10 calls.
    Frames(30);  // 1 s in 30 frames
    EXPECT_EQ(frame, 30);
    EXPECT_EQ(ms, 10);
    EXPECT_EQ(sec, 1);
    EXPECT_EQ(min, 0);
    // The stall runs no pass, so the minute timer notices the elapsed time in the next frame.
    Stall(60);
    Frames(1);
    EXPECT_EQ(min, 1);
}

// A pass stops once its budget is spent, and the next one resumes after the last callback that
// ran. A slow callback therefore delays the others by a frame but does not starve them.
TEST_F(TimerTest, FrameCallbacksShareTheBudgetAndTakeTurns) {
    Frames(1);
    std::vector<int> order;
    TimerMgr::SetFixTimer([&] {
        order.push_back(1);
        Stall(0.020);  // longer than the 16 ms budget
    });
    // The index is copied, since the callback runs after the loop variable is gone.
    for (int i = 2; i <= 5; ++i) TimerMgr::SetFixTimer([&order, i] { order.push_back(i); });
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1}));
    order.clear();
    Frames(1);
    // The slow callback comes last this time, so its overrun cuts off nobody.
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 5, 1}));
}

// One handle may be registered twice, with two ids and two calls per pass. Removal by id finds the
// handler and then drops that handler's earliest registration, which may carry a different id.
TEST_F(TimerTest, FrameCallbackRemovalByHandlerAndId) {
    FrameTimerPool pool;
    std::vector<std::string> calls;
    FixFrameHandle h([&] { calls.push_back("h"); });
    int32_t first = pool.SetFixTimer(h);
    int32_t second = pool.SetFixTimer(h);
    // Declared before it is assigned so that the lambda can capture the handle under which it is
    // registered.
    FixFrameHandle self;
    self = FixFrameHandle([&] {
        calls.push_back("self");
        pool.RemoveFixTimer(self);
    });
    pool.SetFixTimer(self);
    pool.Check();
    EXPECT_EQ(calls, (std::vector<std::string>{"h", "h", "self"}));
    calls.clear();
    EXPECT_TRUE(pool.Remove(second));  // removes the earliest registration of h
    // The call above took out this registration, so its id is no longer found, while h still runs
    // once per pass.
    EXPECT_FALSE(pool.Remove(first));
    pool.Check();
    EXPECT_EQ(calls, (std::vector<std::string>{"h"}));
}

// The budget starts at 16 ms and follows the measured rate: at 30 frames per second, 1000 / 30 is
// 33.3, cut to 33.
TEST_F(TimerTest, FrameRateMeasurementSetsTheBudget) {
    TimerMgr* mgr = TimerMgr::Instance();
    EXPECT_EQ(mgr->framePool().timePreFrame(), 16);
    Frames(40);
    EXPECT_NEAR(mgr->framePool().fps(), 30.0f, 1.0f);
    EXPECT_EQ(mgr->framePool().timePreFrame(), 33);
}

// A handler bound to a component is skipped once its object is destroyed, but the due timer still
// leaves the pool, so dead owners do not pile up records.
TEST_F(TimerTest, HandlerOfADestroyedObjectIsNotCalledButIsRemoved) {
    int calls = 0;
    auto* owner = engine::GameObject::Create("o")->AddComponent<Owner>(&calls);
    int32_t id = TimerMgr::SetCountDown(0.01, CompleteHandler::Bind(owner, &Owner::OnComplete));
    engine::Object::Destroy(owner->gameObject());
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TimerMgr::Instance()->normalPool().size(), 0u);
    TimerMgr::Remove(id);  // stale id: no-op
}

TEST_F(TimerTest, ThrowingCallbacksAreLoggedAndPassesGoOn) {
    Frames(1);
    int later = 0;
    int32_t id = TimerMgr::SetCountDown(0, [](int32_t) { throw std::runtime_error("boom"); });
    TimerMgr::SetCountDown(0, [&](int32_t) { ++later; });
    TimerMgr::SetFixTimer([] { throw std::runtime_error("frame"); });
    Frames(2);
    EXPECT_EQ(later, 1);
    int complete = 0, frameErr = 0;
    for (auto& e : log) {
        // rfind from position 0 can match only at the very start, so this counts messages by their
        // prefix.
        complete += e.message.rfind("CheckComplete error=boom", 0) == 0;
        frameErr += e.message.rfind("FrameTimerPool Call error=frame", 0) == 0;
    }
    EXPECT_EQ(complete, 1);
    // The frame callback stays registered after throwing and is logged in both frames, whereas the
    // countdown is used up by its first attempt.
    EXPECT_EQ(frameErr, 2);
    EXPECT_EQ(TimerMgr::Instance()->normalPool().size(), 0u);  // removed although it threw
    (void)id;
}

// Removal can arrive after shutdown, so it must do nothing instead of bringing the service and its
// object back.
TEST_F(TimerTest, RemoveAfterReleaseDoesNotRecreate) {
    int32_t id = TimerMgr::SetEverySecond([](int32_t, int32_t) {}, 1);
    TimerMgr::Release();
    TimerMgr::Remove(id);
    TimerMgr::RemoveFixTimer([] {});
    EXPECT_EQ(TimerMgr::Instance(), nullptr);
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find(TimerMgr::Tag), nullptr);
}

TEST_F(TimerTest, SetWithoutTheServiceIsRefusedAndLoggedOnce) {
    TimerMgr::Release();
    int calls = 0;
    EXPECT_EQ(TimerMgr::SetCountDown(0, [&](int32_t) { ++calls; }), -1);
    EXPECT_EQ(TimerMgr::SetFixTimer([&] { ++calls; }), -1);
    EXPECT_EQ(TimerMgr::SetEverySecond([&](int32_t, int32_t) { ++calls; }, 1), -1);
    // Three setters are refused but one error is logged, which is why it names SetCountDown, the
    // first of them.
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "TimerMgr.SetCountDown before Initilize or after Release; the timer is not set (-1)"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "TimerMgr.SetCountDown before Initilize or after Release"));
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::GameObject::Find(TimerMgr::Tag), nullptr);
    // Release is not final: the service can be started again and accepts timers as before.
    TimerMgr::Initilize();
    EXPECT_GT(TimerMgr::SetCountDown(0, [&](int32_t) { ++calls; }), 0);
    Frames(2);
    EXPECT_EQ(calls, 1);
}

// The pool starts with 30 spare records. Setting 120 timers uses those up and needs 90 more; when
// all 120 come back, 100 are kept and 20 are let go.
TEST_F(TimerTest, RecordPoolKeepsAtMostOneHundred) {
    NormalTimerPool pool;
    EXPECT_EQ(pool.pooledRecords(), 30u);
    std::vector<int32_t> ids;
    for (int i = 0; i < 120; ++i) ids.push_back(pool.SetEveryMillSecond([](int32_t, int32_t) {}, 10));
    EXPECT_EQ(pool.pooledRecords(), 0u);
    for (int32_t id : ids) pool.Remove(id);
    EXPECT_EQ(pool.pooledRecords(), 100u);
}
