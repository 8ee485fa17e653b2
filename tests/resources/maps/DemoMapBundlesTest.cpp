// The demo's atlas map and shader map bundles carry the map components in the description form
// the maps read: built from the packaged bundles, the maps find their sprites and shaders by
// name, and the atlas names its texture bundle.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Texture2D.h"
#include "resources/maps/AltasMap.h"
#include "resources/maps/MapComponents.h"
#include "resources/maps/ShaderMap.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

class DemoMapBundlesTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterMapComponents();
    }
    // The bundle's main object: its first asset, a prefab.
    std::shared_ptr<engine::Prefab> MainPrefab(const std::string& bundlePath) {
        auto bundle = engine::AssetBundle::LoadFromFile((assets / bundlePath).string());
        if (!bundle || bundle->GetAllAssetNames().empty()) return nullptr;
        return bundle->LoadAsset<engine::Prefab>(bundle->GetAllAssetNames()[0]);
    }
    const fs::path assets = fs::path(NOX_BINARY_DIR) / "package" / "assets";
};

TEST_F(DemoMapBundlesTest, TheAtlasMapFindsItsSpritesAndNamesItsTextureBundle) {
    auto prefab = MainPrefab("prefabs/ui/altasmaping/commonatlas");
    ASSERT_TRUE(prefab) << "the demo_package target lays out " << assets;
    AltasMap* map = AltasMap::GetAltasMap(prefab->root());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->GetAltasName(), "commonatlas");
    for (const char* sprite : {"btn_ok", "btn_cancel", "icon_gold", "icon_gem"}) EXPECT_TRUE(map->GetSprite(sprite)) << sprite;
    EXPECT_FLOAT_EQ(map->GetSprite("btn_ok")->rect().width, 128);
    auto texture = engine::AssetBundle::LoadFromFile((assets / ("altas/" + map->GetAltasName())).string());
    ASSERT_TRUE(texture);
    auto image = texture->LoadAsset<engine::Texture2D>(map->GetAltasName());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 256);
    // A copy in the scene carries the same map.
    engine::GameObject* copy = engine::Instantiate(*prefab);
    ASSERT_TRUE(copy);
    ASSERT_TRUE(AltasMap::GetAltasMap(copy));
    EXPECT_TRUE(AltasMap::GetAltasMap(copy)->GetSprite("icon_gem"));
    EXPECT_EQ(CountLog(engine::LogType::Error) + CountLog(engine::LogType::Warning), 0);
}

TEST_F(DemoMapBundlesTest, TheShaderMapFindsTheUiShadersByLowerCasedName) {
    auto prefab = MainPrefab("prefabs/ui/altasmaping/shader_map");
    ASSERT_TRUE(prefab) << "the demo_package target lays out " << assets;
    ShaderMap* map = ShaderMap::GetShaderMap(prefab->root());
    ASSERT_TRUE(map);
    for (const char* name : {"rhom shaders/ui/outlineex", "rhom shaders/ui/quad", "rhom shaders/ui/staticquad"}) {
        auto shader = map->GetSprite(std::string(name));
        ASSERT_TRUE(shader) << name;
    }
    EXPECT_EQ(map->GetSprite(std::string("rhom shaders/ui/outlineex"))->name(), "Rhom Shaders/UI/OutlineEx");
    EXPECT_EQ(CountLog(engine::LogType::Error) + CountLog(engine::LogType::Warning), 0);
}

}  // namespace
