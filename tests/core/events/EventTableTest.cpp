// The one event table that BaseObject and BaseWidget share: the same add, remove and dispatch
// behaviour for both, each case run over both owners; only the list the listeners receive
// differs (a widget puts its id first and the caller's arguments in one array element).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/events/BaseObject.h"
#include "core/events/BaseWidget.h"
#include "core/events/VelaEventTrigger.h"
#include "platform/engine/scene/GameObject.h"
#include "support/ServiceFixture.h"

using namespace VelaEvent;
using engine::Variant;

namespace {

class Widget : public BaseWidget {};

// An owner of an event table as a test meets it: the table and the list its listeners get
// for the caller's arguments.
struct Owner {
    // Not owned: a BaseObject lives in the test's `keep` list, a widget belongs to its game
    // object.
    EventTable* table = nullptr;
    // Gives the list a listener should receive for the list the caller passed. nullopt means that
    // there is no list at all, which is not the same as an empty one.
    std::function<std::optional<EventData>(const std::optional<EventData>&)> delivered;
};

struct OwnerKind {
    const char* name;
    // The owner may be stored in the list passed in. `table` stays valid when that vector grows,
    // since the vector moves the unique_ptrs and not the objects.
    std::function<Owner(std::vector<std::unique_ptr<BaseObject>>&)> make;  // inside the test's engine
};

const std::vector<OwnerKind>& Kinds() {
    // Built once and shared by the tests. The entries hold functions rather than finished owners,
    // because a widget can only be created while a test's engine is running.
    static const std::vector<OwnerKind> kinds{
        {"BaseObject",
         [](std::vector<std::unique_ptr<BaseObject>>& keep) {
             keep.push_back(std::make_unique<BaseObject>());
             // A BaseObject hands the caller's list on unchanged, nullopt included.
             return Owner{keep.back().get(), [](const std::optional<EventData>& args) { return args; }};
         }},
        {"BaseWidget",
         [](std::vector<std::unique_ptr<BaseObject>>&) {
             Widget* w = engine::GameObject::Create("widget")->AddComponent<Widget>();
             // Copied into the lambda below, so the expectation does not need the widget.
             const int32_t id = w->WidgetID();
             return Owner{w, [id](const std::optional<EventData>& args) {
                              // For a widget with id 5, {37, "loading"} becomes {5, {37,
                              // "loading"}}, and a dispatch without a list becomes {5, nil}. A
                              // widget's listeners therefore always get a list of two.
                              return std::optional<EventData>(EventData{id, args ? Variant(*args) : Variant()});
                          }};
         }},
    };
    return kinds;
}

class EventTableTest : public coretest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        VelaEventTrigger::Initilize();
    }
    // Keeps the BaseObjects of all loop passes alive until the fixture itself is destroyed, after
    // the frames that deliver their events.
    std::vector<std::unique_ptr<BaseObject>> keep;
};

TEST_F(EventTableTest, DispatchDeliversLaterWithTheOwnersArgumentList) {
    // "no list" and "empty list" are separate cases because they must stay distinguishable on
    // arrival.
    const std::vector<std::pair<const char*, std::optional<EventData>>> argumentLists{
        {"no list", std::nullopt},
        {"empty list", EventData{}},
        {"progress", EventData{int32_t{37}, std::string("loading")}},
        {"nested", EventData{0.5f, EventData{std::string("x"), EventData{true, std::vector<uint8_t>{0, 255}}}, Variant()}},
    };
    for (const OwnerKind& kind : Kinds()) {
        for (const auto& [name, args] : argumentLists) {
            SCOPED_TRACE(std::string(kind.name) + ", " + name);
            // A new owner for each case. The listener below refers to this pass's `seen`, so a
            // table must not be dispatched on again in a later pass.
            Owner owner = kind.make(keep);
            std::vector<TriggerEventArgs> seen;
            owner.table->AddListener("e", [&](const TriggerEventArgs& a) { seen.push_back(a); });
            owner.table->Dispatch("e", args);
            EXPECT_TRUE(seen.empty());  // never inside the dispatcher's call
            Frames(1);
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].EventName(), "e");
            const std::optional<EventData> expected = owner.delivered(args);
            // Whether a list arrived is compared first; only then may both sides be dereferenced.
            ASSERT_EQ(seen[0].Data() != nullptr, expected.has_value());
            if (expected) {
                EXPECT_EQ(*seen[0].Data(), *expected);
            }
        }
    }
}

TEST_F(EventTableTest, AddIgnoresDuplicatesRemoveTakesTheMostRecentAndRemoveDropsTheEntry) {
    for (const OwnerKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Owner owner = kind.make(keep);
        EventTable& t = *owner.table;
        int calls = 0;
        // One handler object is reused throughout, because adding twice and removing both depend
        // on the copies comparing equal.
        TriggerEventHandler h([&](const TriggerEventArgs&) { ++calls; });
        t.AddListener("e", h);
        t.AddListener("e", h);                     // equal handler: once
        t.AddListener("e", TriggerEventHandler());  // empty handler: ignored
        EXPECT_EQ(t.Trigger().ListenerCount("e"), 1u);

        t.Dispatch("e");
        Frames(1);
        EXPECT_EQ(calls, 1);

        t.RemoveListener("e", h);
        // The duplicate add left a single registration, so one removal is enough to empty the
        // entry.
        EXPECT_EQ(t.Trigger().ListenerCount("e"), 0u);
        EXPECT_TRUE(t.Trigger().HasEntry("e"));  // the entry stays, empty
        t.Dispatch("e");
        EXPECT_EQ(VelaEventTrigger::QueuedCount(), 0u);  // nobody listens: nothing queued
        Frames(1);
        EXPECT_EQ(calls, 1);

        // An emptied entry can be filled again. Remove then drops the entry together with the
        // handler still in it, unlike RemoveListener, which leaves it behind.
        t.AddListener("e", h);
        t.Remove("e");
        EXPECT_FALSE(t.Trigger().HasEntry("e"));
        t.Dispatch("e");
        Frames(1);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(EventTableTest, TablesOfDifferentOwnersAreSeparate) {
    for (const OwnerKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Owner a = kind.make(keep), b = kind.make(keep);
        std::vector<std::string> calls;
        a.table->AddListener("e", [&](const TriggerEventArgs&) { calls.push_back("a"); });
        b.table->AddListener("e", [&](const TriggerEventArgs&) { calls.push_back("b"); });
        // Both tables know the event "e", but only b dispatches it. A table shared between owners
        // would also record "a".
        b.table->Dispatch("e");
        Frames(1);
        EXPECT_EQ(calls, std::vector<std::string>{"b"});
    }
}

TEST_F(EventTableTest, WorkerThreadDispatchReachesTheListenerOnTheMainThread) {
    for (const OwnerKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Owner owner = kind.make(keep);
        const std::thread::id main = std::this_thread::get_id();
        std::vector<EventData> lists;
        // Latches: one call on another thread turns it false and no later call sets it back.
        bool onMain = true;
        owner.table->AddListener("w", [&](const TriggerEventArgs& a) {
            onMain = onMain && std::this_thread::get_id() == main;
            // A missing list is stored as an empty one, so the count of deliveries stays right and
            // the comparison below reports the difference.
            lists.push_back(a.Data() ? *a.Data() : EventData{});
        });
        // The worker is joined before the frame runs, so all three events are queued by then and
        // one drain delivers them together.
        std::thread([&] {
            for (int32_t n = 0; n < 3; ++n) owner.table->Dispatch("w", EventData{n});
        }).join();
        Frames(1);
        EXPECT_TRUE(onMain);
        ASSERT_EQ(lists.size(), 3u);
        // Event n should arrive as {n} from a BaseObject and as {id, {n}} from a widget.
        for (int32_t n = 0; n < 3; ++n) EXPECT_EQ(lists[n], *owner.delivered(EventData{n})) << n;  // in dispatch order
    }
}

}  // namespace
