// The hypertext label: link markup is stripped for display and sizes, links keep the boxes of
// their glyphs (one per line), and a click routed by the event system raises the name of the
// link under it and nothing elsewhere. Font: line height 20 at size 20; a = 10, b = 6,
// space = 4, anything else 8.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/Font.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/HyperText.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class HyperTextTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        noxtest::EngineTest::SetUp();
        system_ = GameObject::Create("events")->AddComponent<EventSystem>();
        GameObject* canvas = GameObject::Create("ui");
        canvas->AddComponent<Canvas>();
        GameObject* go = GameObject::Create("chat");
        go->transform()->SetParent(canvas->transform(), false);
        auto font = std::make_shared<Font>("hand", 20.0f, 8.0f);
        font->SetAdvance('a', 10);
        font->SetAdvance('b', 6);
        font->SetAdvance(' ', 4);
        text_ = go->AddComponent<HyperText>();
        text_->SetFont(font);
        text_->SetFontSize(20);
        text_->SetRect({0, 0, 200, 40});
        text_->onLinkClick.AddListener([this](const std::string& name) { clicked_.push_back(name); });
    }
    void Click(Vector2 p) {
        system_->InjectPointerDown(p);
        system_->InjectPointerUp(p);
    }
    EventSystem* system_ = nullptr;
    HyperText* text_ = nullptr;
    std::vector<std::string> clicked_;
};

TEST_F(HyperTextTest, MarkupIsStrippedForDisplayAndSizes) {
    struct Case {
        std::string text, shown;
    };
    const Case cases[] = {
        {"go <a href=shop>buy</a> now", "go buy now"},
        {"<a href=\"bag\">bag</a><a href='x y'>!</a>", "bag!"},
        {"<a href=x>no close", "<a href=x>no close"},            // incomplete links stay text
        {"<a href=x no end <a href=y>t</a>", "<a href=x no end t"},
        {"<a href=x><b>bold</b></a>", "bold"},                    // rich tags inside a link
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text_->SetText(c.text);
        EXPECT_EQ(text_->DisplayText(), c.shown);
    }
    text_->SetText("go <a href=shop>buy</a>");
    EXPECT_FLOAT_EQ(text_->preferredWidth(), 8 + 8 + 4 + 6 + 8 + 8);
    EXPECT_FLOAT_EQ(text_->preferredHeight(), 20);
    const auto links = text_->links();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].name, "shop");
    ASSERT_EQ(links[0].boxes.size(), 1u);
    EXPECT_EQ(links[0].boxes[0], Rect(20, 20, 22, 20));
}

TEST_F(HyperTextTest, ClickInsideALinkRaisesItsNameAndOutsideNothing) {
    text_->SetText("go <a href=shop>buy</a> now <a href=\"bag\">bag</a>");
    Click({25, 30});  // on "buy"
    Click({5, 30});   // on "go"
    Click({60, 30});  // on "now"
    Click({25, 10});  // below the line, still inside the rect
    EXPECT_EQ(clicked_, std::vector<std::string>{"shop"});
    const float bagX = text_->links()[1].boxes[0].x;
    Click({bagX + 1, 21});
    EXPECT_EQ(clicked_, (std::vector<std::string>{"shop", "bag"}));

    text_->onLinkClick.RemoveAllListeners();
    Click({25, 30});
    EXPECT_EQ(clicked_.size(), 2u);
}

TEST_F(HyperTextTest, AWrappedLinkHasOneBoxPerLineAndFollowsTheAlignment) {
    text_->SetText("aa <a href=x>ab ab</a>");
    text_->SetRect({0, 0, 30, 100});
    auto links = text_->links();
    ASSERT_EQ(links.size(), 1u);
    ASSERT_EQ(links[0].boxes.size(), 2u);
    EXPECT_EQ(links[0].boxes[0], Rect(0, 60, 20, 20));  // "ab " on the second line
    EXPECT_EQ(links[0].boxes[1], Rect(0, 40, 16, 20));  // "ab" on the third
    Click({10, 50});
    EXPECT_EQ(clicked_, std::vector<std::string>{"x"});

    text_->SetAlignment(TextAnchor::LowerRight);
    text_->SetRect({0, 0, 100, 100});
    links = text_->links();
    ASSERT_EQ(links[0].boxes.size(), 1u);
    EXPECT_EQ(links[0].boxes[0], Rect(100 - 36, 0, 36, 20));
}

TEST_F(HyperTextTest, QuadMaterialCanBeSetAndCleared) {
    EXPECT_EQ(text_->quadMaterial(), nullptr);
    auto material = std::make_shared<Material>("UI/Quad");
    text_->SetQuadMaterial(material);
    EXPECT_EQ(text_->quadMaterial(), material);
    text_->SetQuadMaterial(nullptr);
    EXPECT_EQ(text_->quadMaterial(), nullptr);
}

}  // namespace
