// The demo's atlas configuration and atlas bundles, end to end: an image control asks for an
// id, the atlas sprite service maps it to the demo's atlas bundle, the UI resource service
// loads that bundle from the built package and the control shows the sprite.
#include <gtest/gtest.h>

#include "../resources/bundles/BundleFixture.h"
#include "core/config/AppPath.h"
#include "net/HttpLoader.h"
#include "platform/base/FileRead.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "resources/uires/UIExtend.h"
#include "ui/UIAltasMgr.h"
#include "ui/UISupport.h"
#include "ui/VelaImage.h"

namespace noxtest {
namespace {

namespace fs = std::filesystem;
using VelaCommon::UI::UIExtend;

// The service, except that the atlas configuration is read from the demo's source folder
// (the packed script archive is the file proxy's business, tested with it).
struct DemoLoader : VelaCommon::UI::Interface::IUIResLoader {
    UIExtend* inner = nullptr;
    std::string LoadFile(const std::string& file) override {
        return base::ReadFileText(fs::path(NOX_SOURCE_DIR) / "demo" / "scripts" / file).value_or("");
    }
    void LoadSprite(const std::string& a, const std::string& b, VelaCommon::UI::SpriteCallback c) override { inner->LoadSprite(a, b, std::move(c)); }
    void LoadSpriteByWWW(const std::string& a, VelaCommon::UI::SpriteCallback c) override { inner->LoadSpriteByWWW(a, std::move(c)); }
    void ReleaseSprite(const std::shared_ptr<engine::Sprite>& s) override { inner->ReleaseSprite(s); }
    void ReleaseSprite(const std::string& s) override { inner->ReleaseSprite(s); }
    void RemoveCacheSprite(const std::string& a, const std::string& b) override { inner->RemoveCacheSprite(a, b); }
    void LoadModel(const std::string& a, VelaCommon::UI::ModelCallback c, int32_t u) override { inner->LoadModel(a, std::move(c), u); }
    void UnLoadModel(const std::string& a, const VelaCommon::UI::ModelCallback& c) override { inner->UnLoadModel(a, c); }
    void ReleaseModel(engine::GameObject* g) override { inner->ReleaseModel(g); }
    void DeleteWebSprite(const std::string& u) override { inner->DeleteWebSprite(u); }
};

class DemoAtlasTest : public BundleTest {
protected:
    void TearDown() override {
        VelaUI::UISupport::Release();
        UIExtend::ResetForTests();
        VelaNet::HttpLoader::Dispose();
        AppPath::RootPath.clear();
        BundleTest::TearDown();
    }
};

TEST_F(DemoAtlasTest, AnImageShowsADemoAtlasSpriteByItsId) {
    const fs::path assets = fs::path(NOX_BINARY_DIR) / "package" / "assets";
    ASSERT_TRUE(fs::exists(assets / "res.mainfest")) << "the demo_package target lays out " << assets;
    bool started = false;
    VelaBundle::AssetLoader::initilizeAsyc(assets.string(), "res", [&](bool ok) { started = ok; });
    ASSERT_TRUE(started);
    AppPath::RootPath = (root / "data" / "web").string() + "/";
    UIExtend::initilize();
    DemoLoader loader;
    loader.inner = UIExtend::instance();
    VelaUI::UISupport::initilize(loader.inner, loader.inner, "altas", &loader);
    ASSERT_NE(VelaUI::UIAltasMgr::Instance()->Find("ITEM_2"), nullptr);

    engine::GameObject* go = engine::GameObject::Create("slot");
    go->AddComponent<engine::RectTransform>();
    engine::Image* image = go->AddComponent<engine::Image>();
    VelaUI::VelaImage* control = VelaUI::VelaImage::Create(go);
    control->SetNativeSize();
    control->setImageByName("item_2");
    ASSERT_TRUE(RunFramesUntil([&] { return control->isLoadOver(); }));
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "item_potion");
    EXPECT_FLOAT_EQ(go->GetComponent<engine::RectTransform>()->rect().width, 64);
    EXPECT_EQ(UIExtend::instance()->SpriteUseCount("prefabs/ui/altasmaping/itemsiconatlas", "item_potion"), 1);

    // The second id is in the same atlas, now cached: shown inside the call.
    control->setImageByName("item_3");
    EXPECT_TRUE(control->isLoadOver());
    EXPECT_EQ(image->sprite()->name(), "item_shield");
    for (const auto& e : log) EXPECT_NE(e.type, engine::LogType::Error) << e.message;
}

}  // namespace
}  // namespace noxtest
