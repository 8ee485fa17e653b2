/*
 * Writes small asset files under the package's Resources folder and loads them back by path
 * without extension. The requested type decides which extensions are eligible, and asking for the
 * base Object type accepts whichever asset is there. Typed assets are shared through a cache that
 * lets go of them only when nobody else holds them. Shaders are looked up by name, first among
 * registered ones and then in the package.
 */
#include "platform/engine/Resources.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace {

class ResourcesTest : public noxtest::EngineTest {
protected:
    // Takes a path relative to Resources, extension included, whereas the loads under test leave
    // the extension out.
    void Put(const std::string& relative, const std::string& text) {
        auto path = root / "package" / "Resources" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtension) {
    Put("Cfg/CoreCfg.json", R"({"a":1})");
    auto asset = engine::Resources::Load("Cfg/CoreCfg");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text(), R"({"a":1})");
    // A text asset's name keeps its folder. Materials and prefabs below are named by the last path
    // segment alone.
    EXPECT_EQ(asset->name(), "Cfg/CoreCfg");
    // Takes the caller's pointer by reference and clears it, so the variable must not be used
    // afterwards.
    engine::Resources::UnloadAsset(asset);
    EXPECT_FALSE(asset);
}

TEST_F(ResourcesTest, TextExtensionsTriedInOrder) {
    Put("x.json", "json");
    Put("x.txt", "txt");
    Put("y.bytes", "bytes");
    // Both x files exist, and .txt wins over .json although the .json was written first.
    EXPECT_EQ(engine::Resources::Load("x")->text(), "txt");
    EXPECT_EQ(engine::Resources::Load("y")->text(), "bytes");
}

TEST_F(ResourcesTest, MissingOrOutsidePathsLoadNothing) {
    Put("a/b.txt", "inside");
    // Lies just above Resources with an extension that text loads try, so "../secret" would reach
    // it if climbing were allowed.
    std::ofstream(root / "package" / "secret.txt") << "outside";
    // Stricter than package names: "a//b" and "a/./b" would lead the file system to the existing
    // a/b.txt, yet they load nothing. The plain path is loaded last to show that the file is
    // there.
    for (const char* path : {"a/missing", "", "../secret", "a/../../secret", "/etc/hostname", "a//b", "a/./b",
                             "a\\b", "C:/x"})
        EXPECT_FALSE(engine::Resources::Load(path)) << path;
    EXPECT_TRUE(engine::Resources::Load("a/b"));
}

TEST_F(ResourcesTest, MaterialLoadsItsShaderQueueAndName) {
    Put("mats/OutlineMat.mat", R"({"shader": "Rhom Shaders/UI/OutlineEx", "renderQueue": 3000})");
    Put("mats/Plain.mat", R"({"shader": "Plain"})");
    auto outline = engine::Resources::Load<engine::Material>("mats/OutlineMat");
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->shaderName(), "Rhom Shaders/UI/OutlineEx");
    EXPECT_EQ(outline->renderQueue(), 3000);
    EXPECT_EQ(outline->name(), "OutlineMat");
    auto plain = engine::Resources::Load<engine::Material>("mats/Plain");
    ASSERT_TRUE(plain);
    // The description gives no renderQueue, so the material gets 2000.
    EXPECT_EQ(plain->renderQueue(), 2000);
    // A material is not a text resource, and a text resource is not a material.
    EXPECT_FALSE(engine::Resources::Load("mats/OutlineMat"));
    EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>("mats/OutlineMat"));
}

TEST_F(ResourcesTest, MissingOrBrokenMaterialsLoadNull) {
    // Has a shader field but the wrong extension. The extension decides, so this counts as a
    // missing material and logs nothing.
    Put("Cfg/CoreCfg.json", R"({"shader": "looks like one"})");
    Put("mats/Garbage.mat", "{not json");
    Put("mats/Array.mat", R"(["shader"])");
    Put("mats/NoShader.mat", R"({"renderQueue": 1})");
    Put("mats/NumberShader.mat", R"({"shader": 5})");
    struct Case {
        const char* path;
        bool logged;  // a file that is there but is no material description is a packaging fault
    };
    // Absent files and refused paths are silent. Content that is not JSON, not an object, or lacks
    // a text shader field logs an error.
    for (Case c : {Case{"mats/Missing", false}, Case{"Cfg/CoreCfg", false}, Case{"../mats/Garbage", false},
                   Case{"mats/Garbage", true}, Case{"mats/Array", true}, Case{"mats/NoShader", true},
                   Case{"mats/NumberShader", true}}) {
        // Cleared for each case, so the count of 0 or 1 belongs to that path alone.
        log.clear();
        EXPECT_FALSE(engine::Resources::Load<engine::Material>(c.path)) << c.path;
        EXPECT_EQ(CountLog(engine::LogType::Error), c.logged ? 1 : 0) << c.path;
        if (c.logged) EXPECT_TRUE(HasLog(engine::LogType::Error, c.path)) << c.path;
    }
}

TEST_F(ResourcesTest, TypedAssetsLoadByTheirExtensionAndObjectGivesWhicheverIsThere) {
    Put("ui/Panel.prefab", R"({"children": [{"name": "Title"}]})");
    Put("ui/gold.sprite", R"({"rect": [0, 0, 4, 4]})");
    Put("ui/atlas.tex", R"({"width": 64, "height": 32})");
    Put("sfx/click.audio", R"({"length": 0.1})");
    Put("data/cfg.asset", R"({"type": "Cfg", "data": [1]})");
    Put("Cfg/CoreCfg.json", "{}");
    auto panel = engine::Resources::Load<engine::Prefab>("ui/Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name(), "Panel");
    // The JSON gives the root no name, so it takes the file's: "Panel".
    EXPECT_EQ(panel->root()->name(), "Panel");
    EXPECT_TRUE(panel->root()->isTemplate());
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("ui/gold")->name(), "gold");
    EXPECT_EQ(engine::Resources::Load<engine::Texture2D>("ui/atlas")->width(), 64);
    EXPECT_FLOAT_EQ(engine::Resources::Load<engine::AudioClip>("sfx/click")->length(), 0.1f);
    EXPECT_EQ(engine::Resources::Load<engine::DataAsset>("data/cfg")->typeName(), "Cfg");
    // A file of another type at the same path is treated as absent. The error count of 0 at the
    // end covers this too.
    EXPECT_FALSE(engine::Resources::Load<engine::Prefab>("sfx/click"));
    EXPECT_FALSE(engine::Resources::Load<engine::Font>("ui/Panel"));

    // Compares pointers: the untyped load returns the very object that the typed load gave.
    EXPECT_EQ(engine::Resources::Load<engine::Object>("ui/Panel"), panel);
    // The object behind an untyped load has the class that fits its extension, so callers can cast
    // it down.
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::AudioClip>(engine::Resources::Load<engine::Object>("sfx/click")));
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::TextAsset>(engine::Resources::Load<engine::Object>("Cfg/CoreCfg")));
    EXPECT_FALSE(engine::Resources::Load<engine::Object>("ui/missing"));
    EXPECT_FALSE(engine::Resources::Load<engine::Object>("../ui/Panel"));
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(ResourcesTest, TypedAssetsStayCachedUntilNobodyElseHoldsThem) {
    engine::Resources::UnloadUnusedAssets();  // what earlier tests left is not this test's to count
    Put("mats/Plain.mat", R"({"shader": "Plain"})");
    Put("fx/hit.video", R"({"frameCount": 10, "frameRate": 10})");
    auto plain = engine::Resources::Load<engine::Material>("mats/Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(engine::Resources::Load<engine::Material>("mats/Plain"), plain);
    // Only the id is kept. The returned pointer dies at the end of this statement, which leaves
    // the cache as the clip's sole holder.
    const int32_t videoId = engine::Resources::Load<engine::VideoClip>("fx/hit")->GetInstanceID();
    EXPECT_EQ(engine::Resources::CachedAssetCount(), 2u);
    EXPECT_EQ(engine::Resources::UnloadUnusedAssets(), 1u);  // the video: only the cache held it
    EXPECT_EQ(engine::Resources::CachedAssetCount(), 1u);
    // Loading again builds a new object with a new id, and puts the video back in the cache beside
    // the material.
    EXPECT_NE(engine::Resources::Load<engine::VideoClip>("fx/hit")->GetInstanceID(), videoId);
    engine::Resources::UnloadAsset(plain);
    EXPECT_FALSE(plain);
    // UnloadAsset dropped the caller's reference but left the cache entry, so two assets go now:
    // the material and the reloaded video.
    EXPECT_EQ(engine::Resources::UnloadUnusedAssets(), 2u);
    EXPECT_EQ(engine::Resources::CachedAssetCount(), 0u);
}

}  // namespace

namespace {

TEST_F(ResourcesTest, ShadersThePackageCarriesAreFoundByTheNameTheyGiveThemselves) {
    Put("shaders/UI/Unlit/Detail2.shader", R"({"name": "UI/Unlit/Detail2"})");
    // The file sits where its path would suggest "UI/Unlit/Misnamed" but names itself otherwise,
    // so a search for the path's name fails.
    Put("shaders/UI/Unlit/Misnamed.shader", R"({"name": "UI/Unlit/Other"})");
    auto found = engine::Shader::Find("UI/Unlit/Detail2");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name(), "UI/Unlit/Detail2");
    EXPECT_EQ(engine::Shader::Find("UI/Unlit/Detail2"), found);  // the cached asset
    EXPECT_FALSE(engine::Shader::Find("UI/Unlit/Misnamed"));
    EXPECT_FALSE(engine::Shader::Find("UI/Unlit/Missing"));
    EXPECT_FALSE(engine::Shader::Find(""));
    // A registered shader comes first.
    auto registered = std::make_shared<engine::Shader>("UI/Unlit/Detail2");
    // The package shader of this name is already cached by now, so the next lookup shows that
    // registration beats the cache as well.
    engine::Shader::Register(registered);
    EXPECT_EQ(engine::Shader::Find("UI/Unlit/Detail2"), registered);
    // Ends the registration, so that this object does not go on hiding the package's shader.
    engine::Shader::ClearRegistered();
}

}  // namespace
