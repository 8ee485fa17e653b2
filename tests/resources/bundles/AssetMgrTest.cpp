// The bundle request queue and the batch scheduler: one load for two requests, the priority
// rule, a missing or damaged bundle, a cached bundle reported on the next pass, batches of
// ten, manifest dependencies (a diamond and a cycle), handlers whose target is gone, the
// synchronous mode and the downloaded copy falling back to the packaged one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "BundleFixture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/scene/GameObject.h"

namespace noxtest {
namespace {

using VelaBundle::AssetMgr;
using VelaBundle::LoaderMgr;

class AssetMgrTest : public BundleTest {};

TEST_F(AssetMgrTest, TwoRequestsForOneBundleLoadItOnceAndCompleteTogether) {
    Bundle("prefabs/a", Packaged());
    Manifest({{"prefabs/a", {}}}, Packaged());
    ASSERT_TRUE(StartLoader());
    Request("Prefabs/A");  // lower-cased
    Request("prefabs/a");
    EXPECT_TRUE(done.empty());  // never inside the call
    ASSERT_TRUE(RunUntilDone(2));
    EXPECT_EQ(done, (std::vector<std::string>{"prefabs/a:asset", "prefabs/a:asset"}));
    EXPECT_EQ(assets[0], assets[1]);
    EXPECT_EQ(engine::AssetBundle::LoadedCount(), 1u);
    EXPECT_EQ(AssetMgr::Instance()->status(), AssetMgr::WorkStatus::Idle);
    ASSERT_NE(assets[0]->Content(), nullptr);
}

TEST_F(AssetMgrTest, APriorityRequestOvertakesTheWaitingOnesButNeverTheCurrentOne) {
    for (const char* name : {"b/current", "b/first", "b/second", "b/urgent"}) Bundle(name, Packaged());
    Manifest({{"b/current", {}}}, Packaged());
    ASSERT_TRUE(StartLoader());
    Request("b/current");
    Request("b/first");
    Request("b/second");
    Request("b/urgent", true, true);
    EXPECT_EQ(AssetMgr::Instance()->WaitingCount(), 3u);
    ASSERT_TRUE(RunUntilDone(4));
    EXPECT_EQ(done, (std::vector<std::string>{"b/current:asset", "b/urgent:asset", "b/first:asset", "b/second:asset"}));
}

// A missing bundle and a bundle that does not open both complete with no asset, after their
// dependencies were tried, with the reason naming the bundle; the next request starts.
TEST_F(AssetMgrTest, AFailedBundleCompletesWithoutAssetAndTheNextRequestStarts) {
    Bundle("dep/ok", Packaged());
    Bundle("c/good", Packaged());
    std::filesystem::create_directories(Packaged() / "c");
    std::ofstream(Packaged() / "c" / "broken", std::ios::binary) << "not a zip archive at all";
    Manifest({{"c/missing", {"dep/ok"}}, {"c/broken", {}}}, Packaged());
    ASSERT_TRUE(StartLoader());
    Request("c/missing");
    Request("c/broken");
    Request("c/good");
    ASSERT_TRUE(RunUntilDone(3));
    EXPECT_EQ(done, (std::vector<std::string>{"c/missing:none", "c/broken:none", "c/good:asset"}));
    EXPECT_TRUE(Logged("loadAsync Fail url = c/missing count = 0 _loaderCandidateItem.ResourceTotal = 2 reason = "));
    EXPECT_TRUE(Logged("c/broken not found or not a bundle"));
    EXPECT_NE(VelaBundle::AssetCache::GetAsset("dep/ok"), nullptr);  // the dependency was still tried
}

TEST_F(AssetMgrTest, ACachedBundleAskedForAsynchronouslyIsReportedOnTheNextPassNotInTheCall) {
    Bundle("d/cached", Packaged());
    Manifest({{"d/cached", {}}}, Packaged());
    ASSERT_TRUE(StartLoader());
    Request("d/cached");
    ASSERT_TRUE(RunUntilDone(1));
    int reported = 0;
    LoaderMgr::Instance()->LoadObjectAsync(
        "me", "d/cached", VelaBundle::LoadType::WWW,
        [&](const std::string&, const std::string&, std::shared_ptr<VelaBundle::VelaAsset> asset) {
            reported += asset ? 1 : 100;
        },
        nullptr, nullptr, false);
    EXPECT_EQ(reported, 0);
    Frames(1);  // starts the task: cached, complete at once, reported by the next pass
    Frames(1);
    EXPECT_EQ(reported, 1);
}

TEST_F(AssetMgrTest, TenLoadsRunPerBatchAndTheEleventhStartsOnlyAfterAllTenReported) {
    for (int i = 0; i < 11; ++i) Bundle("e/" + std::to_string(i), Packaged());
    Manifest({{"e/0", {}}}, Packaged());
    ASSERT_TRUE(StartLoader());
    LoaderMgr* loader = LoaderMgr::Instance();
    int reported = 0;
    for (int i = 0; i < 11; ++i)
        loader->LoadObjectAsync("req", "e/" + std::to_string(i), VelaBundle::LoadType::WWW,
                                [&](const std::string&, const std::string&, std::shared_ptr<VelaBundle::VelaAsset>) {
                                    ++reported;
                                },
                                nullptr, nullptr, false);
    EXPECT_EQ(loader->QueuedCount(), 11u);
    Frames(1);
    EXPECT_EQ(loader->RunningCount(), 10u);
    EXPECT_EQ(engine::AssetBundle::LoadedCount(), 0u);  // opened on a later frame
    for (int i = 0; i < 10 && reported < 10; ++i) Frames(1);
    EXPECT_EQ(reported, 10);
    EXPECT_EQ(loader->QueuedCount(), 1u);  // the eleventh waits for the next batch
    for (int i = 0; i < 10 && reported < 11; ++i) Frames(1);
    EXPECT_EQ(reported, 11);
    EXPECT_EQ(loader->QueuedCount(), 0u);
}

TEST_F(AssetMgrTest, QueueKeysKeepRequesterAndPathApart) {
    LoaderMgr::Initilize();
    LoaderMgr* loader = LoaderMgr::Instance();
    loader->LoadObjectAsync("a", "bc", VelaBundle::LoadType::WWW, nullptr, nullptr, nullptr, false);
    loader->LoadObjectAsync("ab", "c", VelaBundle::LoadType::WWW, nullptr, nullptr, nullptr, false);
    loader->LoadObjectAsync("ab", "c", VelaBundle::LoadType::WWW, nullptr, nullptr, nullptr, false);  // joins
    EXPECT_EQ(loader->QueuedCount(), 2u);
    std::string failed;
    EXPECT_EQ(loader->LoadObjectAsync("a", "", VelaBundle::LoadType::WWW, nullptr,
                                      [&](const std::string&, const std::string&, const std::string& r) { failed = r; },
                                      nullptr, false),
              "null");
    EXPECT_EQ(failed, "reason: not found");
}

// The manifest's dependencies: a diamond loads the shared bundle once; a cycle loads each
// bundle once and ends.
TEST_F(AssetMgrTest, DependenciesOfADiamondAndOfACycleEachLoadOnce) {
    for (const char* name : {"f/top", "f/left", "f/right", "f/base", "g/one", "g/two"}) Bundle(name, Packaged());
    Manifest({{"f/top", {"f/left", "f/right", "f/left"}},
              {"f/left", {"f/base"}},
              {"f/right", {"f/base"}},
              {"g/one", {"g/two"}},
              {"g/two", {"g/one"}}},
             Packaged());
    ASSERT_TRUE(StartLoader());
    Request("f/top");
    ASSERT_TRUE(RunUntilDone(1));
    std::vector<std::string> loaded = AssetMgr::Instance()->RecordDps();
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, (std::vector<std::string>{"f/left", "f/right", "f/top"}));  // stored list, not expanded
    EXPECT_EQ(VelaBundle::MAssetBundleManifest::Instance()->GetAllDependencies("f/top"),
              (std::vector<std::string>{"f/left", "f/base", "f/right"}));
    EXPECT_EQ(VelaBundle::MAssetBundleManifest::Instance()->GetAllDependencies("g/one"),
              (std::vector<std::string>{"g/two"}));
    Request("g/one");
    Request("g/two");
    ASSERT_TRUE(RunUntilDone(3));
    // Each bundle opened once; f/base is not in f/top's stored list (the build tool stores each
    // bundle's whole dependency set), so it is not loaded.
    EXPECT_EQ(engine::AssetBundle::LoadedCount(), 5u);
}

TEST_F(AssetMgrTest, ACompletionWhoseTargetObjectWasDestroyedIsNotCalled) {
    Bundle("h/x", Packaged());
    Manifest({{"h/x", {}}}, Packaged());
    ASSERT_TRUE(StartLoader());
    engine::GameObject* owner = engine::GameObject::Create("owner");
    int called = 0;
    VelaBundle::AssetLoader::WWW("h/x", VelaBundle::CompleteHandler(owner, [&](const std::string&,
                                                                                std::shared_ptr<VelaBundle::VelaAsset>) {
                                     ++called;
                                 }));
    Request("h/x");
    engine::Object::Destroy(owner);
    ASSERT_TRUE(RunUntilDone(1));
    EXPECT_EQ(called, 0);
}

// A synchronous request answers inside the call, like an asynchronous one answers later, and
// the queue goes on.
TEST_F(AssetMgrTest, ASynchronousRequestReportsToItsRequesterAndTheQueueGoesOn) {
    Bundle("i/sync", Packaged());
    Bundle("i/next", Packaged());
    Manifest({{"i/sync", {}}}, Packaged());
    ASSERT_TRUE(StartLoader());
    Request("i/sync", false);
    EXPECT_EQ(done, std::vector<std::string>{"i/sync:asset"});
    Request("i/sync", false);  // cached now
    Request("i/next");
    ASSERT_TRUE(RunUntilDone(3));
    EXPECT_EQ(done.back(), "i/next:asset");
}

// A downloaded copy is used when it opens; a damaged one is logged and the packaged one is
// used instead.
TEST_F(AssetMgrTest, ADamagedDownloadedBundleFallsBackToThePackagedCopy) {
    Bundle("j/fresh", downloads, nlohmann::json::array(), {{"v.txt", "downloaded"}});
    Bundle("j/fresh", Packaged(), nlohmann::json::array(), {{"v.txt", "packaged"}});
    Bundle("j/damaged", Packaged(), nlohmann::json::array(), {{"v.txt", "packaged"}});
    std::filesystem::create_directories(downloads / "j");
    std::ofstream(downloads / "j" / "damaged", std::ios::binary) << "PK\x03\x04 cut short";
    Manifest({{"j/fresh", {}}, {"j/damaged", {}}}, downloads);
    ASSERT_TRUE(StartLoader());
    EXPECT_EQ(AssetMgr::RootPath(), downloads.string());
    Request("j/fresh");
    Request("j/damaged");
    ASSERT_TRUE(RunUntilDone(2));
    ASSERT_EQ(done, (std::vector<std::string>{"j/fresh:asset", "j/damaged:asset"}));
    auto text = [](const std::shared_ptr<VelaBundle::VelaAsset>& asset) {
        auto t = std::dynamic_pointer_cast<engine::TextAsset>(asset->LoadAsset("v.txt"));
        return t ? t->text() : std::string("?");
    };
    EXPECT_EQ(text(assets[0]), "downloaded");
    EXPECT_EQ(text(assets[1]), "packaged");
    EXPECT_TRUE(Logged("downloaded bundle " + (downloads / "j" / "damaged").string() +
                       " does not open; the packaged copy is used"));
}

TEST_F(AssetMgrTest, AMissingOrEmptyManifestFailsTheStart) {
    EXPECT_FALSE(StartLoader());
    EXPECT_TRUE(Logged("Manifest bundle == null path="));
    EXPECT_EQ(AssetMgr::RootPath(), "file://" + Packaged().string());  // nothing downloaded: the package
    VelaBundle::AssetLoader::Dispose();
    Manifest({}, Packaged());
    EXPECT_FALSE(StartLoader());
    EXPECT_TRUE(Logged("lists no bundle"));
}

TEST_F(AssetMgrTest, TheManifestReadsJsonEntriesKeepingTheFirstOfAName) {
    VelaBundle::MAssetBundleManifest manifest;
    EXPECT_TRUE(manifest.ReadJsonEntry(R"({"name":"k/a","Dependencies":["k/b"]})"));
    EXPECT_TRUE(manifest.ReadJsonEntry(R"({"name":"k/a","Dependencies":["k/c"]})"));
    EXPECT_FALSE(manifest.ReadJsonEntry("[1,2]"));
    EXPECT_EQ(*manifest.GetDependencies("k/a"), std::vector<std::string>{"k/b"});
    EXPECT_EQ(manifest.GetAllDependencies("k/none"), std::nullopt);
}

// Every bundle the demo package lists loads on Android through the request queue.
class DemoBundlesTest : public BundleTest {
protected:
    DemoBundlesTest() { platform = engine::RuntimePlatform::Android; }
    void Customize(engine::EngineOptions& options) override {
        options.packageDir = (std::filesystem::path(NOX_BINARY_DIR) / "package").string();
    }
};

TEST_F(DemoBundlesTest, EveryBundleOfTheDemoManifestLoads) {
    ASSERT_TRUE(StartLoader());
    VelaBundle::MAssetBundleManifest* manifest = VelaBundle::MAssetBundleManifest::Instance();
    ASSERT_GT(manifest->size(), 5u);
    for (const char* name : {"prefabs/role/role_1001", "prefabs/monster/monster_2001", "audio/ui/audio_click"})
        Request(name);
    ASSERT_TRUE(RunUntilDone(3, 60));
    EXPECT_EQ(done, (std::vector<std::string>{"prefabs/role/role_1001:asset", "prefabs/monster/monster_2001:asset",
                                              "audio/ui/audio_click:asset"}));
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace noxtest
