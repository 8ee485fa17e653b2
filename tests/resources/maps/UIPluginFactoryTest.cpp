// The UI plug-in factory: with none registered every getter answers null; the registered one
// is asked, except for a null object.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "resources/maps/AltasMap.h"
#include "resources/maps/ShaderMap.h"
#include "resources/maps/UIPluginFactory.h"
#include "support/MapPluginFactory.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {

// Asks the static getters of UIPluginFactory for components, first with no factory and then with
// MapPluginFactory registered. The registration is shared by all tests in the process, so TearDown
// clears it by registering null; otherwise a later test that expects no factory would find one.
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

    // The component is already on the object, so this null can only come from the missing factory;
    // the same call finds the map once one is registered.
    EXPECT_EQ(VelaUI::UIPluginFactory::GetAltasMap(atlas), nullptr);  // no factory yet
    VelaUI::UIPluginFactory::Register(MapPluginFactory::Instance());
    EXPECT_EQ(VelaUI::UIPluginFactory::GetAltasMap(atlas), map);
    EXPECT_EQ(VelaUI::UIPluginFactory::GetShaderMap(shaders), shaderMap);
    // Here the factory is asked, but the object carries a ShaderMap and no AltasMap.
    EXPECT_EQ(VelaUI::UIPluginFactory::GetAltasMap(shaders), nullptr);
    EXPECT_EQ(VelaUI::UIPluginFactory::GetShaderMap(nullptr), nullptr);
}

TEST_F(UIPluginFactoryTest, WithoutAFactoryEveryGetterIsNull) {
    using F = VelaUI::UIPluginFactory;
    engine::GameObject* obj = engine::GameObject::Create("obj");
    obj->AddComponent<AltasMap>();
    obj->AddComponent<ShaderMap>();
    // The getters return different types, so their answers are stored as untyped pointers to fit
    // one table. GetRichText returns an owning object, hence get(); its pointer is only compared
    // with null, never followed.
    const std::vector<std::pair<const char*, const void*>> answers = {
        {"GetRichText", F::GetRichText(obj).get()},
        {"GetVSLoopScrollRect", F::GetVSLoopScrollRect(obj)},
        {"GetHSLoopScrollRect", F::GetHSLoopScrollRect(obj)},
        {"GetAltasMap", F::GetAltasMap(obj)},
        {"GetIgnoreRaycast", F::GetIgnoreRaycast(obj)},
        {"GetCustomRaycast", F::GetCustomRaycast(obj)},
        {"GetCanDragAndClick", F::GetCanDragAndClick(obj)},
        {"GetGpuAnimPlayer", F::GetGpuAnimPlayer(obj)},
        {"GetCustomGraphicRaycaster", F::GetCustomGraphicRaycaster(obj)},
        {"GetShaderMap", F::GetShaderMap(obj)},
    };
    for (const auto& [name, answer] : answers) EXPECT_EQ(answer, nullptr) << name;
    // The two maps added above plus the one component the object had from its creation. A getter
    // that added what it could not find would raise the count.
    EXPECT_EQ(obj->components().size(), 3u);  // nothing was added
}

}  // namespace
}  // namespace noxtest
