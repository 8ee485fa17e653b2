// The demo's map scene as the client loads it: its lightning sky, storm zone and gradient title
// run when a collider tagged as the main player walks into the zone.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "SceneScriptFixture.h"
#include "core/scene/LayerHelper.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "world/scripts/EnvironmectChange.h"
#include "world/scripts/Gradient.h"
#include "world/scripts/RandomThunder.h"
#include "world/imageeffects/ImageEffectComponents.h"
#include "world/scripts/SceneScriptComponents.h"

namespace noxtest {
namespace {

class DemoMapScriptsTest : public SceneScriptTest {
protected:
    void SetUp() override {
        SceneScriptTest::SetUp();
        engine::RegisterBuiltinComponents();
        RegisterSceneScriptComponents();
        RegisterImageEffectComponents();  // the main camera's bloom, with its built-in shader
        RegisterImageEffectShaders();
        std::ifstream in(std::string(NOX_SOURCE_DIR) + "/demo/bundles/scenemap/demo_map/demo_map/demo_map.scene");
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty());
        engine::SceneManager::RegisterScene("demo_map", text.str());
        engine::SceneManager::LoadScene("demo_map");
        Frames(2);  // loaded at the end of the first frame, started in the second
    }
};

TEST_F(DemoMapScriptsTest, TheSkyFlashesTheZoneChangesTheFogAndTheTitleHasItsGradient) {
    engine::GameObject* weather = engine::GameObject::Find("Weather");
    ASSERT_TRUE(weather);
    auto* thunder = weather->GetComponent<RandomThunder>();
    ASSERT_TRUE(thunder);
    ASSERT_TRUE(thunder->SkyBox);
    ASSERT_TRUE(thunder->LightningBox);
    EXPECT_EQ(thunder->Continuous, 30);

    auto* zone = engine::GameObject::Find("StormZone")->GetComponent<EnvironmectChange>();
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->skyMats.size(), 0u);  // the sky mesh has no material in the demo

    // The hero: a capsule tagged as the main player, outside the zone, then in it.
    engine::GameObject* hero = engine::GameObject::Create("role_1001(Clone)");
    hero->SetTag("MainPlayer");
    // On the roles' layer, under the client's layer collision matrix.
    LayerHelper::InitPhysicsManager();
    hero->SetLayer(LayerHelper::Role());
    auto* capsule = hero->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0, 0.9f, 0});
    Frames(30);
    EXPECT_FALSE(zone->active);
    hero->transform()->SetPosition({3, 0, 2});
    Frames(1);
    EXPECT_TRUE(zone->active);
    EXPECT_EQ(zone->updateCount, 90);
    EXPECT_EQ(engine::RenderSettings::fogMode(), engine::FogMode::Linear);
    EXPECT_TRUE(HasLog(engine::LogType::Log, "EnvironmectChange: 'StormZone' entered by 'role_1001(Clone)'"));
    Frames(120);
    EXPECT_FALSE(zone->active);
    // 90 frames each closing 1/30 of the gap leave about 5 % of it: from the default 300 to 60.
    const float left = std::pow(1.0f - 1.0f / 30.0f, 90.0f);
    EXPECT_NEAR(engine::RenderSettings::fogEndDistance(), 60 + 240 * left, 0.5f);
    EXPECT_NEAR(engine::RenderSettings::ambientLight().b, 0.45f - 0.25f * left, 0.01f);

    // Five seconds of weather: at least one flash of the sky and the bolt.
    Frames(150);
    EXPECT_GE(thunder->flashCount(), 2);
    EXPECT_TRUE(thunder->LightningBox->propertyBlock().HasProperty("_TintColor"));
    EXPECT_TRUE(thunder->SkyBox->propertyBlock().HasProperty("_Color"));

    engine::GameObject* title = engine::GameObject::Find("TitleCanvas/Title");
    ASSERT_TRUE(title);
    auto* image = title->GetComponent<engine::Image>();
    ASSERT_TRUE(image && title->GetComponent<Gradient>());
    image->Rebuild();
    ASSERT_EQ(image->mesh().currentVertCount(), 30);
    EXPECT_EQ(image->mesh().vertices()[26].color, (engine::Color32{255, 230, 140, 255}));  // top of the title
    EXPECT_EQ(image->mesh().vertices()[29].color, (engine::Color32{200, 90, 20, 255}));   // bottom
    EXPECT_EQ(image->mesh().vertices()[0].color, (engine::Color32{0, 0, 0, 128}));        // outline
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace noxtest
