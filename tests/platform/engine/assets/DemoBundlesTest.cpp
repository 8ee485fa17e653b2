// The demo package's bundles, as the build lays them out: the manifest bundle opens from the
// package URL, lists every bundle, every listed bundle opens with its main asset, and every
// model path of the demo's model table is one of them.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "BundleFixture.h"
#include "platform/base/FileRead.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/GameObject.h"

namespace fs = std::filesystem;
using namespace engine;
using namespace noxtest;

namespace {

using DemoBundlesTest = BundleTest;

// Follows the built demo package the way a client would: the manifest gives bundle names with
// their dependencies, and the names then serve as file paths below the assets folder. The first
// test gathers the manifest into a map and checks the bundles and the model table against it. The
// second opens three bundles directly and looks inside their contents. Both read the output of the
// demo_package build target, so that target has to be built first.
TEST_F(DemoBundlesTest, TheManifestListsEveryBundleAndEachOpensWithItsDependencies) {
    const fs::path package = fs::path(NOX_BINARY_DIR) / "package";
    ASSERT_TRUE(fs::exists(package / "assets" / "res.mainfest")) << "the demo_package target lays out " << package;
    // The URL has the form that Android uses for assets inside an application package. Here the
    // part before the "!" is a plain folder, so the loader must accept that as well.
    auto manifest = AssetBundle::LoadFromFile("jar:file://" + package.string() + "!/assets/res.mainfest");
    ASSERT_TRUE(manifest);
    const auto names = manifest->GetAllAssetNames();
    // Stops the test before names[0] is read from an empty list.
    ASSERT_EQ(names.size(), 1u);
    auto assets = manifest->LoadAsset<DataAsset>(names[0]);
    ASSERT_TRUE(assets);
    EXPECT_EQ(assets->typeName(), "ManifestAssets");
    std::map<std::string, std::vector<std::string>> infos;
    for (const json::Value& info : json::Items(assets->data(), "Infos")) {
        std::vector<std::string> deps;
        for (const json::Value& d : json::Items(info, "Dependencies")) deps.push_back(d.get<std::string>());
        infos[json::ReadString(info, "name", "")] = deps;
    }
    // A sample of the names that must be present; further bundles in the manifest don't fail this
    // check.
    for (const char* expected : {"prefabs/role/role_1001", "prefabs/role/role_1002", "prefabs/monster/monster_2001",
                                 "prefabs/effect/effect_hit", "audio/ui/audio_click", "mats/role_mat",
                                 "prefabs/ui/altasmaping/commonatlas", "altas/commonatlas",
                                 "prefabs/ui/altasmaping/shader_map", "prefabs/ui/altasmaping/itemsiconatlas",
                                 "altas/itemsiconatlas"})
        EXPECT_TRUE(infos.count(expected)) << expected;
    // Vectors compare in order, so a manifest that lists the same dependencies in another sequence
    // fails here.
    EXPECT_EQ(infos["prefabs/role/role_1001"], (std::vector<std::string>{"mats/role_mat", "controllers/role_base"}));
    EXPECT_EQ(infos["prefabs/ui/altasmaping/commonatlas"], std::vector<std::string>{"altas/commonatlas"});
    EXPECT_EQ(infos["prefabs/ui/altasmaping/itemsiconatlas"], std::vector<std::string>{"altas/itemsiconatlas"});

    for (const auto& [name, deps] : infos) {
        auto bundle = AssetBundle::LoadFromFile((package / "assets" / name).string());
        ASSERT_TRUE(bundle) << name;
        // The name stored inside the bundle must equal its path below the assets folder, because
        // the manifest's name is used for both.
        EXPECT_EQ(bundle->name(), name);
        ASSERT_FALSE(bundle->GetAllAssetNames().empty()) << name;
        EXPECT_TRUE(bundle->LoadAsset(bundle->GetAllAssetNames()[0])) << name;
        // A dependency is looked up among the listed names, not opened here; it gets opened when
        // the loop reaches its own entry.
        for (const std::string& dep : deps) EXPECT_TRUE(infos.count(dep)) << name << " needs " << dep;
    }

    // Every model the demo's table names is a bundle whose main asset is there.
    auto table = base::ReadFileText(fs::path(NOX_SOURCE_DIR) / "demo" / "tables" / "ModelConfig.json");
    // The table comes from the source tree, not from the package, so this catches a model added to
    // the table without a bundle.
    ASSERT_TRUE(table);
    const auto models = json::Parse(*table);
    ASSERT_TRUE(models);
    for (const auto& [key, row] : models->items()) {
        // A row without "ResPath" is looked up as an empty path instead of being skipped.
        const std::string path = json::ReadString(row, "ResPath", "");
        EXPECT_TRUE(infos.count(path)) << key << ": " << path;
    }
    // Catches errors that were logged during loading even though the calls above returned a
    // result.
    EXPECT_EQ(CountLog(LogType::Error), 0);
}

TEST_F(DemoBundlesTest, TheRoleModelInstantiatesWithItsTreeAndItsMaterialAndClipLoad) {
    const fs::path assetsDir = fs::path(NOX_BINARY_DIR) / "package" / "assets";
    auto role = AssetBundle::LoadFromFile((assetsDir / "prefabs/role/role_1001").string());
    ASSERT_TRUE(role);
    auto prefab = role->LoadAsset<Prefab>(role->GetAllAssetNames()[0]);
    ASSERT_TRUE(prefab);
    // The prefab is instantiated before this test opens the material bundle that the role depends
    // on.
    GameObject* model = Instantiate(*prefab);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name(), "role_1001(Clone)");
    // The path is followed one child at a time: weapon_point has to sit under body, while
    // head_point is a direct child of the root.
    EXPECT_TRUE(model->transform()->Find("body/weapon_point"));
    EXPECT_TRUE(model->transform()->Find("head_point"));
    auto mats = AssetBundle::LoadFromFile((assetsDir / "mats/role_mat").string());
    ASSERT_TRUE(mats);
    // The short name is enough to find an asset, without folder or extension.
    EXPECT_EQ(mats->LoadAsset<Material>("role_mat")->shaderName(), "Rhom Shaders/Role/Diffuse");
    auto click = AssetBundle::LoadFromFile((assetsDir / "audio/ui/audio_click").string());
    ASSERT_TRUE(click);
    EXPECT_GT(click->LoadAsset<AudioClip>("audio_click")->length(), 0.0f);
}

}  // namespace
