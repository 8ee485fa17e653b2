// Prefabs: the template tree lives outside the scene and gets no lifecycle calls; Instantiate
// makes live copies that carry the components' description fields.
#include "platform/engine/assets/Prefab.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Records its lifecycle calls as "<label>:<call>@<frame>" in one trace the test reads.
class Probe : public Component {
public:
    // One static trace serves every probe, in the template and in live copies alike, and it
    // outlives a single test, which is why SetUp empties it.
    static std::vector<std::string>& Trace() {
        static std::vector<std::string> trace;
        return trace;
    }
    std::string label = "none";
    int32_t power = 0;

protected:
    // The label is read when the call happens, so a trace entry "root:Awake" also proves that the
    // fields were filled in before Awake ran.
    void Note(const char* what) { Trace().push_back(label + ":" + what + "@" + std::to_string(Time::frameCount())); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // The current values are handed in as fallbacks, so a key that the description lacks leaves
    // the field as it was; the weapon probe names no power and stays at 0.
    void OnDeserialize(const json::Value& fields) override {
        label = json::ReadString(fields, "label", label);
        power = static_cast<int32_t>(json::ReadInt(fields, "power", power));
    }
};

// Not registered by name: copies leave it out.
class Unnamed : public Component {};

class PrefabTest : public noxtest::EngineTest {
protected:
    // The registration must come before Make, whose description refers to the component by the
    // name "PrefabTestProbe".
    void SetUp() override {
        EngineTest::SetUp();
        ComponentRegistry::Register<Probe>("PrefabTestProbe");
        Probe::Trace().clear();
    }
    // A failure is reported with EXPECT, because ASSERT cannot be used in a function that returns
    // a value. Callers therefore assert on the result before they use it.
    std::shared_ptr<Prefab> Make() {
        std::string error;
        auto d = json::Parse(R"({"name": "Hero", "tag": "Player", "layer": 8, "position": [1, 2, 3],
            "components": [{"type": "PrefabTestProbe", "label": "root", "power": 7}],
            "children": [
              {"name": "Weapon", "position": [0, 1, 0], "components": [{"type": "PrefabTestProbe", "label": "weapon", "enabled": false}]},
              {"name": "Aura", "active": false, "components": [{"type": "PrefabTestProbe", "label": "aura"}]}]})");
        auto prefab = Prefab::FromDescription("hero", *d, error);
        EXPECT_TRUE(prefab) << error;
        return prefab;
    }
};

TEST_F(PrefabTest, TheTemplateIsBuiltOutsideTheSceneWithFieldsButNoLifecycle) {
    auto prefab = Make();
    ASSERT_TRUE(prefab);
    GameObject* root = prefab->root();
    EXPECT_EQ(prefab->name(), "hero");
    EXPECT_EQ(root->name(), "Hero");
    EXPECT_TRUE(root->isTemplate());
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->layer(), 8);
    ASSERT_TRUE(root->GetComponent<Probe>());
    EXPECT_EQ(root->GetComponent<Probe>()->power, 7);
    EXPECT_EQ(root->transform()->Find("Aura")->GetComponent<Probe>()->label, "aura");
    EXPECT_EQ(root->transform()->Find("Weapon")->localPosition(), Vector3(0, 1, 0));
    // Several frames pass so that a late Awake or Start would have shown up in the trace before it
    // is checked for being empty.
    Frames(3);
    EXPECT_TRUE(Probe::Trace().empty());
    EXPECT_EQ(GameObject::Find("Hero"), nullptr);
    EXPECT_EQ(engine->liveObjectCount(), 0u);

    // Three ways to destroy part of a template: the root, a child at once, and a component. Each
    // must be refused with one error, hence the count of 3, and the tree must keep both children
    // and its probe.
    Object::Destroy(root);
    Object::DestroyImmediate(root->transform()->GetChild(0)->gameObject());
    Object::Destroy(root->GetComponent<Probe>());
    Frames(1);
    EXPECT_EQ(CountLog(LogType::Error), 3);
    EXPECT_TRUE(HasLog(LogType::Error, "Destroying assets is not permitted"));
    EXPECT_FALSE(root->IsDestroyed());
    EXPECT_EQ(root->transform()->childCount(), 2);
    EXPECT_TRUE(root->GetComponent<Probe>());
}

TEST_F(PrefabTest, InstantiateMakesLiveCopiesWithTheComponentFields) {
    auto prefab = Make();
    ASSERT_TRUE(prefab);
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    // Taken before Instantiate, since the expected trace entries carry this frame and Start is
    // expected at this number plus one.
    const int64_t frame = Time::frameCount();
    GameObject* copy = Instantiate(*prefab, parent->transform());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_EQ(copy->name(), "Hero(Clone)");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    // The prefab's position (1, 2, 3) is kept as a local position under the parent at (10, 0, 0),
    // which gives (11, 2, 3) in the world.
    EXPECT_EQ(copy->transform()->position(), Vector3(11, 2, 3));
    EXPECT_EQ(GameObject::Find("Parent/Hero(Clone)/Weapon"), copy->transform()->Find("Weapon")->gameObject());
    Probe* probe = copy->GetComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_NE(probe, prefab->root()->GetComponent<Probe>());
    EXPECT_EQ(probe->power, 7);
    EXPECT_FALSE(copy->transform()->Find("Weapon")->GetComponent<Probe>()->enabled());
    EXPECT_FALSE(copy->transform()->Find("Aura")->gameObject()->activeSelf());
    // Awake for every active object at once, OnEnable for the enabled ones, Start next frame;
    // the inactive child waits.
    const std::string f = "@" + std::to_string(frame);
    // The comparison is exact in order: the root's OnEnable comes before the weapon's Awake, so
    // the calls go object by object and not in two passes over the tree. The weapon's component is
    // disabled, so it gets Awake alone.
    EXPECT_EQ(Probe::Trace(), (std::vector<std::string>{"root:Awake" + f, "root:OnEnable" + f, "weapon:Awake" + f}));
    Frames(1);
    EXPECT_EQ(Probe::Trace().back(), "root:Start@" + std::to_string(frame + 1));

    // Copies are independent of the template and of each other.
    GameObject* second = Instantiate(*prefab);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->transform()->parent(), nullptr);
    // Both copies bear the name "Hero(Clone)", so the lookup below is unambiguous only once the
    // first is gone, which takes a frame.
    Object::Destroy(copy);
    Frames(1);
    EXPECT_EQ(GameObject::Find("Hero(Clone)"), second);
    EXPECT_EQ(prefab->root()->transform()->childCount(), 2);
    EXPECT_EQ(CountLog(LogType::Error), 0);
}

TEST_F(PrefabTest, InstantiateCopiesASceneObjectByRegisteredComponentsOnly) {
    GameObject* original = GameObject::Create("Original");
    // The label is assigned directly and not through OnDeserialize, so it is no description field
    // and the copy starts with the initial value.
    original->AddComponent<Probe>()->label = "set in code";
    original->AddComponent<Unnamed>();
    GameObject::Create("Child")->transform()->SetParent(original->transform(), false);
    GameObject* copy = Instantiate(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Original(Clone)");
    ASSERT_TRUE(copy->GetComponent<Probe>());
    EXPECT_EQ(copy->GetComponent<Probe>()->label, "none");  // only description fields are copied
    EXPECT_FALSE(copy->GetComponent<Unnamed>());
    EXPECT_TRUE(HasLog(LogType::Warning, "is not registered by name and is not copied"));
    EXPECT_EQ(copy->transform()->childCount(), 1);

    // Emptied so that the two errors counted below come from the two refused calls: one on a null
    // pointer, one on a destroyed object.
    log.clear();
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    // No frame runs after Destroy, so the object must count as null for Instantiate from the
    // moment it is marked.
    Object::Destroy(original);
    EXPECT_EQ(Instantiate(original), nullptr);
    EXPECT_EQ(CountLog(LogType::Error), 2);
    EXPECT_TRUE(HasLog(LogType::Error, "The Object you want to instantiate is null."));
}

TEST_F(PrefabTest, ADescriptionThatIsNotAnObjectMakesNoPrefab) {
    std::string error;
    // All four texts are valid JSON, so the refusal has to come from FromDescription checking the
    // kind of value and not from the parser. The error is cleared on each pass, so a message left
    // from the previous text cannot satisfy the check.
    for (const char* text : {"[]", "3", "\"x\"", "null"}) {
        error.clear();
        EXPECT_FALSE(Prefab::FromDescription("p", *json::Parse(text), error)) << text;
        EXPECT_EQ(error, "prefab description is not a JSON object") << text;
    }
}

}  // namespace
