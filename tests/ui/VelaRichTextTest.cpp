// The rich-text control: line breaking by pixel width with face codes (one table of cases),
// the link relay from a tapped link to a C++ or Lua handler, and the defaults without a
// factory or without a hypertext label.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/assets/Font.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/HyperText.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lua/LuaState.h"
#include "resources/maps/UIPluginFactory.h"
#include "support/EngineFixture.h"
#include "support/LuaEval.h"
#include "ui/NoxUIPluginFactory.h"
#include "ui/UILuaTypes.h"
#include "ui/VelaRichText.h"

namespace noxtest {
namespace {

using namespace engine;
using VelaUI::VelaRichText;

// Drives VelaRichText against a HyperText label whose font has hand-set advances, so each expected
// line break can be worked out on paper. SetUp registers the plug-in factory through which a
// control reaches its label, and builds the event system and canvas. MakeLabel returns a finished
// label; a test wraps its object with create, then checks the broken text, or taps the middle of a
// link box and looks at what the handler received and what was logged. The factory is registered
// through a static call and not held by the fixture, so TearDown has to take it back.
class VelaRichTextTest : public EngineTest {
protected:
    void SetUp() override {
        // The base goes first: the objects made below need the engine it sets up. TearDown runs in
        // the opposite order.
        EngineTest::SetUp();
        VelaUI::UIPluginFactory::Register(Ext::UI::NoxUIPluginFactory::Instance());
        system_ = GameObject::Create("events")->AddComponent<EventSystem>();
        canvas_ = GameObject::Create("ui");
        canvas_->AddComponent<Canvas>();
    }
    void TearDown() override {
        VelaUI::UIPluginFactory::Register(nullptr);
        EngineTest::TearDown();
    }
    // A chat label at the canvas origin, 300 x 40; the font is measured at size 20.
    HyperText* MakeLabel() {
        GameObject* go = GameObject::Create("chat");
        go->transform()->SetParent(canvas_->transform(), false);
        go->AddComponent<RectTransform>()->SetSizeDelta({300, 40});
        auto* label = go->AddComponent<HyperText>();
        auto font = std::make_shared<Font>("chat", 20.0f, 8.0f);
        // A range-for over a string literal also visits its terminating zero, so U+0000 gets an
        // advance too; no case has that character in its text.
        for (char32_t c : U"abcdx&") font->SetAdvance(c, 10);
        font->SetAdvance(U'W', 50);
        for (char32_t c : U"中文字") font->SetAdvance(c, 20);
        font->SetAdvance(U'\U0001F600', 25);
        font->SetAdvance(U'[', 5);
        font->SetAdvance(U']', 5);
        // This must stay after the loop above, which gave x an advance of 10. The last call wins,
        // and the table counts on x being 0.
        font->SetAdvance(U'x', 0);
        label->SetFont(font);
        label->SetFontSize(20);
        return label;
    }
    EventSystem* system_ = nullptr;
    GameObject* canvas_ = nullptr;
};

TEST_F(VelaRichTextTest, BreaksLinesByWidthWithFaceCodesAsOnePicture) {
    // lineWidth is in the same pixels as the font's advances, and lines is the input with "\n" put
    // in at the breaks. No other character is added or lost, even where the input is not valid
    // UTF-8.
    struct Case {
        const char* what;
        int32_t lineWidth;
        std::string text;
        std::string lines;
    };
    // Advances: a b c d & 10, W 50, 中 文 字 20, U+1F600 25, [ ] 5, x 0, others 0; faces 30.
    const std::vector<Case> cases = {
        {"a face code in a line that fits", 100, "ab[微笑]cd", "ab[微笑]cd"},
        {"a first character wider than the line", 40, "Wab", "\nW\nab"},
        {"a face code at a break stays whole", 40, "abc[微笑]d", "abc\n[微笑]d"},
        {"two face codes, each one picture", 50, "[微笑][大哭]a", "[微笑]\n[大哭]a"},
        {"a literal & by its own advance", 25, "a&b", "a&\nb"},
        {"brackets without two ideographs are characters", 22, "[ab]", "[a\nb]"},
        {"an ideograph outside the face range is no face", 32, "[\xF0\x9F\x98\x80\xF0\x9F\x98\x80]", "[\xF0\x9F\x98\x80\n\xF0\x9F\x98\x80]"},
        {"multi-byte text is cut between code points", 45, "中文字", "中文\n字"},
        {"a character outside the basic plane counts once", 30, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\n\xF0\x9F\x98\x80"},
        {"a character the font lacks advances 0", 1, "xyzxyz", "xyzxyz"},
        {"a broken sequence is one character, never cut inside", 15, "a\xE4\xB8" "b", "a\xE4\xB8\nb"},
        {"a line width of 0 puts every character on its own line", 0, "ab", "\na\nb"},
        {"an empty text", 100, "", ""},
    };
    VelaRichText* rich = VelaRichText::create(MakeLabel()->gameObject());
    // A break comes before the character that would take the line past the width; filling it
    // exactly is allowed. For "abc[微笑]d" at 40, abc takes 30 and the face would make 60, so the
    // face starts a new line, where 30 + 10 = 40 still fits. The rule also holds at the start of a
    // line: W at 50 is wider than 40, so "Wab" begins with an empty line.
    for (const Case& c : cases) EXPECT_EQ(rich->InsertTextReturnFlag(30, c.lineWidth, c.text), c.lines) << c.what;
}

TEST_F(VelaRichTextTest, RelaysTappedLinksToTheHandlerAndSwallowsItsErrors) {
    HyperText* label = MakeLabel();
    VelaRichText* rich = VelaRichText::create(label->gameObject());
    rich->SetText("see <a href=item:42>the sword</a>");
    EXPECT_EQ(rich->text(), "see <a href=item:42>the sword</a>");
    std::vector<std::string> names;
    // The name is stored before the throw, so the test can tell a handler that ran and failed from
    // one that was not called.
    rich->registerLinkHandle([&](const std::string& name) {
        names.push_back(name);
        throw std::runtime_error("handler failed");
    });
    // at() throws when the layout made no link or no box, so a layout failure shows up here
    // instead of as a missed tap.
    const Rect box = label->links().at(0).boxes.at(0);
    const Vector2 onLink{box.x + box.width / 2, box.y + box.height / 2};
    // Down and up at the same point make one tap. The exception must not come out of
    // InjectPointerUp; it ends as a single Exception entry in the log.
    system_->InjectPointerDown(onLink);
    system_->InjectPointerUp(onLink);
    EXPECT_EQ(names, std::vector<std::string>{"item:42"});
    EXPECT_EQ(CountLog(LogType::Exception), 1);

    // The label and its link stay in place after release, so the same tap is a fair check that the
    // relay is cut. The control itself can still be called and answers with empty strings.
    rich->release();
    system_->InjectPointerDown(onLink);
    system_->InjectPointerUp(onLink);
    EXPECT_EQ(names.size(), 1u);
    EXPECT_EQ(rich->text(), "");
    EXPECT_EQ(rich->InsertTextReturnFlag(30, 100, "ab"), "");
}

TEST_F(VelaRichTextTest, LuaGetsTheLinkNameAsTextAndItsErrorsAreLogged) {
    HyperText* label = MakeLabel();
    LuaBind::LuaState state;
    VelaUI::BindUILuaTypes(state.L());
    // Push leaves the object on the Lua stack and lua_setglobal pops it, so the script finds it as
    // go.
    LuaBind::Push(state.L(), label->gameObject());
    lua_setglobal(state.L(), "go");
    // The script's handler sets seen before it raises its error, for the same reason as in the C++
    // test. The break is the 40-pixel one from the table, which shows that UTF-8 text survives the
    // way into Lua and back.
    ASSERT_TRUE(state.DoString(R"(
        rich = VelaUI.VelaRichText.create(go)
        rich.text = "<a href=guild>join</a>"
        rich:registerLinkHandle(function(name) seen = name; error("boom") end)
        lines = rich:InsertTextReturnFlag(30, 40, "abc[微笑]d")
    )"));
    EXPECT_EQ(EvalLua<std::string>(state.L(), "lines"), "abc\n[微笑]d");
    const Rect box = label->links().at(0).boxes.at(0);
    const Vector2 onLink{box.x + box.width / 2, box.y + box.height / 2};
    system_->InjectPointerDown(onLink);
    system_->InjectPointerUp(onLink);
    EXPECT_EQ(EvalLua<std::string>(state.L(), "seen"), "guild");
    EXPECT_GE(CountLog(LogType::Error), 1);
}

TEST_F(VelaRichTextTest, WithoutAFactoryOrALabelEverythingAnswersDefaults) {
    EXPECT_EQ(VelaRichText::create(nullptr), nullptr);

    GameObject* plain = GameObject::Create("plain");
    VelaRichText* noLabel = VelaRichText::create(plain);
    ASSERT_NE(noLabel, nullptr);
    EXPECT_EQ(CountLog(LogType::Error), 1);  // the plug-in's "can't have HyperText obj Name=plain"
    // The setters must be harmless without a label, and the getters below show that nothing was
    // remembered: text is empty again and the width is 0, not 10.
    noLabel->SetText("x");
    noLabel->setSize(10, 10);
    EXPECT_EQ(noLabel->text(), "");
    EXPECT_EQ(noLabel->getWidth(), 0.f);
    EXPECT_EQ(noLabel->getTextComponent(), nullptr);
    EXPECT_EQ(noLabel->InsertTextReturnFlag(30, 100, "ab"), "");

    // From here create finds no factory, although the object it gets does have a label. It still
    // returns a control, which is used below without a null check.
    VelaUI::UIPluginFactory::Register(nullptr);
    VelaRichText* noFactory = VelaRichText::create(MakeLabel()->gameObject());
    noFactory->SetText("x");
    EXPECT_EQ(noFactory->text(), "");
    EXPECT_EQ(noFactory->getPreferredWidth(), 0.f);
    EXPECT_EQ(noFactory->InsertTextReturnFlag(30, 100, "ab"), "");
    noFactory->release();
    // A second release has to be harmless; the check is simply that the call returns.
    noFactory->release();
}

}  // namespace
}  // namespace noxtest
