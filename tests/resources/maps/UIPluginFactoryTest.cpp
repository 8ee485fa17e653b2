// The UI plug-in factory: with none registered every lookup answers none; the registered one
// hands out the object's atlas and shader map components.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/scene/GameObject.h"
#include "resources/maps/AltasMap.h"
#include "resources/maps/ShaderMap.h"
#include "resources/maps/UIPluginFactory.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {

class UIPluginFactoryTest : public EngineTest {
protected:
    void TearDown() override {
        VelaUI::UIPluginFactory::Register(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(UIPluginFactoryTest, LookupsGoThroughTheRegisteredFactoryOnly) {
    engine::GameObject* atlas = engine::GameObject::Create("atlas");
    AltasMap* map = atlas->AddComponent<AltasMap>();
    engine::GameObject* shaders = engine::GameObject::Create("shaders");
    ShaderMap* shaderMap = shaders->AddComponent<ShaderMap>();

    EXPECT_EQ(VelaUI::UIPluginFactory::GetAltasMap(atlas), nullptr);  // no factory yet
    VelaUI::UIPluginFactory::Register(std::make_shared<VelaUI::UIPluginFactory>());
    EXPECT_EQ(VelaUI::UIPluginFactory::GetAltasMap(atlas), map);
    EXPECT_EQ(VelaUI::UIPluginFactory::GetShaderMap(shaders), shaderMap);
    EXPECT_EQ(VelaUI::UIPluginFactory::GetAltasMap(shaders), nullptr);
    EXPECT_EQ(VelaUI::UIPluginFactory::GetShaderMap(nullptr), nullptr);
}

}  // namespace
}  // namespace noxtest
