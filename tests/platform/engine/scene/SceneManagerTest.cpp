/*
 * Drives scene loading from its three sources: a file in the package folder, text registered under
 * a name, and a scene asset inside a loaded bundle. A load is only requested by the call and takes
 * effect while frames run, so the tests step frames before they look at the result. A load
 * replaces the current objects except those marked to be kept, and a failed one leaves the scene
 * alone. The rest covers the search through loaded scenes and the collection counter.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Recorder.h"
#include "platform/engine/GC.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleBuilder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using noxtest::Recorder;

using SceneManagerTest = noxtest::EngineTest;

TEST_F(SceneManagerTest, LoadReplacesSceneButKeepsSurvivors) {
    // The scene file names this type, so it must be registered before the load. A Recorder built
    // from a description has no trace and records nothing; only its label is checked.
    ComponentRegistry::Register<Recorder>("Recorder");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load reads it.
    std::ofstream(root / "package" / "Scenes" / "one.json")
        << R"({"objects":[{"name":"A","components":[{"type":"Recorder","label":"fromfile"}],
              "children":[{"name":"Child","position":[1,2,3]}]}]})";
    SceneManager::RegisterScene("two", R"({"objects":[{"name":"B","active":false}]})");
    GameObject* survivor = GameObject::Create("Survivor");
    DontDestroyOnLoad(survivor);
    GameObject* doomed = GameObject::Create("Doomed");
    // The reference can be tested after the object is gone, which the bare pointer could not.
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
    // The kept object and the inactive B: Find does not return B, but it was created and counts as
    // a root.
    EXPECT_EQ(engine->RootObjects().size(), 2u);

    // The error is logged by the call itself, and the frame after it must not unload the current
    // scene.
    SceneManager::LoadScene("missing");
    EXPECT_EQ(CountLog(LogType::Error), 1);
    EXPECT_TRUE(HasLog(LogType::Error, "Scene 'missing' couldn't be loaded"));
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "two");
}

TEST_F(SceneManagerTest, ASceneInALoadedBundleLoadsOverSeveralFramesAndReplacesTheScene) {
    AssetBundleBuilder builder("scenemap/b1/b1");
    std::string error;
    const std::string text = R"({"name":"b1","objects":[{"name":"FromBundle"}]})";
    ASSERT_TRUE(builder.Add("scenemap/b1/b1/b1.scene", AssetType::Scene, std::vector<uint8_t>(text.begin(), text.end()), error))
        << error;
    // A scene asset must be a description object.
    EXPECT_EQ(BuildAsset(AssetType::Scene, "x", {'[', ']'}, error), nullptr);
    EXPECT_NE(error.find("not a JSON object"), std::string::npos) << error;
    EXPECT_EQ(AssetTypeForExtension(".scene"), AssetType::Scene);
    // The name is unknown until the bundle is loaded, and loading the bundle is enough to make it
    // available; nothing registers it by hand.
    EXPECT_FALSE(SceneManager::HasScene("b1"));
    auto bytes = builder.Build(error);
    ASSERT_TRUE(bytes) << error;
    auto bundle = AssetBundle::LoadFromMemory(std::move(*bytes));
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(SceneManager::HasScene("b1"));
    GameObject* survivor = GameObject::Create("Survivor");
    DontDestroyOnLoad(survivor);
    Ref<GameObject> doomed(GameObject::Create("Doomed"));

    auto op = SceneManager::LoadSceneAsync("b1");
    std::vector<float> progress;
    // The limit of ten keeps a load that never finishes from hanging the test; the assertion after
    // the loop then reports it.
    for (int i = 0; i < 10 && !op->isDone(); ++i) {
        progress.push_back(op->progress());
        Frames(1);
    }
    ASSERT_TRUE(op->isDone());
    // One value is taken before each frame, so the number of values equals the number of frames
    // the load needed.
    EXPECT_EQ(progress.size(), static_cast<size_t>(SceneSystem::kBundleSceneFrames + 1));
    // Progress must grow with every frame and stay below 1 until the load is done, so a progress
    // bar never stands still or fills up early.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_LT(progress.back(), 1.0f);
    EXPECT_EQ(SceneManager::activeSceneName(), "b1");
    EXPECT_NE(GameObject::Find("FromBundle"), nullptr);
    EXPECT_NE(GameObject::Find("Survivor"), nullptr);
    EXPECT_FALSE(doomed);
}

TEST_F(SceneManagerTest, TheMemoryCollectionIsACountedNoOp) {
    // The counter is shared by the process, so only the difference is checked.
    const int64_t before = GC::collectCount();
    GC::Collect();
    GC::Collect();
    EXPECT_EQ(GC::collectCount(), before + 2);
}

TEST_F(SceneManagerTest, FindInLoadedScenesSearchesTheScenesDepthFirstAndSkipsObjectsKeptAcrossLoads) {
    GameObject* kept = GameObject::Create("Static");
    DontDestroyOnLoad(kept);
    // The only match so far is kept across loads and therefore belongs to no loaded scene.
    EXPECT_EQ(SceneManager::FindInLoadedScenes("Static"), nullptr);
    SceneManager::RegisterScene("s", R"({"objects":[
        {"name":"World","children":[{"name":"Group","children":[{"name":"Point"}]},{"name":"Point"}]},
        {"name":"Static","active":false,"children":[{"name":"Inner"}]}]})");
    SceneManager::LoadScene("s");
    Frames(1);
    GameObject* found = SceneManager::FindInLoadedScenes("Static");
    ASSERT_NE(found, nullptr);
    // Two objects now have this name, as the kept one survived the load; the search must return
    // the scene's own.
    EXPECT_NE(found, kept);
    EXPECT_FALSE(found->activeSelf());  // inactive objects are found too
    EXPECT_EQ(SceneManager::FindInLoadedScenes("Inner")->transform()->parent()->gameObject(), found);
    GameObject* point = SceneManager::FindInLoadedScenes("Point");
    // Group is World's first child, and its subtree is searched before World's second child, so
    // the deeper Point is found before the one directly under World.
    EXPECT_EQ(point->transform()->parent()->gameObject()->name(), "Group");  // depth first
    Object::Destroy(point);
    // No frame has run since Destroy, so the first Point still exists but is marked; the search
    // passes over it and goes on to the next match.
    EXPECT_EQ(SceneManager::FindInLoadedScenes("Point")->transform()->parent()->gameObject()->name(), "World");
    EXPECT_EQ(SceneManager::FindInLoadedScenes("Nothing"), nullptr);
    EXPECT_EQ(SceneManager::FindInLoadedScenes(""), nullptr);
}
