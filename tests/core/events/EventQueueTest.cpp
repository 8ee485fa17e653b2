/*
 * Tests the path of an event from Dispatch through the shared queue to its handlers. Dispatch only
 * queues, and only if somebody listens; a later frame on the main thread drains the queue and
 * calls the handlers. The tests therefore alternate dispatches with Frames(n) and look at what has
 * arrived. They cover the timing of drains, handlers that throw, redispatch or release the queue,
 * destroyed receivers, and dispatches from worker threads. The queue must have been created with
 * Initilize, which the fixture does, or events are dropped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/events/BaseObject.h"
#include "core/events/BaseWidget.h"
#include "core/events/VelaEventListener.h"
#include "core/events/VelaEventTrigger.h"
#include "platform/engine/scene/GameObject.h"
#include "support/ServiceFixture.h"

using namespace VelaEvent;

namespace {

// Records the events it hears, and counts them into the counter its test hands it (if any).
class Listener : public engine::Component {
public:
    // The counter belongs to the test and must outlive the component. It lets a test count calls
    // after the component, and `got` with it, has been freed.
    explicit Listener(int* calls = nullptr) : calls_(calls) {}
    std::vector<std::string> got;
    void OnEvent(const TriggerEventArgs& a) {
        got.push_back(a.EventName());
        if (calls_) ++*calls_;
    }

private:
    int* calls_;
};

class Widget : public BaseWidget {};

class EventQueueTest : public coretest::ServiceTest {
protected:
    // The base fixture goes first; the queue and the global listener table are then set up on top
    // of it.
    void SetUp() override {
        ServiceTest::SetUp();
        VelaEventTrigger::Initilize();
        VelaEventListener::Initilize();
    }
    // The listener table set up here is released before the base class releases its own services.
    void ReleaseServices() override {
        VelaEventListener::Release();
        ServiceTest::ReleaseServices();
    }
};

// Drains every 4 ms frame that is at least 10 ms after the previous drain.
class EventQueueFastFrames : public EventQueueTest {
protected:
    // With 4 ms steps several frames fit between two drains, which makes the 10 ms spacing
    // visible.
    void Customize(engine::EngineOptions& o) override { o.clock.frameStep = 0.004; }
};

}  // namespace

TEST_F(EventQueueTest, NothingIsQueuedWithoutListeners) {
    TriggerEvent table;
    // No entry exists for "none", so the dispatch leaves the queue untouched.
    table.Dispatch("none");
    EXPECT_EQ(VelaEventTrigger::QueuedCount(), 0u);

    TriggerEventHandler h([](const TriggerEventArgs&) {});
    table.AddListener("e", h);
    table.RemoveListener("e", h);
    EXPECT_TRUE(table.HasEntry("e"));  // the entry stays, empty
    table.Dispatch("e");
    EXPECT_EQ(VelaEventTrigger::QueuedCount(), 0u);
}

TEST_F(EventQueueTest, EqualHandlerIsAddedOnceAndDeliveryIsLater) {
    auto* l = engine::GameObject::Create("l")->AddComponent<Listener>();
    TriggerEvent table;
    table.AddListener("e", TriggerEventHandler::Bind(l, &Listener::OnEvent));
    // Two Bind calls with the same object and method compare equal, so this add changes nothing.
    // The lambda below is a different handler, which makes two listeners.
    table.AddListener("e", TriggerEventHandler::Bind(l, &Listener::OnEvent));
    int lambdaCalls = 0;
    table.AddListener("e", [&](const TriggerEventArgs&) { ++lambdaCalls; });
    EXPECT_EQ(table.ListenerCount("e"), 2u);

    table.Dispatch("e");
    EXPECT_TRUE(l->got.empty());  // never inside the dispatcher's call
    Frames(1);
    EXPECT_EQ(l->got.size(), 1u);
    EXPECT_EQ(lambdaCalls, 1);
}

TEST_F(EventQueueTest, DispatchSeesTheListAtDispatchTime) {
    TriggerEvent table;
    std::vector<std::string> calls;
    TriggerEventHandler early([&](const TriggerEventArgs&) { calls.push_back("early"); });
    TriggerEventHandler late([&](const TriggerEventArgs&) { calls.push_back("late"); });
    table.AddListener("e", early);
    // The handlers that will run are settled here, not at the drain, so the two changes below
    // affect later dispatches only.
    table.Dispatch("e");
    table.AddListener("e", late);      // after the dispatch: does not get it
    table.RemoveListener("e", early);  // removed after the dispatch: still gets it
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
}

TEST_F(EventQueueFastFrames, DispatchesWithinTenMillisecondsWaitForTheNextDrain) {
    TriggerEvent table;
    std::vector<int> got;
    // The optional is dereferenced unchecked, so each dispatch of "e" in this test must carry an
    // int first.
    table.AddListener("e", [&](const TriggerEventArgs& a) { got.push_back(*a.GetData<int>(0)); });
    Frames(3);  // 12 ms after the queue was made: drains
    // The time of the last drain. While it stays the same no drain has happened, which separates
    // "not drained" from "drained but not delivered".
    double last = VelaEventTrigger::Instance()->lastMillSecond();
    table.Dispatch("e", EventData{1});
    table.Dispatch("e", EventData{2});
    Frames(2);  // 8 ms after the drain: not yet
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(VelaEventTrigger::Instance()->lastMillSecond(), last);
    Frames(1);  // 12 ms: both, in dispatch order
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
}

TEST_F(EventQueueTest, HandlerThatRedispatchesWaitsForTheNextDrain) {
    TriggerEvent table;
    int calls = 0;
    table.AddListener("loop", [&](const TriggerEventArgs&) {
        ++calls;
        // The new event goes into the queue while it is being drained. If the same drain took it
        // up, this handler would keep it running forever.
        table.Dispatch("loop");
    });
    table.Dispatch("loop");
    Frames(1);
    EXPECT_EQ(calls, 1);
    // The redispatched event is already waiting for the next frame, one per drain.
    EXPECT_EQ(VelaEventTrigger::QueuedCount(), 1u);
    Frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(EventQueueTest, FailingHandlerEndsTheDrainAndTheRestKeepTheirOrder) {
    TriggerEvent table;
    std::vector<int> got;
    table.AddListener("e", [&](const TriggerEventArgs& a) {
        int v = *a.GetData<int>(0);
        // Event 1 is delivered, 2 throws and is used up, 3 and 4 stay queued. Event 5, dispatched
        // later, lines up behind them, so the next drain gives 3, 4, 5 and event 2 is not retried.
        if (v == 2) throw std::runtime_error("bad handler");
        got.push_back(v);
    });
    for (int i = 1; i <= 4; ++i) table.Dispatch("e", EventData{i});
    Frames(1);
    EXPECT_EQ(got, (std::vector<int>{1}));
    // One entry in the guard's form, logged as an error.
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "VelaEventTrigger handler error=bad handler"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "VelaEventTrigger handler error=bad handler"));
    double last = VelaEventTrigger::Instance()->lastMillSecond();
    table.Dispatch("e", EventData{5});
    Frames(1);
    EXPECT_EQ(got, (std::vector<int>{1, 3, 4, 5}));
    // The drain time moves on again, so one failing handler does not stop the queue for good.
    EXPECT_GT(VelaEventTrigger::Instance()->lastMillSecond(), last);
}

TEST_F(EventQueueTest, ReleaseInsideAHandlerDropsTheRestOfTheDrain) {
    TriggerEvent table;
    int calls = 0;
    table.AddListener("e", [&](const TriggerEventArgs&) {
        ++calls;
        // The queue is released while it is draining: the second event, already dispatched, must
        // be dropped and the drain must end without touching the released state.
        VelaEventTrigger::Release();
    });
    table.Dispatch("e");
    table.Dispatch("e");
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(VelaEventTrigger::QueuedCount(), 0u);
}

TEST_F(EventQueueTest, HandlerOfADestroyedComponentIsNotCalled) {
    int calls = 0;
    // The test reads `calls` instead of l->got, because l is gone by the time of the check.
    auto* l = engine::GameObject::Create("l")->AddComponent<Listener>(&calls);
    VelaEventListener::AddListener("gone", TriggerEventHandler::Bind(l, &Listener::OnEvent));
    VelaEventListener::Dispatch("gone");
    // Destroy only marks the object; it is freed later. The event was queued before this, so the
    // drain meets a handler whose receiver is marked.
    engine::Object::Destroy(l->gameObject());
    Frames(2);  // marked destroyed before the drain: skipped, and never reached after it is freed
    // The table still has the entry, but its component has been freed. The handler must be
    // recognised as dead without a call into it.
    VelaEventListener::Dispatch("gone");
    Frames(1);
    VelaEventListener::Remove("gone");
    EXPECT_EQ(calls, 0);
}

TEST_F(EventQueueTest, WidgetDispatchWrapsIdAndArguments) {
    auto* w = engine::GameObject::Create("w")->AddComponent<Widget>();
    std::optional<TriggerEventArgs> seen;
    w->AddListener("hit", [&](const TriggerEventArgs& a) { seen = a; });
    w->Dispatch("hit", EventData{std::string("a"), 7});
    Frames(1);
    ASSERT_TRUE(seen);
    // The length is 2 however many arguments the caller gives: the widget's id, then the caller's
    // whole list as one nested element.
    EXPECT_EQ(seen->Length(), 2);
    EXPECT_EQ(seen->GetData<int32_t>(0), w->WidgetID());
    auto inner = seen->GetData<EventData>(1);
    ASSERT_TRUE(inner);
    ASSERT_EQ(inner->size(), 2u);
    EXPECT_EQ((*inner)[0].To<std::string>(), "a");
    EXPECT_EQ((*inner)[1].To<int>(), 7);
}

TEST_F(EventQueueTest, FourThreadsDispatchWhileTheMainThreadDrains) {
    constexpr int kThreads = 4, kEach = 2000;
    TriggerEvent table;
    // Starts at -1 so that each thread's first event, n = 0, passes the "last + 1" test. Order is
    // checked per thread only; how the threads interleave is left open.
    std::vector<int> lastSeen(kThreads, -1);
    int total = 0;
    bool ordered = true;
    // The handler changes plain variables without a lock. That holds because handlers run in the
    // drain on the main thread, never on the dispatching threads.
    table.AddListener("w", [&](const TriggerEventArgs& a) {
        int t = *a.GetData<int>(0), n = *a.GetData<int>(1);
        if (n != lastSeen[t] + 1) ordered = false;
        lastSeen[t] = n;
        ++total;
    });
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int n = 0; n < kEach; ++n) table.Dispatch("w", EventData{t, n});
            // Counted down after the thread's last dispatch, so once `running` is 0 all 8000
            // events have been queued.
            running.fetch_sub(1);
        });
    while (running.load() > 0) Frames(1);
    for (auto& th : threads) th.join();
    // Events queued after the loop's last drain are still waiting; this frame delivers them before
    // the total is checked.
    Frames(1);
    EXPECT_EQ(total, kThreads * kEach);
    EXPECT_TRUE(ordered);
}

TEST_F(EventQueueTest, DispatchWithoutTheQueueIsDroppedOnAnyThreadUntilInitilize) {
    VelaEventTrigger::Release();
    // The released queue's game object goes away with this frame; without it Find below could
    // still see it.
    Frames(1);
    TriggerEvent table;
    int calls = 0;
    table.AddListener("e", [&](const TriggerEventArgs&) { ++calls; });
    // The join makes sure that the dispatch is over before the queue is looked at. A dispatch must
    // not create the queue, on a worker thread or on the main one.
    std::thread([&] { table.Dispatch("e"); }).join();
    EXPECT_EQ(VelaEventTrigger::QueuedCount(), 0u);
    EXPECT_EQ(engine::GameObject::Find(VelaEventTrigger::Tag), nullptr);
    Frames(1);  // the warning reaches the log listeners on the main thread
    EXPECT_EQ(CountLog(engine::LogType::Warning), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Warning,
                       "VelaEventTrigger: event 'e' dispatched while the event queue does not exist; dropped"));

    table.Dispatch("e");  // main thread: dropped as well, without a second warning
    EXPECT_EQ(VelaEventTrigger::Instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find(VelaEventTrigger::Tag), nullptr);
    Frames(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(CountLog(engine::LogType::Warning), 1);

    VelaEventTrigger::Initilize();
    // The table and its listener survived the time without a queue. Only this event arrives, so
    // `calls` ends at 1: the two dropped ones are not made up for.
    table.Dispatch("e");
    EXPECT_NE(engine::GameObject::Find(VelaEventTrigger::Tag), nullptr);
    Frames(1);
    EXPECT_EQ(calls, 1);
}
