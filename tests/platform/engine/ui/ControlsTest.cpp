// Mesh effects (shadow and outline copies under the graphic) and the button: clicks from the
// event system raise onClick only while the button is interactable, enabled and active; the
// colour tint follows the pointer state; the click event's listeners are removable and a
// throwing listener is logged without stopping the others.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Outline.h"
#include "platform/engine/ui/Shadow.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using MeshEffectTest = noxtest::EngineTest;

// An effect writes its copies ahead of the original in the triangle stream, and since later
// triangles are drawn over earlier ones, the graphic ends up on top. Each copy of the quad takes
// six stream vertices, so index copy * 6 is the first corner of a copy.
TEST_F(MeshEffectTest, ShadowAddsOneOffsetCopyAndOutlineFourUnderTheGraphic) {
    GameObject* go = GameObject::Create("icon");
    auto* image = go->AddComponent<Image>();
    image->SetRect({0, 0, 10, 10});
    image->SetColor({1, 1, 1, 0.5f});
    auto* shadow = go->AddComponent<Shadow>();
    shadow->SetEffectDistance({2, -3});
    image->Rebuild();
    std::vector<UIVertex> stream;
    image->mesh().GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 12u);  // the quad's six corners, twice
    EXPECT_FLOAT_EQ(stream[0].position.x, 0 + 2);
    EXPECT_FLOAT_EQ(stream[0].position.y, 0 - 3);
    // 0.5 * 0.5 * 255 is 63.75, which rounds to 64.
    EXPECT_EQ(stream[0].color, Color32(0, 0, 0, 64));   // half the shadow's half alpha
    EXPECT_EQ(stream[6].color, Color32(255, 255, 255, 128));  // the original, drawn last
    EXPECT_FLOAT_EQ(stream[6].position.x, 0);
    // Without the graphic's alpha the copy keeps the shadow's own 0.5, which is 128 as a byte.
    shadow->SetUseGraphicAlpha(false);
    image->Rebuild();
    image->mesh().GetUIVertexStream(stream);
    EXPECT_EQ(stream[0].color.a, 128);

    // With the shadow off only the outline adds copies: four plus the original, six vertices each,
    // gives 30.
    shadow->SetEnabled(false);
    auto* outline = go->AddComponent<Outline>();
    outline->SetEffectDistance({1, 1});
    outline->SetEffectColor({1, 0, 0, 1});
    image->Rebuild();
    image->mesh().GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 30u);
    // The expected first corner of each copy in stream order: the four sign combinations of the
    // distance, then the original at 0.
    const float expectX[] = {1, 1, -1, -1, 0};
    const float expectY[] = {1, -1, 1, -1, 0};
    for (int copy = 0; copy < 5; ++copy) {
        SCOPED_TRACE(copy);
        EXPECT_FLOAT_EQ(stream[copy * 6].position.x, expectX[copy]);
        EXPECT_FLOAT_EQ(stream[copy * 6].position.y, expectY[copy]);
    }
    // The outline's full alpha is multiplied by the image's 0.5, giving 128.
    EXPECT_EQ(stream[0].color, Color32(255, 0, 0, 128));
}

// Sets up an event system and one button under a canvas, with a listener that counts clicks in
// clicks_. Input goes in through the event system, so the tests cover the whole way from pointer
// to onClick.
class ButtonTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        // The engine fixture has to be up before objects are created.
        noxtest::EngineTest::SetUp();
        system_ = GameObject::Create("events")->AddComponent<EventSystem>();
        GameObject* canvas = GameObject::Create("ui");
        canvas->AddComponent<Canvas>();
        buttonGo_ = GameObject::Create("ok");
        buttonGo_->transform()->SetParent(canvas->transform(), false);
        // The same point that Click() presses, so its pointer lands on the button.
        buttonGo_->transform()->SetLocalPosition({100, 100, 0});
        image_ = buttonGo_->AddComponent<Image>();
        button_ = buttonGo_->AddComponent<Button>();
        button_->onClick.AddListener([this] { ++clicks_; });
    }
    // A press and a release at one point make a click. The release names no button; the one given
    // on the press decides whether the click counts.
    void Click(PointerEventData::InputButton b = PointerEventData::InputButton::Left) {
        system_->InjectPointerDown({100, 100}, b);
        system_->InjectPointerUp({100, 100});
    }
    EventSystem* system_ = nullptr;
    GameObject* buttonGo_ = nullptr;
    Image* image_ = nullptr;
    Button* button_ = nullptr;
    int clicks_ = 0;
};

// Each blocking condition is undone before the next is tried, so a click that does not count has
// one cause at a time. The final click shows that the button recovers from all of them.
TEST_F(ButtonTest, ClicksOnlyWhileInteractableEnabledAndActiveAndWithTheLeftButton) {
    Click();
    EXPECT_EQ(clicks_, 1);
    Click(PointerEventData::InputButton::Right);
    EXPECT_EQ(clicks_, 1);
    button_->SetInteractable(false);
    Click();
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(button_->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(image_->tintColor(), button_->colors().disabledColor);
    button_->SetInteractable(true);
    button_->SetEnabled(false);
    Click();
    EXPECT_EQ(clicks_, 1);
    button_->SetEnabled(true);
    // This switches off the whole object, while SetEnabled above switched off just the button
    // component and left the image in place.
    buttonGo_->SetActive(false);
    Click();
    EXPECT_EQ(clicks_, 1);
    buttonGo_->SetActive(true);
    Click();
    EXPECT_EQ(clicks_, 2);
}

TEST_F(ButtonTest, TintFollowsThePointer) {
    const ColorBlock& colors = button_->colors();
    system_->InjectPointerMove({100, 100});
    EXPECT_EQ(image_->tintColor(), colors.highlightedColor);
    system_->InjectPointerDown({100, 100});
    EXPECT_EQ(button_->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(image_->tintColor(), colors.pressedColor);
    // The press also makes the button the selected object.
    EXPECT_EQ(system_->currentSelectedGameObject(), buttonGo_);
    system_->InjectPointerUp({400, 400});  // released outside: no click, back to normal
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(image_->tintColor(), colors.normalColor);
}

// Listeners run in the order they were added: the fixture's counter, the throwing one, then the
// one that raises later. That later reaches 1 shows the exception was caught between two
// listeners, not around the whole call.
TEST_F(ButtonTest, ListenersAreRemovableAndAThrowingOneIsLogged) {
    int later = 0;
    button_->onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    const int64_t id = button_->onClick.AddListener([&] { ++later; });
    Click();
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(HasLog(LogType::Exception, "listener broke"));
    EXPECT_TRUE(button_->onClick.RemoveListener(id));
    // An id is good for one removal; a second try reports false and changes nothing.
    EXPECT_FALSE(button_->onClick.RemoveListener(id));
    // A listener that removes all listeners stops the ones after it in the same click.
    button_->onClick.RemoveAllListeners();
    button_->onClick.AddListener([this] { button_->onClick.RemoveAllListeners(); });
    button_->onClick.AddListener([&] { ++later; });
    Click();
    // Still 1 from the first click, as the listener that would raise it was removed before its
    // turn.
    EXPECT_EQ(later, 1);
    EXPECT_EQ(button_->onClick.listenerCount(), 0);
}

}  // namespace
