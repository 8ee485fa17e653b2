// The game's plug-in factory: without a hypertext label or list the plug-ins add nothing,
// the raycast components are added once and removed by Release only when the factory added
// them, and the map and GPU-animation components are found.
#include <gtest/gtest.h>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "presentation/GpuAnimPlayer.h"
#include "resources/maps/AltasMap.h"
#include "resources/maps/ShaderMap.h"
#include "resources/maps/UIPluginFactory.h"
#include "support/EngineFixture.h"
#include "ui/CanDragAndClick.h"
#include "ui/CustomGraphicRaycaster.h"
#include "ui/CustomRaycast.h"
#include "ui/IgnoreRaycast.h"
#include "ui/NoxUIPluginFactory.h"

namespace noxtest {
namespace {

using Ext::UI::NoxUIPluginFactory;

// Installs the factory singleton behind the static VelaUI::UIPluginFactory functions, so most
// calls here go through that front to the game's factory, as its callers would. The registration
// is static and would outlast a test, so TearDown withdraws it before the base fixture closes
// down. The tests then compare returned pointers and component counts to tell whether a getter
// found, added or refused a component. The raycaster test skips the front and uses the components'
// own Get functions.
class NoxUIPluginFactoryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VelaUI::UIPluginFactory::Register(NoxUIPluginFactory::Instance());
    }
    void TearDown() override {
        VelaUI::UIPluginFactory::Register(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(NoxUIPluginFactoryTest, WithoutALabelOrAListThePlugInsAddNothing) {
    engine::GameObject* obj = engine::GameObject::Create("list");
    // Compared again at the end, so a getter that returns null but leaves a component behind is
    // caught as well.
    const size_t before = obj->components().size();
    EXPECT_EQ(VelaUI::UIPluginFactory::GetVSLoopScrollRect(obj), nullptr);
    EXPECT_EQ(VelaUI::UIPluginFactory::GetHSLoopScrollRect(obj), nullptr);
    EXPECT_EQ(VelaUI::UIPluginFactory::GetVSLoopScrollRect(nullptr), nullptr);
    // A rich-text plug-in is made, but stays uninitialised without a hypertext label.
    auto text = VelaUI::UIPluginFactory::GetRichText(obj);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "");
    // The message ends with the object's name, which is why the object is called "list".
    EXPECT_TRUE(HasLog(engine::LogType::Error, "can't have HyperText obj Name=list"));
    EXPECT_EQ(NoxUIPluginFactory::Instance()->GetLogPlugin(), nullptr);
    EXPECT_EQ(obj->components().size(), before);
}

TEST_F(NoxUIPluginFactoryTest, RaycastComponentsAreAddedOnceAndReleasedOnlyWhenAdded) {
    using F = VelaUI::UIPluginFactory;
    engine::GameObject* obj = engine::GameObject::Create("obj");
    auto* ignore = F::GetIgnoreRaycast(obj);
    auto* custom = F::GetCustomRaycast(obj);
    auto* drag = F::GetCanDragAndClick(obj);
    auto* raycaster = F::GetCustomGraphicRaycaster(obj);
    // The second round must hand back the same pointers. The counts below also catch a duplicate
    // component that the returned pointer would not reveal.
    EXPECT_EQ(F::GetIgnoreRaycast(obj), ignore);
    EXPECT_EQ(F::GetCustomRaycast(obj), custom);
    EXPECT_EQ(F::GetCanDragAndClick(obj), drag);
    EXPECT_EQ(F::GetCustomGraphicRaycaster(obj), raycaster);
    EXPECT_EQ(obj->GetComponents<VelaUI::IgnoreRaycast>().size(), 1u);
    EXPECT_EQ(obj->GetComponents<VelaUI::CustomRaycast>().size(), 1u);
    EXPECT_EQ(obj->GetComponents<VelaUI::CanDragAndClick>().size(), 1u);
    // The test adds no CanvasGroup itself, so it arrives through one of the getters, and asking
    // twice must not add a second.
    EXPECT_EQ(obj->GetComponents<engine::CanvasGroup>().size(), 1u);
    EXPECT_EQ(obj->GetComponents<VelaUI::CustomGraphicRaycaster>().size(), 1u);
    EXPECT_TRUE(obj->GetComponent<VelaUI::CustomRaycast>()->raycastTarget());

    // Found, not added: Release leaves it.
    engine::GameObject* own = engine::GameObject::Create("own");
    // Added by hand before the getter runs, so the factory only finds it and does not own it.
    // Releasing the plug-in must then leave the component alive, unlike the three on obj, which
    // the getters added.
    auto* kept = own->AddComponent<VelaUI::IgnoreRaycast>();
    F::GetIgnoreRaycast(own)->Release();
    ignore->Release();
    custom->Release();
    drag->Release();
    EXPECT_FALSE(kept->IsDestroyed());
    // No frame runs between Release and these lookups, so a released component has to stop being
    // found at once and not at the end of the frame.
    EXPECT_TRUE(obj->GetComponent<VelaUI::IgnoreRaycast>() == nullptr);
    EXPECT_TRUE(obj->GetComponent<VelaUI::CustomRaycast>() == nullptr);
    EXPECT_TRUE(obj->GetComponent<VelaUI::CanDragAndClick>() == nullptr);
}

TEST_F(NoxUIPluginFactoryTest, MapAndGpuAnimationComponentsAreFoundNotAdded) {
    using F = VelaUI::UIPluginFactory;
    engine::GameObject* obj = engine::GameObject::Create("model");
    // These lookups come before the components exist. Had one added its own component, the pointer
    // comparisons at the end could meet that one instead of the component added by the test.
    EXPECT_EQ(F::GetAltasMap(obj), nullptr);
    EXPECT_EQ(F::GetShaderMap(obj), nullptr);
    EXPECT_EQ(F::GetGpuAnimPlayer(obj), nullptr);
    auto* atlas = obj->AddComponent<AltasMap>();
    auto* shaders = obj->AddComponent<ShaderMap>();
    auto* player = obj->AddComponent<GpuAnimPlayer>();
    EXPECT_EQ(F::GetAltasMap(obj), atlas);
    EXPECT_EQ(F::GetShaderMap(obj), shaders);
    EXPECT_EQ(F::GetGpuAnimPlayer(obj), player);
}

TEST_F(NoxUIPluginFactoryTest, TheTopMostRaycasterReportsOneHitAndHonoursTheIgnoreFilter) {
    // A fixed size makes the pointer positions meaningful: (100, 100) lies on the 800 x 600 screen
    // and x = -5 lies outside it.
    engine::Screen::SetResolution(800, 600, true);
    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* raycaster = VelaUI::CustomGraphicRaycaster::Get(canvas);
    auto image = [&](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(canvas->transform(), false);
        // Both images get the same position, so they overlap under the pointer and only their
        // order decides which is hit.
        go->transform()->SetLocalPosition({100, 100, 0});
        go->AddComponent<engine::Image>();
        return go;
    };
    image("under");
    // Made second, so it is the later sibling and is drawn over "under".
    engine::GameObject* top = image("top");
    engine::PointerEventData e;
    e.position = {100, 100};
    std::vector<VelaUI::RaycastResult> hits;
    raycaster->Raycast(e, hits);
    // Two images lie under the pointer, but only the upper one is reported.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), top);

    // The filter takes "top" out of the running without hiding or moving it, so the same pointer
    // position now has to fall through to the image below.
    VelaUI::IgnoreRaycast::Get(top);
    hits.clear();
    raycaster->Raycast(e, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "under");

    // Emptied before the call, so an empty result means that this raycast found nothing.
    hits.clear();
    e.position = {-5, 100};  // off the screen
    raycaster->Raycast(e, hits);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace noxtest
