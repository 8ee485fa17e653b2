#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string>* gTrace = nullptr;

// Records every lifecycle call with the frame it happened in.
class Recorder : public Component {
public:
    std::string label = "r";

protected:
    void Note(const char* what) {
        if (gTrace) gTrace->push_back(label + ":" + what + "@" + std::to_string(Time::frameCount()));
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnDeserialize(const json::Value& fields) override { label = json::ReadString(fields, "label", label); }
};

class LifecycleTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gTrace = &trace;
    }
    void TearDown() override {
        gTrace = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, CallbacksRunInEngineOrderAcrossFrames) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(trace, (Trace{"r:Awake@0", "r:OnEnable@0"}));  // created: at once
    Frames(2);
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
    auto* r = go->AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(trace.empty());
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"r:Awake@1", "r:OnEnable@1", "r:Start@2", "r:Update@2", "r:LateUpdate@2"}));
    trace.clear();
    r->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"r:OnDisable@2"}));
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>()->label = "c";
    trace.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(trace, (Trace{"c:OnDisable@0"}));
}

TEST_F(LifecycleTest, RefBecomesNullAfterDestroyTakesEffect) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<GameObject> objectRef(go);
    Ref<Recorder> componentRef(r);
    Ref<Component> baseRef = componentRef;
    Object::Destroy(go);
    EXPECT_TRUE(objectRef);  // still there until the end of the frame
    EXPECT_FALSE(objectRef.IsLive());
    Frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(baseRef.get(), nullptr);
    EXPECT_EQ(engine->liveObjectCount(), 0u);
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
    EXPECT_EQ(t->updates, 3);
    EXPECT_EQ(CountLog(LogType::Exception), 3);
}

TEST_F(LifecycleTest, QuitAndPauseReachEveryLiveComponent) {
    GameObject::Create("a")->AddComponent<Recorder>()->label = "a";
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>()->label = "b";
    b->SetActive(false);
    Frames(1);
    trace.clear();
    engine->SetPause(true);
    engine->Shutdown();
    EXPECT_EQ(trace, (Trace{"a:Pause@1", "b:Pause@1", "a:Quit@1", "b:Quit@1", "a:OnDisable@1", "a:OnDestroy@1",
                            "b:OnDestroy@1"}));
    engine->Shutdown();  // idempotent
    EXPECT_EQ(trace.size(), 7u);
}

TEST_F(LifecycleTest, SendMessageReachesRegisteredMethod) {
    struct Receiver : Component {
        std::string got;
        Receiver() {
            RegisterMessage("OnCallback", [this](const Variant& v) { got = v.AsText(); });
        }
    };
    auto* r = GameObject::Create("SdkCallback")->AddComponent<Receiver>();
    EXPECT_TRUE(SendMessageTo("SdkCallback", "OnCallback", "hello"));
    EXPECT_EQ(r->got, "hello");
    EXPECT_FALSE(SendMessageTo("SdkCallback", "Missing", "x"));
    EXPECT_FALSE(SendMessageTo("Nobody", "OnCallback", "x"));
}

using TransformTest = noxtest::EngineTest;

TEST_F(TransformTest, WorldAndLocalUnderRotatedScaledParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({0, 0, 1});
    // local forward 1 unit, scaled by 2, turned to +X, offset by the parent.
    EXPECT_EQ(child->transform()->position(), Vector3(12, 0, 0));
    EXPECT_EQ(child->transform()->lossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child->transform()->forward(), Vector3::right());
    child->transform()->SetPosition({10, 4, 0});
    EXPECT_EQ(child->transform()->localPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(parent->transform()->InverseTransformPoint({12, 0, 0}), Vector3(0, 0, 1));
}

TEST_F(TransformTest, ReparentKeepsWorldPositionAndFindWalksPaths) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    a->transform()->SetPosition({1, 1, 1});
    c->transform()->SetPosition({5, 5, 5});
    b->transform()->SetParent(a->transform());
    c->transform()->SetParent(b->transform(), true);
    EXPECT_EQ(c->transform()->position(), Vector3(5, 5, 5));
    EXPECT_EQ(a->transform()->Find("b/c"), c->transform());
    EXPECT_EQ(a->transform()->Find("b/x"), nullptr);
    EXPECT_EQ(GameObject::Find("a/b/c"), c);
    EXPECT_EQ(GameObject::Find("c"), c);
    // A cycle is refused.
    a->transform()->SetParent(c->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(CountLog(LogType::Error), 1);
}

namespace {
struct RoutineHost : Component {
    std::vector<std::string> steps;
    Routine Waits() {
        steps.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        steps.push_back("frame@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds{1.0f};
        steps.push_back("second@" + std::to_string(Time::frameCount()));
        co_await Nested();
        steps.push_back("after-nested@" + std::to_string(Time::frameCount()));
    }
    Routine Nested() {
        steps.push_back("nested@" + std::to_string(Time::frameCount()));
        co_await WaitForFrames{2};
        steps.push_back("nested-end@" + std::to_string(Time::frameCount()));
    }
    bool flag = false;
    Routine Until() {
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("until@" + std::to_string(Time::frameCount()));
    }
};
}  // namespace

using RoutineTest = noxtest::EngineTest;

TEST_F(RoutineTest, WaitsForFramesSecondsAndNestedRoutines) {
    auto* host = GameObject::Create("h")->AddComponent<RoutineHost>();
    Frames(1);
    host->StartRoutine(host->Waits());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin@1"}));  // ran to its first wait at once
    Frames(1);
    EXPECT_EQ(host->steps.back(), "frame@2");
    // One simulated second at 30 frames per second: resumes at frame 32.
    Frames(29);
    EXPECT_EQ(host->steps.back(), "frame@2");
    Frames(1);
    EXPECT_EQ(host->steps.back(), "nested@32");
    EXPECT_EQ(host->steps[host->steps.size() - 2], "second@32");
    Frames(3);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin@1", "frame@2", "second@32", "nested@32", "nested-end@34",
                                                     "after-nested@35"}));
    EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RoutineTest, StopsWithComponentAndOnDeactivation) {
    GameObject* go = GameObject::Create("h");
    auto* host = go->AddComponent<RoutineHost>();
    host->StartRoutine(host->Until());
    EXPECT_EQ(engine->routines().count(), 1u);
    go->SetActive(false);
    host->flag = true;
    Frames(2);
    EXPECT_TRUE(host->steps.empty());
    go->SetActive(true);
    host->StartRoutine(host->Until());
    host->flag = false;
    Frames(1);
    Object::Destroy(go);
    host->flag = true;
    Frames(2);
    EXPECT_TRUE(engine->routines().count() == 0u);
}

TEST_F(RoutineTest, ConditionIsCheckedEachFrame) {
    auto* host = GameObject::Create("h")->AddComponent<RoutineHost>();
    RoutineHandle h = host->StartRoutine(host->Until());
    Frames(3);
    EXPECT_TRUE(engine->routines().IsRunning(h));
    host->flag = true;
    Frames(1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"until@4"}));
    EXPECT_FALSE(host->StopRoutine(h));  // already finished: a stale handle is a no-op
}

namespace {
struct Keeper : Component {};
}  // namespace

using SceneTest = noxtest::EngineTest;

TEST_F(SceneTest, LoadReplacesSceneButKeepsSurvivors) {
    ComponentRegistry::Register<Recorder>("Recorder");
    std::ofstream(root / "package" / "Scenes" / "one.json")
        << R"({"objects":[{"name":"A","components":[{"type":"Recorder","label":"fromfile"}],
              "children":[{"name":"Child","position":[1,2,3]}]}]})";
    SceneManager::RegisterScene("two", R"({"objects":[{"name":"B","active":false}]})");
    GameObject* survivor = GameObject::Create("Survivor");
    DontDestroyOnLoad(survivor);
    GameObject* doomed = GameObject::Create("Doomed");
    Ref<GameObject> doomedRef(doomed);

    auto op = SceneManager::LoadSceneAsync("one");
    EXPECT_FALSE(op->isDone());
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "one");
    EXPECT_FALSE(doomedRef);
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetComponent<Recorder>()->label, "fromfile");
    EXPECT_EQ(GameObject::Find("A/Child")->transform()->localPosition(), Vector3(1, 2, 3));

    SceneManager::LoadScene("two");
    Frames(1);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("Survivor"), survivor);
    EXPECT_EQ(GameObject::Find("B"), nullptr);  // inactive objects are not found
    EXPECT_EQ(engine->RootObjects().size(), 2u);

    SceneManager::LoadScene("missing");
    EXPECT_EQ(CountLog(LogType::Error), 1);
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "two");
}

using InputTest = noxtest::EngineTest;

TEST_F(InputTest, KeyDownLastsExactlyOneFrame) {
    engine->input().PressKey(KeyCode::Escape);
    std::vector<std::tuple<bool, bool, bool>> seen;  // down, held, up
    for (int i = 0; i < 3; ++i) {
        if (i == 2) engine->input().ReleaseKey(KeyCode::Escape);
        Frames(1);
        seen.emplace_back(Input::GetKeyDown(KeyCode::Escape), Input::GetKey(KeyCode::Escape),
                          Input::GetKeyUp(KeyCode::Escape));
    }
    Frames(1);
    seen.emplace_back(Input::GetKeyDown(KeyCode::Escape), Input::GetKey(KeyCode::Escape),
                      Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(seen, (std::vector<std::tuple<bool, bool, bool>>{
                        {true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}));
}

TEST_F(InputTest, TouchesLastTheFrameTheyWereInjectedFor) {
    engine->input().AddTouch({0, {10, 20}, {}, 0, 1, TouchPhase::Began}, 3);
    Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

using SettingsTest = noxtest::EngineTest;

TEST_F(SettingsTest, StoredSettingsSurviveARestartAndClocksAreSimulated) {
    PlayerPrefs::SetInt("level", 7);
    PlayerPrefs::SetString("name", "a \"quoted\" name");
    PlayerPrefs::SetFloat("volume", 0.5f);
    Frames(30);
    EXPECT_EQ(Time::WallClockMilliseconds(), kStartWallMs + 1000);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    engine->Shutdown();
    engine.reset();
    engine::EngineOptions options;
    options.dataDir = (root / "data").string();
    options.printLog = false;
    engine = std::make_unique<Engine>(options);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "a \"quoted\" name");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
    EXPECT_EQ(Application::persistentDataPath(), options.dataDir);
}
