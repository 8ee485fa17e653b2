// The basic controls: Create as get-or-add plus init on every call, the defaults without a
// widget, the values kept for init, the button's switch with its listener, the toggle's label
// lookup, the input field's typing (validator, UTF-16 limit, end of edit) and Dispose, and the
// localised text.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "ui/EventListener.h"
#include "ui/ListenerFixture.h"
#include "ui/UISupport.h"
#include "ui/VelaButton.h"
#include "ui/VelaInputText.h"
#include "ui/VelaLayoutElement.h"
#include "ui/VelaLocalize.h"
#include "ui/VelaScrollRect.h"
#include "ui/VelaScrollbar.h"
#include "ui/VelaSlider.h"
#include "ui/VelaText.h"
#include "ui/VelaToggle.h"

namespace noxtest {
namespace {

using namespace VelaUI;

// Shared base of the tests below. The button, the event system, Click and Reports come from
// ListenerTest; this class adds child objects and typing.
class BasicControlsTest : public ListenerTest {
protected:
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Focuses the field and types `text` into the next frame.
    void Type(const std::string& text) {
        // The text goes to whichever field has the focus when the frame runs, so a test selects
        // its field first. Without a focused field the text is lost.
        engine->input().TypeText(text);
        Frames(1);
    }
};

// The control is created before its widget on purpose: the second Create must find the same
// component and, by running init again, pick up the text added in between.
TEST_F(BasicControlsTest, CreateGetsOrAddsAndRunsInitOnEveryCall) {
    EXPECT_EQ(VelaText::Create(nullptr), nullptr);
    engine::GameObject* go = engine::GameObject::Create("label");
    VelaText* first = VelaText::Create(go);
    ASSERT_NE(first, nullptr);
    // The control keeps no copy of a text it cannot deliver; the value does not turn up once a
    // widget exists.
    first->setText("lost");
    EXPECT_EQ(first->text(), "");  // no widget yet
    auto* widget = go->AddComponent<engine::Text>();
    VelaText* again = VelaText::Create(go);
    EXPECT_EQ(again, first);
    EXPECT_EQ(go->GetComponents<VelaText>().size(), 1u);
    again->setText("shown");
    EXPECT_EQ(widget->text(), "shown");
}

// All seven controls sit on one object that has none of their widgets, so each getter has to fall
// back on its default.
TEST_F(BasicControlsTest, GettersWithoutTheirWidgetGiveTheListedDefaults) {
    engine::GameObject* go = engine::GameObject::Create("bare");
    auto* text = VelaText::Create(go);
    auto* toggle = VelaToggle::Create(go);
    auto* field = VelaInputText::Create(go);
    auto* layout = VelaLayoutElement::Create(go);
    auto* bar = VelaScrollbar::Create(go);
    auto* scroll = VelaScrollRect::Create(go);
    auto* slider = VelaSlider::Create(go);
    const engine::Color white(1, 1, 1, 1);
    struct Case {
        const char* what;
        std::function<bool()> holds;
    };
    // Each row pairs a label with a check. The lambdas refer to the locals above, which live until
    // the end of the test, and the label names the failing row.
    const std::vector<Case> cases{
        {"VelaText.alignment 4", [&] { return text->alignment() == 4; }},
        {"VelaText zeros and none",
         [&] {
             return text->text().empty() && text->fontSize() == 0 && !text->supportRichText() && !text->font() &&
                    text->preferredWidth() == 0 && text->preferredHeight() == 0 && text->horizontalOverflow() == 0 &&
                    text->verticalOverflow() == 0 && !text->getTextComponent();
         }},
        {"VelaText.color white", [&] { return text->color() == white; }},
        {"VelaToggle", [&] { return !toggle->isOn() && !toggle->interactable() && !toggle->getTextComponent() && !toggle->getGraphicGo(); }},
        {"VelaToggle.color white", [&] { return toggle->color() == white; }},
        {"VelaInputText", [&] { return field->getText().empty() && field->characterLimit() == 0 && !field->isFocused() && !field->getTextComponent(); }},
        {"VelaLayoutElement",
         [&] {
             return !layout->ignoreLayout() && layout->minHeight() == 0 && layout->minWidth() == 0 &&
                    layout->preferredHeight() == 0 && layout->preferredWidth() == 0;
         }},
        {"VelaScrollbar", [&] { return bar->NumberOfSteps() == 0 && bar->Value() == 0 && bar->Size() == 0; }},
        {"VelaScrollRect.movementType 2", [&] { return scroll->movementType() == 2; }},
        {"VelaScrollRect.normalizedPosition (1, 1)", [&] { return scroll->normalizedPosition() == engine::Vector2(1, 1); }},
        {"VelaScrollRect zeros",
         [&] {
             return !scroll->Enabled() && !scroll->content() && scroll->elasticity() == 0 && !scroll->horizontal() &&
                    !scroll->vertical() && !scroll->Inertia() && scroll->verticalNormalizedPosition() == 0;
         }},
        {"VelaSlider.Value 0", [&] { return slider->Value() == 0; }},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.holds()) << c.what;
    // The setters and actions do nothing and nothing fails.
    toggle->setIsOn(true);
    field->setText("x");
    field->Select();
    bar->setValue(0.5f);
    scroll->onEndDrag(nullptr);
    // The value set without a widget was not remembered.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(CountLog(engine::LogType::Error) + CountLog(engine::LogType::Exception), 0);
}

// Bounds set before init wait in the control. Init sends them to the slider, and the order matters
// because each bound clamps the current value.
TEST_F(BasicControlsTest, SliderBoundsGivenBeforeInitApplyThereMaximumFirst) {
    engine::GameObject* go = engine::GameObject::Create("volume");
    // AddComponent is used instead of Create because Create would run init at once and leave
    // nothing waiting.
    auto* control = go->AddComponent<VelaSlider>();  // placed beforehand: no init yet
    control->setMax(10);
    control->setMin(2);
    auto* slider = go->AddComponent<engine::Slider>();
    std::vector<float> seen;
    // Attached before init runs, so that each step of the value is seen.
    slider->AddValueChanged([&](float v) { seen.push_back(v); });
    // Create finds the placed control and runs its init. A maximum of 10 leaves the value 0 inside
    // the range, then the minimum of 2 lifts it to 2.
    EXPECT_EQ(VelaSlider::Create(go), control);
    EXPECT_FLOAT_EQ(slider->maxValue(), 10);
    EXPECT_FLOAT_EQ(slider->minValue(), 2);
    // Maximum first: the value moved once, from 0 straight to 2 (the other order passes 1).
    EXPECT_EQ(seen, std::vector<float>{2});

    // −1 is "not set": kept back at init.
    engine::GameObject* other = engine::GameObject::Create("other");
    auto* pending = other->AddComponent<VelaSlider>();
    pending->setMax(-1);
    auto* plain = other->AddComponent<engine::Slider>();
    // With −1 held back the slider keeps its own maximum of 1.
    pending->init();
    EXPECT_FLOAT_EQ(plain->maxValue(), 1);
    // After init a bound goes to the slider at once.
    pending->setMax(5);
    EXPECT_FLOAT_EQ(plain->maxValue(), 5);
}

// The switch is asked for while there is nothing to switch, and init carries it out once the
// image, mask and scroll rect are there.
TEST_F(BasicControlsTest, ScrollRectEnableGivenBeforeInitAppliesThereAndDimsTheImageOnce) {
    engine::GameObject* go = engine::GameObject::Create("list");
    auto* control = go->AddComponent<VelaScrollRect>();
    control->setEnabled(false);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* mask = go->AddComponent<engine::Mask>();
    auto* scroll = go->AddComponent<engine::ScrollRect>();
    control->init();
    EXPECT_FALSE(scroll->enabled());
    EXPECT_FALSE(mask->enabled());
    EXPECT_FALSE(image->enabled());
    // Only the alpha is changed, to 0.05; red, green and blue stay as they were set.
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.05f}));
    EXPECT_FALSE(control->Enabled());
    // The alpha is put back by hand, so the check after switching on shows that setEnabled did not
    // write it again.
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    control->setEnabled(true);  // the image is known now: its alpha is left alone
    EXPECT_TRUE(scroll->enabled() && mask->enabled() && image->enabled());
    EXPECT_FLOAT_EQ(image->color().a, 1);
    // If the early request were still stored, this second init would switch the list off again.
    control->init();  // nothing waits any more
    EXPECT_TRUE(scroll->enabled());

    // Without an image the scroll rect and the mask are still switched.
    engine::GameObject* bare = engine::GameObject::Create("bare");
    auto* s2 = bare->AddComponent<engine::ScrollRect>();
    auto* m2 = bare->AddComponent<engine::Mask>();
    VelaScrollRect::Create(bare)->setEnabled(false);
    EXPECT_FALSE(s2->enabled());
    EXPECT_FALSE(m2->enabled());
}

// One call has to reach three components on the same object: the image's colour, the button and
// the event listener. The click count and the reports show that the listener really stops and
// starts.
TEST_F(BasicControlsTest, TryBtnEnableSwitchesColourButtonAndListener) {
    auto* btn = button->AddComponent<engine::Button>();
    auto* listener = EventListener::Get(button);
    int clicks = 0;
    listener->onClick = [&](EventListener*) { ++clicks; };
    VelaButton* control = VelaButton::Create(button);
    control->tryBtnEnable(false);
    auto* image = button->GetComponent<engine::Image>();
    // The colour is replaced by opaque black, not dimmed, and switching on sets opaque white.
    EXPECT_EQ(image->color(), (engine::Color{0, 0, 0, 1}));
    EXPECT_FALSE(btn->enabled());
    EXPECT_FALSE(listener->enabled());
    Click();
    EXPECT_EQ(clicks, 0);
    // A click on a disabled button must neither call the listener nor be reported.
    EXPECT_EQ(Reports(), 0);  // no command 18 from a disabled button
    // A later Get does not switch the listener back on...
    EXPECT_EQ(EventListener::Get(button, 3), listener);
    EXPECT_FALSE(listener->enabled());
    control->tryBtnEnable(true);
    EXPECT_EQ(image->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(btn->enabled());
    EXPECT_TRUE(listener->enabled());
    Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Reports(), 1);
    // ...unless that listener itself was disposed.
    control->tryBtnEnable(false);
    // Disposed while switched off. The next Get returns the same component and switches it on,
    // which the earlier Get did not do for a listener that was merely disabled.
    listener->Dispose();
    EXPECT_EQ(EventListener::Get(button), listener);
    EXPECT_TRUE(listener->enabled());

    control->setColor(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(image->color(), (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    control->drawType(1);
    EXPECT_EQ(image->type(), engine::Image::Type::Sliced);
    // 1 was taken as Sliced. 9 matches no accepted type, so the image keeps the one it had.
    control->drawType(9);  // refused
    EXPECT_EQ(image->type(), engine::Image::Type::Sliced);
}

// The label is made hard to find: it is inactive, and the first child holds an image and no text,
// so the scan must look past that child and include inactive ones.
TEST_F(BasicControlsTest, ToggleFindsItsLabelOnAnInactiveChildThroughTheDirectChildScan) {
    engine::GameObject* go = engine::GameObject::Create("sound");
    auto* toggle = go->AddComponent<engine::Toggle>();
    engine::GameObject* check = Child(go, "Checkmark");
    toggle->SetGraphic(check->AddComponent<engine::Image>());
    engine::GameObject* label = Child(go, "Label");
    auto* text = label->AddComponent<engine::Text>();
    // Switched off before Create, so the label lookup meets it in that state.
    label->SetActive(false);
    VelaToggle* control = VelaToggle::Create(go);
    EXPECT_EQ(control->getTextComponent(), text);
    // The control's colour goes to the label's text.
    control->setColor({1, 0, 0, 1});
    EXPECT_EQ(text->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(control->getGraphicGo(), check);

    std::vector<bool> seen;
    control->addValueChanged([&](bool on) { seen.push_back(on); });
    control->setIsOn(true);
    // The toggle is already on, so the listener list keeps its single entry.
    control->setIsOn(true);  // no change: no call
    EXPECT_EQ(seen, std::vector<bool>{true});
    control->Dispose();
    // Dispose also removes the listener that was added through the control.
    EXPECT_EQ(toggle->onValueChanged.listenerCount(), 0);
    // The toggle was last switched on, so false here means that the control no longer reads its
    // widget.
    EXPECT_FALSE(control->isOn());  // inert after Dispose
}

// An input field with a child text to show its content, and a control whose two listeners copy
// what they receive into lists. Both listeners are registered before a test body starts, so one
// value-changed listener is already present in each test.
class InputTextTest : public BasicControlsTest {
protected:
    void SetUp() override {
        BasicControlsTest::SetUp();
        go = engine::GameObject::Create("name");
        field = go->AddComponent<engine::InputField>();
        engine::GameObject* t = Child(go, "Text");
        shown = t->AddComponent<engine::Text>();
        field->SetTextComponent(shown);
        // Created after the field is in place, so that init finds it.
        control = VelaInputText::Create(go);
        control->addEndEdit([this](const std::string& s) { ended.push_back(s); });
        control->addValueChange([this](const std::string& s) { changed.push_back(s); });
    }
    engine::GameObject* go = nullptr;
    engine::InputField* field = nullptr;
    engine::Text* shown = nullptr;
    VelaInputText* control = nullptr;
    // Oldest first: ended gets the whole text when an edit closes, changed gets the whole text
    // after a change.
    std::vector<std::string> ended, changed;
};

// Runs one editing session in steps; each step starts from the text the previous one left.
TEST_F(InputTextTest, TypedTextGoesThroughTheValidatorAndTheUtf16LimitAndEndsOnSubmit) {
    Type("ignored");  // not focused: typing goes nowhere
    EXPECT_EQ(control->getText(), "");
    control->Select();
    EXPECT_TRUE(control->isFocused());
    // The validator sees the text and the insertion point; it upper-cases and refuses digits.
    std::vector<int32_t> positions;
    // Returning 0 refuses the character and any other value is inserted in its place. The lambda
    // refers to positions, which must therefore live as long as typing goes on.
    control->setValidateInput([&](const std::string&, int32_t pos, char32_t c) -> char32_t {
        positions.push_back(pos);
        if (c >= '0' && c <= '9') return 0;
        // Small and capital ASCII letters lie 32 apart: "a" is 97 and "A" is 65.
        return c >= 'a' && c <= 'z' ? c - 32 : c;
    });
    control->setCharacterLimit(5);
    Type("ab1");
    EXPECT_EQ(control->getText(), "AB");
    // The third call is for "1", asked at position 2 after "A" and "B" went in. The validator is
    // therefore consulted even for a character that ends up refused.
    EXPECT_EQ(positions, (std::vector<int32_t>{0, 1, 2}));
    Type("名字");  // two CJK characters: one unit each
    EXPECT_EQ(control->getText(), "AB名字");
    Type("😀");  // an emoji takes two units: 4 + 2 > 5, refused
    EXPECT_EQ(control->getText(), "AB名字");
    // With room for 6 units the 4 already there plus the emoji's 2 fit exactly, and the "x" after
    // it is refused.
    control->setCharacterLimit(6);
    Type("😀x");
    EXPECT_EQ(control->getText(), "AB名字😀");
    EXPECT_EQ(engine::InputField::Utf16Length(control->getText()), 6);
    EXPECT_EQ(shown->text(), "AB名字😀");
    // One backspace removes the whole emoji, both of its units, so no half character stays behind.
    Type("\b");
    EXPECT_EQ(control->getText(), "AB名字");
    EXPECT_TRUE(ended.empty());
    // The line end closes the edit and is not added to the text. Until now nothing had been
    // reported as ended.
    Type("\n");
    EXPECT_EQ(ended, std::vector<std::string>{"AB名字"});
    EXPECT_FALSE(control->isFocused());
    Type("more");
    EXPECT_EQ(control->getText(), "AB名字");
    // The last change reported is the one from the backspace; neither submitting nor typing
    // without the focus added another.
    EXPECT_EQ(changed.back(), "AB名字");
}

TEST_F(InputTextTest, EndOfEditAlsoFiresWhenTheFocusLeaves) {
    control->Select();
    Type("hi");
    // Selecting another object takes the focus away, and the end of the edit is reported at once,
    // without a frame in between.
    events->SetSelectedGameObject(button);
    EXPECT_EQ(ended, std::vector<std::string>{"hi"});
    EXPECT_FALSE(control->isFocused());
    // A press on the field focuses it again; the return key submits.
    control->Select();
    engine->input().TapKey(engine::KeyCode::Return);
    Frames(1);
    // The second edit changed nothing, yet its submit is reported as well.
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(InputTextTest, DisposeRemovesOnlyTheEndOfEditListenersAndTheValidator) {
    // This validator refuses every character, so text that appears later proves it has gone.
    control->setValidateInput([](const std::string&, int32_t, char32_t) -> char32_t { return 0; });
    control->Dispose();
    EXPECT_EQ(field->onEndEdit.listenerCount(), 0);
    EXPECT_FALSE(field->onValidateInput);
    // The one left is the value-changed listener from SetUp.
    EXPECT_EQ(field->onValueChanged.listenerCount(), 1);
    EXPECT_EQ(control->getTextComponent(), nullptr);
    // The widget is selected directly because the control let go of it on Dispose.
    field->Select();
    Type("ok\n");
    EXPECT_EQ(field->text(), "ok");  // no validator refuses it now
    // One report per character, each with the whole text so far. The line end adds none.
    EXPECT_EQ(changed, (std::vector<std::string>{"o", "ok"}));
    EXPECT_TRUE(ended.empty());
}

// A localisation that knows a few keys.
struct Dictionary : VelaCommon::UI::Interface::ILocalization {
    std::map<std::string, std::string> texts;
    // An unknown key comes back unchanged. find is used because the map's index operator would add
    // an empty entry for each missing key.
    std::string Get(const std::string& key) override {
        auto it = texts.find(key);
        return it == texts.end() ? key : it->second;
    }
};

// Installs the dictionary as the localisation for each test and takes it out again afterwards.
class LocalizeTest : public BasicControlsTest {
protected:
    void SetUp() override {
        BasicControlsTest::SetUp();
        words.texts = {{"title", "Settings"}, {"name", "Your name"}};
        // UISupport is given the address of a member. TearDown releases it before the fixture, and
        // words with it, is destroyed.
        UISupport::initilize(&words, nullptr, "", nullptr);
    }
    void TearDown() override {
        UISupport::Release();
        BasicControlsTest::TearDown();
    }
    Dictionary words;
};

// Start comes with the first frame: the empty key is filled from the text "title", which is then
// replaced by its translation.
TEST_F(LocalizeTest, AnEmptyKeyTakesTheTextAndTheTextIsLocalisedAtStartAndOnReEnable) {
    engine::GameObject* go = engine::GameObject::Create("title");
    auto* text = go->AddComponent<engine::Text>();
    text->SetText("title");
    auto* loc = VelaLocalize::Get(go);
    EXPECT_EQ(VelaLocalize::Get(go), loc);
    EXPECT_EQ(text->text(), "title");  // not before start
    Frames(1);
    // The key has to be kept, because the text now reads "Settings", which the dictionary does not
    // know, and a later lookup needs "title".
    EXPECT_EQ(loc->key, "title");
    EXPECT_EQ(text->text(), "Settings");
    words.texts["title"] = "Réglages";  // the language changed
    go->SetActive(false);
    // Switching the object back on looks the key up again straight away; no frame is run before
    // the check.
    go->SetActive(true);
    EXPECT_EQ(text->text(), "Réglages");
}

// Three cases: nothing to localise, a text that belongs to an input field, and a graphic that is
// not a text.
TEST_F(LocalizeTest, AnEmptyTextAndKeyDoNothingAndAFieldsTextComponentSetsTheField) {
    engine::GameObject* blank = engine::GameObject::Create("blank");
    auto* empty = blank->AddComponent<engine::Text>();
    auto* loc = VelaLocalize::Get(blank);
    Frames(1);
    EXPECT_EQ(loc->key, "");
    EXPECT_EQ(empty->text(), "");
    loc->setValue("");  // an empty value does nothing
    EXPECT_EQ(empty->text(), "");

    engine::GameObject* form = engine::GameObject::Create("form");
    auto* field = form->AddComponent<engine::InputField>();
    engine::GameObject* label = Child(form, "Text");
    auto* text = label->AddComponent<engine::Text>();
    field->SetTextComponent(text);
    std::vector<std::string> changed;
    field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    // The localiser sits on the label, but the label is the field's text component, so the
    // translation has to go to the field on the parent. Writing to the label alone would leave the
    // field's own text empty.
    auto* fieldLoc = VelaLocalize::Get(label);
    fieldLoc->key = "name";
    Frames(1);
    EXPECT_EQ(field->text(), "Your name");
    EXPECT_EQ(text->text(), "Your name");
    // The field reports the translation like any other change, once.
    EXPECT_EQ(changed, std::vector<std::string>{"Your name"});

    // An object whose graphic is not a text is left alone.
    engine::GameObject* icon = engine::GameObject::Create("icon");
    auto* image = icon->AddComponent<engine::Image>();
    auto* iconLoc = VelaLocalize::Get(icon);
    // The key is one the dictionary knows, so a missing translation cannot be why the image stays
    // untouched.
    iconLoc->key = "title";
    Frames(1);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace noxtest
