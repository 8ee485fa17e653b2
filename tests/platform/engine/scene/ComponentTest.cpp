// The component lifecycle: the callbacks in engine order, activation, references after
// Destroy, exceptions in callbacks, quit and pause, messages by name.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;
using noxtest::Recorder;

namespace {

class LifecycleTest : public noxtest::EngineTest {
protected:
    // Recorders write here through a bare pointer, so it belongs to the fixture and outlives the
    // body of each test.
    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, CallbacksRunInEngineOrderAcrossFrames) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&trace);
    EXPECT_EQ(trace, (Trace{"r:Awake@0", "r:OnEnable@0"}));  // created: at once
    Frames(2);
    // Start waits for the first frame and runs just before that frame's first Update; it does not
    // run again in frame 2.
    EXPECT_EQ(trace, (Trace{"r:Awake@0", "r:OnEnable@0", "r:Start@1", "r:Update@1", "r:LateUpdate@1", "r:Update@2",
                            "r:LateUpdate@2"}));
    trace.clear();
    Object::Destroy(go);
    EXPECT_TRUE(go->IsDestroyed());  // marked at once, still reachable this frame
    EXPECT_TRUE(trace.empty());
    Frames(1);
    // Destroyed at the end of the frame: no Update after Destroy was requested.
    EXPECT_EQ(trace, (Trace{"r:OnDisable@3", "r:OnDestroy@3"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenActivatedAndStopsUpdating) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    // Adding to an inactive object calls nothing, not even Awake; activation makes up for both
    // Awake and OnEnable at once, still in frame 1.
    auto* r = go->AddComponent<Recorder>(&trace);
    Frames(1);
    EXPECT_TRUE(trace.empty());
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"r:Awake@1", "r:OnEnable@1", "r:Start@2", "r:Update@2", "r:LateUpdate@2"}));
    trace.clear();
    r->SetEnabled(false);
    Frames(1);
    // OnDisable carries frame 2 because SetEnabled calls it directly, and the frame that follows
    // adds no update.
    EXPECT_EQ(trace, (Trace{"r:OnDisable@2"}));
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    // AddComponent has already run Awake and OnEnable under the default label by the time the
    // label is set, so the trace is cleared before the part under test.
    child->AddComponent<Recorder>(&trace)->label = "c";
    trace.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // No frame has run, so the parent's change reaches the child's components within SetActive
    // itself. The child keeps its own active flag.
    EXPECT_EQ(trace, (Trace{"c:OnDisable@0"}));
}

TEST_F(LifecycleTest, RefBecomesNullAfterDestroyTakesEffect) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>(&trace);
    Ref<GameObject> objectRef(go);
    Ref<Recorder> componentRef(r);
    // A reference to a base type made from another reference must become null together with it.
    Ref<Component> baseRef = componentRef;
    Object::Destroy(go);
    EXPECT_TRUE(objectRef);  // still there until the end of the frame
    // IsLive turns false as soon as Destroy is called, while the plain test and get() hold until
    // the object is really gone.
    EXPECT_FALSE(objectRef.IsLive());
    Frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(baseRef.get(), nullptr);
    EXPECT_EQ(engine->liveObjectCount(), 0u);
}

// A delayed destroy leaves the object live (and unmarked) until the frame in which the delay
// has passed ends; one destroyed another way meanwhile is simply gone.
TEST_F(LifecycleTest, DelayedDestroyTakesEffectAtTheEndOfTheFrameTheDelayPasses) {
    GameObject* go = GameObject::Create("later");
    GameObject* other = GameObject::Create("gone first");
    Ref<GameObject> ref(go), otherRef(other);
    Object::Destroy(go, 0.3f);  // 1/30 s per frame: due in frame 9 or 10
    Object::Destroy(other, 0.3f);
    Object::Destroy(other);
    // Eight frames are about 0.267 s, short of the 0.3 s delay; the two after that bring it to
    // about 0.333 s, past it whichever way the sum rounds.
    Frames(8);
    EXPECT_TRUE(ref.IsLive());
    EXPECT_FALSE(otherRef);
    Frames(2);
    EXPECT_FALSE(ref);
    // The entry for the object destroyed early has to go as well, not only the one that ran its
    // course.
    EXPECT_EQ(engine->delayedDestroyCount(), 0u);

    GameObject* now = GameObject::Create("now");
    Ref<GameObject> nowRef(now);
    Object::Destroy(now, 0);  // no delay: the usual destroy
    EXPECT_FALSE(nowRef.IsLive());
    Frames(1);
    EXPECT_FALSE(nowRef);
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    struct Thrower : Component {
        int updates = 0;
        void Update() override {
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    auto* t = GameObject::Create("t")->AddComponent<Thrower>();
    Frames(3);
    // A throwing component is not switched off: it is called again in each frame, and each throw
    // is logged once.
    EXPECT_EQ(t->updates, 3);
    EXPECT_EQ(CountLog(LogType::Exception), 3);
    for (const LogEntry& e : log) {
        if (e.type == LogType::Exception) {
            EXPECT_EQ(e.message, "boom");
        }
    }
}

TEST_F(LifecycleTest, QuitAndPauseReachEveryLiveComponent) {
    GameObject::Create("a")->AddComponent<Recorder>(&trace)->label = "a";
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>(&trace)->label = "b";
    // The object was active when its component was added, so it has been awake. It therefore gets
    // OnDestroy at shutdown, but no second OnDisable.
    b->SetActive(false);
    Frames(1);
    trace.clear();
    engine->SetPause(true);
    engine->Shutdown();
    // Pause and quit reach inactive objects too, and every component hears Quit before the first
    // one is torn down.
    EXPECT_EQ(trace, (Trace{"a:Pause@1", "b:Pause@1", "a:Quit@1", "b:Quit@1", "a:OnDisable@1", "a:OnDestroy@1",
                            "b:OnDestroy@1"}));
    engine->Shutdown();  // idempotent
    EXPECT_EQ(trace.size(), 7u);
}

TEST_F(LifecycleTest, SendMessageReachesRegisteredMethod) {
    struct Receiver : Component {
        std::string got;
        Receiver() {
            // Messages are found by the registered name, not by a C++ method name. The handler
            // captures this, so it must not be called after the component is gone.
            RegisterMessage("OnCallback", [this](const Variant& v) { got = v.AsText(); });
        }
    };
    auto* r = GameObject::Create("SdkCallback")->AddComponent<Receiver>();
    // Delivery is immediate, with no frame in between, and the result tells whether both the
    // object and the method were found.
    EXPECT_TRUE(SendMessageTo("SdkCallback", "OnCallback", "hello"));
    EXPECT_EQ(r->got, "hello");
    EXPECT_FALSE(SendMessageTo("SdkCallback", "Missing", "x"));
    EXPECT_FALSE(SendMessageTo("Nobody", "OnCallback", "x"));
}
