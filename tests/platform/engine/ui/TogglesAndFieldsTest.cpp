// The toggle, the scrollbar and the input field of the engine layer: a click flips a toggle
// and shows it on the check graphic, the scrollbar snaps to its steps, a press focuses the
// field and a press elsewhere ends its edit, and every handler on an object hears a click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Toggle.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TogglesAndFieldsTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events = GameObject::Create("events")->AddComponent<EventSystem>();
        canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
    }
    // A 100x100 image target centred on `at`.
    GameObject* Target(const std::string& name, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(canvas->transform(), false);
        go->transform()->SetLocalPosition({at.x, at.y, 0});
        go->AddComponent<Image>();
        return go;
    }
    void Tap(Vector2 at) {
        events->InjectPointerDown(at);
        events->InjectPointerUp(at);
    }
    EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(TogglesAndFieldsTest, AClickFlipsAnInteractableToggleAndTheCheckGraphicShowsIt) {
    GameObject* go = Target("sound", {100, 100});
    auto* toggle = go->AddComponent<Toggle>();
    GameObject* check = GameObject::Create("check");
    check->transform()->SetParent(go->transform(), false);
    auto* mark = check->AddComponent<Image>();
    toggle->SetGraphic(mark);
    EXPECT_FLOAT_EQ(mark->tintColor().a, 0);
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Tap({100, 100});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FLOAT_EQ(mark->tintColor().a, 1);
    toggle->SetInteractable(false);
    Tap({100, 100});
    EXPECT_TRUE(toggle->isOn());
    toggle->SetInteractable(true);
    Tap({100, 100});
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(TogglesAndFieldsTest, TheScrollbarClampsAndSnapsToItsSteps) {
    auto* bar = GameObject::Create("bar")->AddComponent<Scrollbar>();
    std::vector<float> seen;
    bar->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    bar->SetValue(1.7f);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    bar->SetNumberOfSteps(5);  // 0, 0.25, 0.5, 0.75, 1
    bar->SetValue(0.6f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    bar->SetValue(0.55f);  // snaps to the same step: no call
    bar->SetSize(-2);
    EXPECT_FLOAT_EQ(bar->size(), 0);
    EXPECT_EQ(seen, (std::vector<float>{1, 0.5f}));
}

TEST_F(TogglesAndFieldsTest, APressFocusesTheFieldAndAPressElsewhereEndsItsEdit) {
    GameObject* go = Target("name", {100, 100});
    auto* field = go->AddComponent<InputField>();
    Target("elsewhere", {300, 100})->AddComponent<Button>();
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    Tap({100, 100});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(events->currentSelectedGameObject(), go);
    engine->input().TypeText("a\xff" "b");  // an ill-formed byte is passed over
    Frames(1);
    EXPECT_EQ(field->text(), "ab");
    Tap({300, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"ab"});
    // Not interactable: a press does not focus it.
    field->SetInteractable(false);
    Tap({100, 100});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(TogglesAndFieldsTest, Utf16LengthCountsCodeUnits) {
    const std::vector<std::pair<std::string, int>> cases{
        {"", 0}, {"abc", 3}, {"名字", 2}, {"😀", 2}, {"a😀名", 4}, {"\xff\xfe", 2}, {"\xe5\x90", 2},
    };
    for (const auto& [text, units] : cases) EXPECT_EQ(InputField::Utf16Length(text), units) << text;
    auto* field = GameObject::Create("f")->AddComponent<InputField>();
    field->SetCharacterLimit(3);
    field->SetText("a😀b");  // cut at a character boundary within 3 units
    EXPECT_EQ(field->text(), "a😀");
}

TEST_F(TogglesAndFieldsTest, EveryHandlerOnTheObjectHearsTheClick) {
    GameObject* go = Target("ok", {100, 100});
    auto* first = go->AddComponent<Button>();
    auto* second = go->AddComponent<Button>();
    int a = 0, b = 0;
    first->onClick.AddListener([&] { ++a; });
    second->onClick.AddListener([&] { ++b; });
    Tap({100, 100});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    first->SetEnabled(false);  // a disabled one is passed over
    Tap({100, 100});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

}  // namespace
