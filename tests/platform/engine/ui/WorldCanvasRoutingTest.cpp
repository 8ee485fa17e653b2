// Routing over world-space and screen-space-camera canvases: their graphics are hit along the
// view (+z) where they appear, a turned rect narrows where it is hit, overlay canvases stay
// above them whatever the order, and a hypertext link on a world canvas is clicked as on a
// screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/Font.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/HyperText.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class WorldCanvasRoutingTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        noxtest::EngineTest::SetUp();
        system_ = GameObject::Create("events")->AddComponent<EventSystem>();
    }
    GameObject* MakeCanvas(const std::string& name, RenderMode mode, int32_t order, Vector3 at, Vector3 euler = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetLocalPosition(at);
        go->transform()->SetLocalEulerAngles(euler);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetRenderMode(mode);
        canvas->SetSortingOrder(order);
        return go;
    }
    // A 100 x 100 image centred on its parent's origin.
    GameObject* MakeImage(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->AddComponent<RectTransform>();
        go->AddComponent<Image>();
        return go;
    }
    EventSystem* system_ = nullptr;
};

TEST_F(WorldCanvasRoutingTest, TurnedWorldCanvasIsHitWhereItAppears) {
    // Turned 60 degrees about y: its 100-wide rect shows 50 wide, from x 475 to 525.
    GameObject* world = MakeCanvas("world", RenderMode::WorldSpace, 0, {500, 300, 100}, {0, 60, 0});
    MakeImage(world, "sign");
    EXPECT_EQ(system_->RaycastTopmost({520, 300})->name(), "sign");
    EXPECT_EQ(system_->RaycastTopmost({540, 300}), nullptr);
    EXPECT_EQ(system_->RaycastTopmost({500, 345})->name(), "sign");
    EXPECT_EQ(system_->RaycastTopmost({500, 355}), nullptr);

    // Edge-on it is hit nowhere.
    world->transform()->SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(system_->RaycastTopmost({500, 300}), nullptr);
    Vector2 local{7, 7};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(world->transform(), {500, 300}, local));
    EXPECT_EQ(local, Vector2(7, 7));
}

TEST_F(WorldCanvasRoutingTest, OverlayStaysAboveCameraAndWorldCanvasesWhateverTheOrder) {
    GameObject* world = MakeCanvas("world", RenderMode::WorldSpace, 50, {100, 100, 10});
    GameObject* camera = MakeCanvas("camera", RenderMode::ScreenSpaceCamera, 20, {130, 100, 0});
    GameObject* overlay = MakeCanvas("overlay", RenderMode::ScreenSpaceOverlay, 0, {160, 100, 0});
    MakeImage(world, "far");
    MakeImage(camera, "middle");
    MakeImage(overlay, "near");
    // x 50..150 far (order 50), 80..180 middle (order 20), 110..210 near (overlay, order 0).
    EXPECT_EQ(system_->RaycastTopmost({60, 100})->name(), "far");
    EXPECT_EQ(system_->RaycastTopmost({90, 100})->name(), "far");
    EXPECT_EQ(system_->RaycastTopmost({120, 100})->name(), "near");
    EXPECT_EQ(system_->RaycastTopmost({170, 100})->name(), "near");
    // Between the two non-overlay canvases the order decides.
    camera->GetComponent<Canvas>()->SetSortingOrder(60);
    EXPECT_EQ(system_->RaycastTopmost({90, 100})->name(), "middle");
    EXPECT_EQ(system_->RaycastTopmost({120, 100})->name(), "near");
}

TEST_F(WorldCanvasRoutingTest, HyperTextLinkOnAWorldCanvasIsClicked) {
    GameObject* world = MakeCanvas("world", RenderMode::WorldSpace, 0, {400, 400, 50}, {0, 0, 90});
    GameObject* go = GameObject::Create("label");
    go->transform()->SetParent(world->transform(), false);
    go->AddComponent<RectTransform>()->SetSizeDelta({200, 40});
    auto* text = go->AddComponent<HyperText>();
    text->SetFont(std::make_shared<Font>("f", 20.0f, 10.0f));  // every character 10 wide
    text->SetFontSize(20);
    text->SetText("<a href=quest>go</a> away");  // "go" over local x -100..-80, y 0..20
    std::vector<std::string> names;
    text->onLinkClick.AddListener([&](const std::string& n) { names.push_back(n); });
    // Turned 90 degrees about z: local (x, y) is at world (400 - y, 400 + x).
    auto click = [&](Vector2 p) {
        system_->InjectPointerDown(p);
        system_->InjectPointerUp(p);
    };
    click({390, 310});  // local (-90, 10): on "go"
    click({390, 350});  // local (-50, 10): on "away"
    EXPECT_EQ(names, std::vector<std::string>{"quest"});
}

}  // namespace
