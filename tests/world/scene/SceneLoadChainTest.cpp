// The scene load chain: a map's bundle, its scene and its data files in order, progress to
// Lua from both phases, the same-name shortcut after a completed and after a failed load,
// failing bundles and scenes, a second load superseding the first, refused map names, and the
// transition wave over the player camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/AppPath.h"
#include "core/data/TypeRegistry.h"
#include "core/lua/IVelaLua.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "entities/navigation/NaviHandler.h"
#include "NavmeshFromMesh.h"
#include "entities/navigation/NavTestMeshes.h"
#include "platform/engine/GC.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "resources/pools/PoolFixture.h"
#include "world/camera/PlayerCameraWidget.h"
#include "world/cutscene/StoryCGPoolMgr.h"
#include "world/imageeffects/IE_Waves2.h"
#include "world/scene/NavmeshMapReader.h"
#include "world/scene/OcclusionBoxHelper.h"
#include "world/scene/OcclusionFileReader.h"
#include "world/scene/SceneAirWallHelp.h"
#include "world/scene/SceneAssetHelper.h"
#include "world/scene/SceneDataRecords.h"
#include "world/scene/SceneLoadHelper.h"
#include "world/scene/SceneTransitionWidget.h"

namespace {

// What the chain tells Lua: "10", "16 tag entered", progress values of 21.
class SceneSink : public IVelaLua {
public:
    // Each argument-free call is stored as its number in text, so a completion, which
    // Completions() looks for, is the entry "10".
    void call(LuaCallCmd id) override { calls.push_back(std::to_string(static_cast<int>(id))); }
    void call(LuaCallCmd, const Variant&) override {}
    // Keeps a value only when both the id and the text match. Progress sent with another text is
    // dropped, so the vector holds one sequence in order of arrival, which the test of the two
    // phases relies on.
    void callFloatString(LuaCallCmd id, float value, const std::string& text) override {
        if (id == LuaCallCmd::onLoadSceneProcess && text == SceneLoadHelper::kProgressText) progress.push_back(value);
    }
    // Builds entries such as "16 4 in". The spaces keep them from being equal to "10", so entering
    // an area cannot count as a completion.
    void callIntBool(LuaCallCmd id, int32_t tag, bool entered) override {
        calls.push_back(std::to_string(static_cast<int>(id)) + " " + std::to_string(tag) + (entered ? " in" : " out"));
    }
    void Dispatch(const std::string&, int32_t, VelaUtils::ByteArray&) override {}
    // Compares whole entries, not prefixes, and counts since the sink was made. No test resets it,
    // so a second completion in a test reads as 2.
    int Completions() const {
        int n = 0;
        for (const std::string& c : calls) n += c == "10";
        return n;
    }
    std::vector<std::string> calls;
    std::vector<float> progress;
};

class SceneChainTest : public noxtest::PoolTest {
protected:
    // The base set-up runs first, and ScriptPath is then pointed at the folder under root that
    // DataFile() writes to. The sink and the listeners are in place before a test can ask for a
    // map, so the first step is recorded too.
    void SetUp() override {
        PoolTest::SetUp();
        RegisterSceneLoadTypes(VelaUtils::TypeRegistry::Instance());
        AppPath::ScriptPath = (root / "scripts").string();
        NaviHandler::initilize(NaviRequest::ThreadMode::Manual);
        VelaLuaCallMgr::Register(sink);
        VelaLuaCallMgr::RegisterLuaGC([this] { ++luaCollections; });
        SceneLoadHelper::SetStepListener([this](std::string_view step) { steps.emplace_back(step); });
    }
    // The step listener and the Lua collection callback capture this fixture, so both are replaced
    // by empty ones before it goes away. The shared instances are released next, so that no map
    // name, load or camera carries over into another test, and the base is torn down last.
    void TearDown() override {
        SceneLoadHelper::SetStepListener({});
        VelaLuaCallMgr::RegisterLuaGC({});
        VelaLuaCallMgr::Release();
        SceneAssetHelper::Release();
        SceneLoadHelper::Release();
        SceneAirWallHelp::Release();
        StoryCGPoolMgr::Release();
        PlayerCameraWidget::Release();
        OcclusionBoxHelper::Clear();
        NaviHandler::Release();
        AppPath::ScriptPath.clear();
        PoolTest::TearDown();
    }

    // The bundle "scenemap/<name>/<name>" with the scene <name>: a ground and the camera object
    // "MainCamera" (its camera disabled, so a completion that enables it shows).
    void MapBundle(const std::string& name) {
        // The ground's name carries the map's name. That lets a test tell whose scene is shown,
        // and lets the occlusion file of EveryDataFile() name an object that exists in this scene.
        const nlohmann::json scene = {
            {"name", name},
            {"objects",
             {{{"name", "Ground_" + name}, {"components", {{{"type", "BoxCollider"}, {"size", {20, 1, 20}}}, {{"type", "MeshRenderer"}}}}},
              {{"name", "MainCamera"}, {"components", {{{"type", "Camera"}}}}}}}};
        // The path comes from the loader's own function, so the file written, the manifest entry
        // and the request agree. For "m2" it is "scenemap/m2/m2".
        const std::string path = SceneLoadHelper::BundlePath(name);
        std::filesystem::create_directories((downloads / path).parent_path());
        noxtest::WriteAssetBundle(downloads, path, name + ".scene", scene.dump());
        bundles.push_back(path);
    }
    // A bundle that exists in the manifest but holds no scene.
    void EmptyBundle(const std::string& name) {
        const std::string path = SceneLoadHelper::BundlePath(name);
        std::filesystem::create_directories((downloads / path).parent_path());
        // The archive itself is well formed, so the load gets past opening the bundle and fails
        // only when the scene is looked for.
        noxtest::WriteAssetBundle(downloads, path, "note.txt", "not a scene");
        bundles.push_back(path);
    }
    // A bundle named in the manifest whose file is not a bundle.
    void BrokenBundle(const std::string& name) {
        const std::string path = SceneLoadHelper::BundlePath(name);
        // Plain text in place of an archive makes the load fail one stage earlier than
        // EmptyBundle() does, with a different message.
        WriteFile((downloads / path).string(), "this is not a zip archive");
        bundles.push_back(path);
    }
    // Call it after the bundle helpers: the manifest is built from the list as it stands now, and
    // a bundle added later is not named in it. A failed assertion in here ends this helper, not
    // the test that called it.
    void StartServices() {
        std::map<std::string, std::vector<std::string>> entries;
        for (const std::string& b : bundles) entries[b] = {};
        // A test without bundles still gets a manifest with one entry. No file is written for it.
        if (entries.empty()) entries["placeholder"] = {};
        Manifest(entries);
        ASSERT_TRUE(Start());
    }
    void DataFile(const std::string& folder, const std::string& name, const std::string& bytes) {
        WriteFile((root / "scripts" / folder / (name + ".txt")).string(), bytes);
    }
    // Writes one file for each of the four data steps: areas, air walls, navigation and occlusion.
    // The two binary ones come from the Write functions of their readers, so the bytes follow the
    // format the readers expect. They are copied by iterator range, which keeps zero bytes.
    void EveryDataFile(const std::string& name) {
        DataFile("data/scenearea", name, R"({"lst": [{"areaTag": 4, "length": 2, "width": 2, "hight": 2}]})");
        DataFile("data/airwall", name, R"({"items": [{"index": 1, "node": {"prefab": ""}}]})");
        const std::vector<uint8_t> nav = NavmeshMapReader::Write(navtest::FromMesh(navtest::CellMesh(4, 1, 1, nullptr)));
        DataFile("data/map", name, std::string(nav.begin(), nav.end()));
        const std::vector<uint8_t> occlus = OcclusionFileReader::Write({{{0, 0, 0}, {2, 2, 2}, {{"Ground_" + name, {}}}}});
        DataFile("data/occlus", name, std::string(occlus.begin(), occlus.end()));
    }
    // Runs one frame at a time and stops as soon as the total is reached, or after maxFrames. The
    // count is the total for the test: after one completion, a call with the default returns true
    // without running a frame, so waiting for a second one needs count 2.
    bool RunUntilCompleted(int count = 1, int maxFrames = 60) {
        for (int i = 0; i < maxFrames && sink->Completions() < count; ++i) Frames(1);
        return sink->Completions() >= count;
    }
    // Counts error entries that contain the given part, so a shorter part also matches longer
    // messages. The log is not cleared here; repeated failures add up.
    int Errors(const std::string& part) const {
        int n = 0;
        for (const auto& e : log) n += e.type == engine::LogType::Error && e.message.find(part) != std::string::npos;
        return n;
    }

    std::shared_ptr<SceneSink> sink = std::make_shared<SceneSink>();
    std::vector<std::string> steps;
    std::vector<std::string> bundles;
    int luaCollections = 0;
};

TEST_F(SceneChainTest, AMapWithEveryDataFileRunsTheChainInOrder) {
    MapBundle("m1");
    EveryDataFile("m1");
    StartServices();
    // The collection count is not reset for each test, so the check below compares it with this
    // value and expects exactly one more.
    const int64_t collectedBefore = engine::GC::collectCount();
    // True means only that the request was accepted. The loading itself happens in the frames that
    // RunUntilCompleted() runs.
    ASSERT_TRUE(SceneAssetHelper::Instance()->LoadLevel("m1"));
    EXPECT_EQ(SceneAssetHelper::Instance()->SceneName(), "m1");  // named before anything loads
    EXPECT_EQ(SceneAssetHelper::Instance()->State(), SceneState::Transitions);
    ASSERT_TRUE(RunUntilCompleted());
    // Comparing the whole list catches a missing step, a repeated one and a changed order alike.
    EXPECT_EQ(steps, (std::vector<std::string>{"bundle", "scene", "areas", "airwalls", "navigation", "occlusion", "flush",
                                               "pools", "unused", "collect", "luagc", "finish"}));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "m1");
    EXPECT_NE(engine::GameObject::Find("AreaRoot/area"), nullptr);
    EXPECT_NE(engine::GameObject::Find("/AirWallRoot"), nullptr);
    ASSERT_TRUE(SceneAirWallHelp::rootData());
    EXPECT_EQ(SceneAirWallHelp::rootData()->items.size(), 1u);
    EXPECT_EQ(NaviHandler::Current()->currentMapid(), "m1");
    EXPECT_NE(engine::GameObject::Find(OcclusionBoxHelper::kRootName), nullptr);
    EXPECT_EQ(engine::GC::collectCount(), collectedBefore + 1);
    EXPECT_EQ(luaCollections, 1);
    EXPECT_EQ(SceneAssetHelper::Instance()->State(), SceneState::Gameing);
    EXPECT_EQ(sink->Completions(), 1);
    engine::Camera* camera = StoryCGPoolMgr::Instance()->MainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->enabled());
    // Further frames show that the completion is sent once and not again while the map stays
    // shown.
    Frames(10);
    EXPECT_EQ(sink->Completions(), 1);
}

TEST_F(SceneChainTest, AMapWithoutDataFilesCompletesAndProgressComesFromBothPhases) {
    MapBundle("bare");
    StartServices();
    SceneAssetHelper::Instance()->LoadLevel("bare");
    ASSERT_TRUE(RunUntilCompleted());
    EXPECT_EQ(steps.back(), "finish");
    // A missing data file leaves its root object unmade and is not an error, as the empty error
    // log below confirms.
    EXPECT_EQ(engine::GameObject::Find("AreaRoot"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("AirWallRoot"), nullptr);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    // The bundle phase ends at 1; the scene phase after it stays within a third and rises.
    ASSERT_FALSE(sink->progress.empty());
    // Finds the first value that reaches 1, the end of the bundle phase. With made-up values 0.5,
    // 1, 0.1, 0.3 the index is 1, and the scene phase is what follows it: 0.1, 0.3.
    size_t bundleEnd = 0;
    while (bundleEnd < sink->progress.size() && sink->progress[bundleEnd] < 1.0f) ++bundleEnd;
    // Must stop the test here: if no value reached 1, the index would equal the size, and the
    // range below would start past the end.
    ASSERT_LT(bundleEnd, sink->progress.size()) << "the bundle phase reached 1";
    const std::vector<float> scene(sink->progress.begin() + static_cast<std::ptrdiff_t>(bundleEnd) + 1, sink->progress.end());
    ASSERT_GE(scene.size(), 2u) << "the scene phase reports over several frames";
    for (size_t i = 0; i < scene.size(); ++i) {
        // The bound of a third may be reached, but the rise is strict: the same value reported
        // twice in a row fails.
        EXPECT_LE(scene[i], 1.0f / 3.0f);
        if (i > 0) EXPECT_GT(scene[i], scene[i - 1]);
    }
}

TEST_F(SceneChainTest, TheShownMapCompletesAtOnceOnlyAfterItLoaded) {
    MapBundle("m1");
    EveryDataFile("m1");
    StartServices();
    SceneAssetHelper::Instance()->LoadLevel("m1");
    ASSERT_TRUE(RunUntilCompleted());
    // The first occlusion box serves as a witness. It is cached now, and it must still be cached
    // after the second request, which shows that the shortcut did not clear the occlusion data.
    engine::GameObject* occlus = engine::GameObject::Find(OcclusionBoxHelper::kRootName);
    ASSERT_NE(occlus, nullptr);
    ASSERT_GT(occlus->transform()->childCount(), 0u);
    engine::Transform* box = occlus->transform()->children()[0];
    ASSERT_TRUE(OcclusionBoxHelper::IsCached(box));
    // Shown and loaded: no load, no occlusion clearing, the camera enabled, Lua told at once.
    StoryCGPoolMgr::Instance()->MainCamera()->SetEnabled(false);
    // Forgets the steps of the first load, so that whatever is recorded from here on belongs to
    // the second request.
    steps.clear();
    SceneAssetHelper::Instance()->LoadLevel("m1");
    // No frame has run since the request, so the second completion must have been sent from inside
    // LoadLevel().
    EXPECT_EQ(sink->Completions(), 2);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(StoryCGPoolMgr::Instance()->MainCamera()->enabled());
    EXPECT_TRUE(OcclusionBoxHelper::IsCached(box));
    // A load that was merely put off would show its steps during these frames.
    Frames(10);
    EXPECT_TRUE(steps.empty());
}

TEST_F(SceneChainTest, AFailedLoadIsLoggedOnceAndTheSameNameLoadsAgain) {
    BrokenBundle("m2");
    MapBundle("m1");
    StartServices();
    SceneAssetHelper::Instance()->LoadLevel("m2");
    // There is no completion to wait for, so a fixed number of frames runs. It also gives a
    // repeated error time to appear, which the count of 1 below rules out.
    Frames(30);
    EXPECT_EQ(sink->Completions(), 0);
    EXPECT_EQ(Errors("SceneLoadHelper: map \"m2\" not loaded: its bundle scenemap/m2/m2 could not be loaded"), 1);
    EXPECT_FALSE(SceneLoadHelper::Instance()->loading());
    // The same name again is loaded again, and fails again: no completion for a map never shown.
    SceneAssetHelper::Instance()->LoadLevel("m2");
    Frames(30);
    EXPECT_EQ(sink->Completions(), 0);
    // The log still holds the first failure, so one more makes 2. The shortened text matches both.
    EXPECT_EQ(Errors("SceneLoadHelper: map \"m2\" not loaded"), 2);
    // The next map is served.
    SceneAssetHelper::Instance()->LoadLevel("m1");
    ASSERT_TRUE(RunUntilCompleted());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "m1");
}

TEST_F(SceneChainTest, ABundleWithoutTheSceneEndsTheChain) {
    EmptyBundle("hollow");
    StartServices();
    SceneAssetHelper::Instance()->LoadLevel("hollow");
    Frames(30);
    EXPECT_EQ(sink->Completions(), 0);
    // The wording differs from that of an unreadable bundle, so the log tells the two failures
    // apart.
    EXPECT_EQ(Errors("SceneLoadHelper: map \"hollow\" not loaded: its bundle scenemap/hollow/hollow holds no scene"), 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "scene"), 0);
}

TEST_F(SceneChainTest, ASecondLoadMidwaySupersedesTheFirst) {
    MapBundle("m1");
    MapBundle("m2");
    // The maps have different numbers of areas so that the result shows whose were built: 2
    // children mean only those of m2, 1 would mean m1, and 3 would mean both.
    DataFile("data/scenearea", "m1", R"({"lst": [{"areaTag": 1}]})");
    DataFile("data/scenearea", "m2", R"({"lst": [{"areaTag": 2}, {"areaTag": 3}]})");
    StartServices();
    SceneAssetHelper::Instance()->LoadLevel("m1");
    // Once the first map's scene is being read, the second map is asked for.
    for (int i = 0; i < 30 && std::count(steps.begin(), steps.end(), "bundle") == 0; ++i) Frames(1);
    // Makes sure the loop ended because the bundle step came and not because its 30 frames ran
    // out. Otherwise the second request would not fall in the middle of the first load.
    ASSERT_EQ(std::count(steps.begin(), steps.end(), "bundle"), 1);
    Frames(1);
    SceneAssetHelper::Instance()->LoadLevel("m2");
    ASSERT_TRUE(RunUntilCompleted());
    // Gives the superseded load time to report late. The total must stay at 1.
    Frames(20);
    EXPECT_EQ(sink->Completions(), 1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "m2");
    // One areas step over both requests means that the first load stopped before its data files.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "areas"), 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "finish"), 1);
    EXPECT_EQ(engine::GameObject::Find("AreaRoot")->transform()->childCount(), 2u);
    EXPECT_EQ(engine::GameObject::Find("Ground_m1"), nullptr);
}

TEST_F(SceneChainTest, MapNamesThatAreNotOneFileNameAreRefused) {
    StartServices();
    // The name with a null character is built with an explicit length of 4. Without it the text
    // would end at the null and become "m1", a well-formed name.
    for (const std::string& name : {std::string(""), std::string(".."), std::string("a/b"), std::string("/m1"),
                                    std::string("a\\b"), std::string("m1\0x", 4), std::string("../m1")}) {
        // Cleared for each name, so that every one of them must produce exactly one error of its
        // own.
        log.clear();
        EXPECT_FALSE(SceneAssetHelper::Instance()->LoadLevel(name)) << name;
        EXPECT_EQ(Errors("SceneAssetHelper: map name"), 1) << name;
        EXPECT_FALSE(SceneLoadHelper::Instance()->loading()) << name;
    }
    EXPECT_EQ(SceneAssetHelper::Instance()->SceneName(), "");
    Frames(5);
    EXPECT_TRUE(steps.empty());
}

TEST_F(SceneChainTest, TransitionWithoutAPlayerCameraCallsBackAtOnceAndAddsNothing) {
    int called = 0;
    SceneTransitionWidget::Transition([&] { ++called; });
    EXPECT_EQ(called, 1);
    // Looks at every object, since the widget could have been added to one that this test does not
    // know.
    for (engine::GameObject* g : engine->AllObjects()) EXPECT_EQ(g->GetComponent<SceneTransitionWidget>(), nullptr);
}

TEST_F(SceneChainTest, TransitionWaveLivesThreeSecondsOnThePlayerCamera) {
    engine::GameObject* object = engine::GameObject::Create("MainCamera");
    object->AddComponent<engine::Camera>();
    // The player camera has to be set up before the transition is asked for. Without one,
    // Transition() only calls back, as the test above shows.
    object->AddComponent<PlayerCameraWidget>()->initilize();
    ASSERT_NE(PlayerCameraWidget::GetCamera(), nullptr);
    int called = 0;
    SceneTransitionWidget::Transition([&] { ++called; });
    EXPECT_EQ(called, 1);  // at once: the wave runs over what comes next
    ASSERT_NE(object->GetComponent<SceneTransitionWidget>(), nullptr);
    EXPECT_NE(object->GetComponent<IE_Waves2>(), nullptr);
    // Counts at 30 frames a second. With a duration of 3 seconds this is 85 frames, about 2.8
    // seconds, so the wave must still be there; the 10 frames below bring it to 95, about 3.2
    // seconds, when both the effect and the widget must be gone. The margin on both sides keeps
    // the test from depending on the exact last frame.
    Frames(static_cast<int>(SceneTransitionWidget::kDuration * 30) - 5);
    EXPECT_NE(object->GetComponent<IE_Waves2>(), nullptr);
    Frames(10);
    EXPECT_EQ(object->GetComponent<IE_Waves2>(), nullptr);
    EXPECT_EQ(object->GetComponent<SceneTransitionWidget>(), nullptr);
}

}  // namespace
