// The asset cache: when the timed sweep unloads a bundle (live time, locks, named assets, kept
// names), lookups whatever the case, and sprite and shader lookups through the maps on a
// bundle's main object.
#include <gtest/gtest.h>

#include "BundleFixture.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/render/Shader.h"

namespace noxtest {
namespace {

using VelaBundle::AssetCache;
using VelaBundle::VelaAsset;

// Each test writes bundles into the package folder, loads them through the running loader, lets
// simulated time pass and then sweeps, either by calling ClearUnused or by waiting for the timer.
// Time moves only when frames run, so the ages compared with a live time come from the Seconds
// calls plus the few frames each load takes.
class AssetCacheTest : public BundleTest {
protected:
    // A bundle loaded into the cache through the request queue.
    std::shared_ptr<VelaAsset> Loaded(const std::string& name, const nlohmann::json& components = nlohmann::json::array(),
                                      const std::vector<std::pair<std::string, std::string>>& extra = {}) {
        Bundle(name, Packaged(), components, extra);
        // Both records are emptied first so that the wait for one completion and assets[0] refer
        // to this request, not to an earlier Loaded call.
        done.clear();
        assets.clear();
        Request(name);
        EXPECT_TRUE(RunUntilDone(1));
        return assets.empty() ? nullptr : assets[0];
    }
    void SetUp() override {
        BundleTest::SetUp();
        // The loader refuses to start on a manifest that lists no bundle, so one placeholder entry
        // is written. The bundles loaded later are not listed and simply have no dependencies.
        Manifest({{"none", {}}}, Packaged());
        ASSERT_TRUE(StartLoader());
    }
    // Simulated seconds (30 frames each).
    void Seconds(int s) { Frames(30 * s); }
};

TEST_F(AssetCacheTest, ABundleUsedOnceIsUnloadedByTheFirstSweepAfterItsLiveTime) {
    std::shared_ptr<VelaAsset> plain = Loaded("k/plain");
    std::shared_ptr<VelaAsset> icons = Loaded("ui/itemsiconatlas_1");
    ASSERT_TRUE(plain && icons);
    EXPECT_EQ(plain->PreLiveTime(), 10000);
    EXPECT_EQ(icons->PreLiveTime(), 60000);
    std::shared_ptr<engine::Object> taken = plain->Content();  // a use
    icons->Content();
    // At about 9 s the plain bundle is under its 10 s and stays; at 11 s it is over and goes,
    // while the icon atlas with 60 s stays until the sweep at about 61 s. The GetAsset lookups in
    // between do not count as uses, or the one at 9 s would have carried the plain bundle past 11
    // s.
    Seconds(9);
    AssetCache::ClearUnused();
    EXPECT_NE(AssetCache::GetAsset("k/plain"), nullptr);
    Seconds(2);
    AssetCache::ClearUnused();
    EXPECT_EQ(AssetCache::GetAsset("k/plain"), nullptr);
    EXPECT_EQ(plain->Asset(), nullptr);  // unloaded
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(taken->IsDestroyed());  // what was taken from it stays
    EXPECT_NE(AssetCache::GetAsset("ui/itemsiconatlas_1"), nullptr);
    Seconds(50);
    AssetCache::ClearUnused();
    EXPECT_EQ(AssetCache::GetAsset("ui/itemsiconatlas_1"), nullptr);
}

TEST_F(AssetCacheTest, LocksNamedAssetsAndKeptNamesStopTheSweep) {
    std::shared_ptr<VelaAsset> locked = Loaded("k/locked");
    std::shared_ptr<VelaAsset> named = Loaded("k/named", nlohmann::json::array(), {{"note.txt", "text"}});
    Loaded("k/matmap0_roles");
    Loaded("font/main");
    // Has nothing to protect it, so its removal shows that 11 s is long enough and that the others
    // survive for their own reasons.
    Loaded("k/gone");
    ASSERT_TRUE(locked && named);
    locked->setLock(true);
    ASSERT_NE(named->LoadAsset("Folder/NOTE.txt"), nullptr);  // kept under "note.txt"
    EXPECT_EQ(named->AssetsCollection().count("note.txt"), 1u);
    VelaBundle::AssetLoader::ReleaseAsset("k/gone", true);  // no effect
    EXPECT_NE(AssetCache::GetAsset("K/Gone"), nullptr);    // any case
    Seconds(11);
    AssetCache::ClearUnused();
    EXPECT_NE(AssetCache::GetAsset("k/locked"), nullptr);
    EXPECT_NE(AssetCache::GetAsset("k/named"), nullptr);
    EXPECT_NE(AssetCache::GetAsset("k/matmap0_roles"), nullptr);
    EXPECT_NE(AssetCache::GetAsset("font/main"), nullptr);
    EXPECT_EQ(AssetCache::GetAsset("k/gone"), nullptr);
    // Once the named asset and the lock are gone, the next sweep takes both bundles without a new
    // wait: their live time ran on while they were protected.
    named->RemoveCachedAsset("note.txt");
    locked->setLock(false);
    AssetCache::ClearUnused();
    EXPECT_EQ(AssetCache::GetAsset("k/named"), nullptr);
    EXPECT_EQ(AssetCache::GetAsset("k/locked"), nullptr);
}

// The sweep runs on its own every minute here (not Android): a bundle left alone is gone after it.
TEST_F(AssetCacheTest, TheMinuteTimerSweepsWithoutBeingAsked) {
    int ticks = 0;
    AssetCache::SetSweepListener([&] { ++ticks; });
    EXPECT_EQ(AssetCache::Instance()->RecycleMinutes(), 1);
    Loaded("k/timed");
    // Passes the one-minute timer once, by which time the bundle is far beyond its 10 s.
    Seconds(62);
    EXPECT_GE(ticks, 1);
    EXPECT_EQ(AssetCache::GetAsset("k/timed"), nullptr);
    // The listener holds a reference to the local counter, so it must be removed before the test
    // returns.
    AssetCache::SetSweepListener(nullptr);
}

TEST_F(AssetCacheTest, SpritesComeThroughTheAtlasMapAndShadersThroughTheShaderMap) {
    std::shared_ptr<VelaAsset> texture = Loaded("altas/icons");
    ASSERT_TRUE(texture);
    // Locked by hand so that the check after LoadSprite can see the sprite lookup drop the lock.
    texture->setLock(true);
    std::shared_ptr<VelaAsset> atlas = Loaded(
        "prefabs/ui/icons_map",
        nlohmann::json::array({{{"type", "AltasMap"}, {"AltasName", "icons"}, {"Sprites", {{{"name", "gem"}}}}}}));
    ASSERT_TRUE(atlas);
    std::shared_ptr<engine::Sprite> gem = atlas->LoadSprite("gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->name(), "gem");
    EXPECT_FALSE(texture->IsLock());  // the atlas texture bundle is released to the sweep
    EXPECT_EQ(atlas->LoadSprite("none"), nullptr);

    // A bundle packed without components has no map on its main object, so both lookups return
    // null and log the bundle's name.
    std::shared_ptr<VelaAsset> plain = Loaded("k/nomap");
    EXPECT_EQ(plain->LoadSprite("gem"), nullptr);
    EXPECT_TRUE(Logged("RES - k/nomap 图集映射找不到!!!!!!!!!!!!!"));
    EXPECT_EQ(plain->GetShader("x"), nullptr);
    EXPECT_TRUE(Logged("RES - k/nomap shader映射找不到!!!!!!!!!!!!!"));

    // Unlike the atlas map, whose entries are objects with a name, the shader map lists plain
    // names. They are lower case, and the lookup still finds them for "UI/Glow".
    Loaded(VelaBundle::AssetMgr::kShaderMapBundle,
           nlohmann::json::array({{{"type", "ShaderMap"}, {"AltasName", "shaders"}, {"Sprites", {"ui/glow"}}}}));
    std::shared_ptr<engine::Shader> glow = VelaBundle::AssetLoader::GetShader("UI/Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->name(), "ui/glow");
    EXPECT_EQ(VelaBundle::AssetLoader::GetShader("UI/Glow"), glow);  // kept in the table
    engine::Shader::Register(std::make_shared<engine::Shader>("Engine/Builtin"));
    ASSERT_NE(VelaBundle::AssetLoader::GetShader("Engine/Builtin"), nullptr);  // the engine's search last
    EXPECT_EQ(VelaBundle::AssetLoader::GetShader("Nowhere"), nullptr);
    // Registered shaders belong to the engine, not to this fixture, so they are cleared here to
    // keep them out of later tests.
    engine::Shader::ClearRegistered();
}

TEST_F(AssetCacheTest, AddAssetRefRefreshesTheRecursiveDependenciesOnly) {
    // SetUp has already started the loader on the placeholder manifest; it is disposed so that the
    // next start reads this one.
    VelaBundle::AssetLoader::Dispose();
    Manifest({{"m/top", {"m/dep"}}, {"m/dep", {"m/deeper"}}}, Packaged());
    ASSERT_TRUE(StartLoader());
    // Must exist before m/top is requested, because loading m/top also loads its listed
    // dependency. m/deeper is listed only under m/dep, so it does not come along and is loaded
    // separately below.
    Bundle("m/dep", Packaged());
    std::shared_ptr<VelaAsset> top = Loaded("m/top");
    std::shared_ptr<VelaAsset> dep = AssetCache::GetAsset("m/dep");
    std::shared_ptr<VelaAsset> deeper = Loaded("m/deeper");
    ASSERT_TRUE(top && dep && deeper);
    Seconds(8);
    // Called at 8 s and followed by 4 s more: m/top is then about 12 s old and is swept, while
    // m/dep and m/deeper count only 4 s since the refresh. m/deeper is reached through m/dep,
    // which shows that the walk is recursive.
    VelaBundle::AssetLoader::AddAssetRef("m/top");
    Seconds(4);
    AssetCache::ClearUnused();
    EXPECT_EQ(AssetCache::GetAsset("m/top"), nullptr);  // not itself
    EXPECT_NE(AssetCache::GetAsset("m/dep"), nullptr);
    EXPECT_NE(AssetCache::GetAsset("m/deeper"), nullptr);
}

}  // namespace
}  // namespace noxtest
