#include <gtest/gtest.h>

#include <fstream>

#include "Recorder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using noxtest::Recorder;

using SceneManagerTest = noxtest::EngineTest;

TEST_F(SceneManagerTest, LoadReplacesSceneButKeepsSurvivors) {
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
    EXPECT_TRUE(HasLog(LogType::Error, "Scene 'missing' couldn't be loaded"));
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "two");
}
