// Text layout from a small hand-made font (line height 20 at size 20; a = 10, b = 6, space = 4,
// 中 = 20, anything else 8): preferred sizes, wrapping, explicit breaks, alignment offsets,
// truncation, rich tags, best fit, and the fallback without a font.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TextTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        noxtest::EngineTest::SetUp();
        font_ = std::make_shared<Font>("hand", 20.0f, 8.0f);
        font_->SetAdvance('a', 10);
        font_->SetAdvance('b', 6);
        font_->SetAdvance(' ', 4);
        font_->SetAdvance(U'中', 20);
        text_ = GameObject::Create("label")->AddComponent<Text>();
        text_->SetFont(font_);
        text_->SetFontSize(20);
        text_->SetRect({0, 0, 100, 60});
    }
    std::shared_ptr<Font> font_;
    Text* text_ = nullptr;
};

TEST_F(TextTest, PreferredSizesFromTheAdvanceTable) {
    struct Case {
        std::string text;
        int32_t size;
        float width, height;
    };
    const Case cases[] = {
        {"ab ab", 20, 36, 20},
        {"ab ab", 10, 18, 10},       // scaled by size over the font's size
        {"ab\nabab", 20, 32, 40},    // widest line; two lines
        {"zz", 20, 16, 20},          // missing glyphs take the default advance
        {"ab   ", 20, 16, 20},       // trailing spaces do not count
        {"", 20, 0, 0},
        {"a\n", 20, 10, 40},         // a break at the end starts an empty line
        {"中中", 20, 40, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.size));
        text_->SetText(c.text);
        text_->SetFontSize(c.size);
        EXPECT_FLOAT_EQ(text_->preferredWidth(), c.width);
        EXPECT_FLOAT_EQ(text_->preferredHeight(), c.height);
    }
    text_->SetText("ab\nab\nab");
    text_->SetFontSize(20);
    text_->SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(text_->preferredHeight(), 20 + 2 * 30);
}

TEST_F(TextTest, WrapsAtTheRectWidthAfterSpacesIdeographsOrInsideLongWords) {
    struct Case {
        std::string text;
        float width;
        int32_t lines;
    };
    const Case cases[] = {
        {"ab ab ab", 40, 2},    // "ab ab " | "ab": the space hangs at the line end
        {"ab ab ab", 36, 2},    // exactly fits the first two words
        {"ab ab ab", 35, 3},
        {"aaaaaa", 25, 3},      // a word longer than the line is cut: aa | aa | aa
        {"中中中", 45, 2},       // ideographs break anywhere
        {"ab\n\nab", 100, 3},   // explicit breaks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.width));
        text_->SetText(c.text);
        text_->SetRect({0, 0, c.width, 1000});
        EXPECT_EQ(text_->Layout().lineCount, c.lines);
        EXPECT_FLOAT_EQ(text_->preferredHeight(), 20.0f * c.lines);
    }
    text_->SetText("ab ab ab");
    text_->SetRect({0, 0, 40, 1000});
    const TextLayout layout = text_->Layout();
    ASSERT_EQ(layout.glyphs.size(), 8u);
    EXPECT_EQ(layout.glyphs[6].line, 1);
    EXPECT_FLOAT_EQ(layout.glyphs[6].rect.x, 0);         // the third word starts the second line
    EXPECT_FLOAT_EQ(layout.glyphs[6].rect.yMax(), 980);  // one line below the top
    EXPECT_FLOAT_EQ(layout.width, 36);
    EXPECT_FLOAT_EQ(text_->preferredWidth(), 56);  // unwrapped

    text_->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(text_->Layout().lineCount, 1);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRect) {
    text_->SetText("ab");  // 16 wide, 20 tall, in (0, 0, 100, 60)
    struct Case {
        TextAnchor anchor;
        float x, yMin;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 40},    {TextAnchor::UpperCenter, 42, 40},  {TextAnchor::UpperRight, 84, 40},
        {TextAnchor::MiddleLeft, 0, 20},   {TextAnchor::MiddleCenter, 42, 20}, {TextAnchor::MiddleRight, 84, 20},
        {TextAnchor::LowerLeft, 0, 0},     {TextAnchor::LowerCenter, 42, 0},   {TextAnchor::LowerRight, 84, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text_->SetAlignment(c.anchor);
        const TextLayout layout = text_->Layout();
        ASSERT_EQ(layout.glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(layout.glyphs[0].rect.x, c.x);
        EXPECT_FLOAT_EQ(layout.glyphs[0].rect.yMin(), c.yMin);
        EXPECT_FLOAT_EQ(layout.glyphs[1].rect.x, c.x + 10);
    }
    // Lines of a centred block are centred one by one.
    text_->SetText("a\nabab");
    text_->SetAlignment(TextAnchor::MiddleCenter);
    const TextLayout two = text_->Layout();
    EXPECT_FLOAT_EQ(two.glyphs[0].rect.x, 45);
    EXPECT_FLOAT_EQ(two.glyphs[0].rect.yMax(), 50);
    EXPECT_FLOAT_EQ(two.glyphs[1].rect.x, 34);
}

TEST_F(TextTest, TruncationDropsLinesThatDoNotFitAndTheMeshHasOneQuadPerVisibleGlyph) {
    text_->SetText("a b\nab\nab");
    text_->SetRect({0, 0, 100, 45});
    EXPECT_EQ(text_->Layout().lineCount, 2);
    text_->Rebuild();
    EXPECT_EQ(text_->mesh().currentVertCount(), 4 * 4);  // the space draws nothing
    text_->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(text_->Layout().lineCount, 3);
    EXPECT_FLOAT_EQ(text_->preferredHeight(), 60);  // preferred sizes ignore truncation
    text_->SetRect({0, 0, 100, 10});
    text_->SetVerticalOverflow(VerticalWrapMode::Truncate);
    EXPECT_EQ(text_->Layout().lineCount, 0);
}

TEST_F(TextTest, RichTagsAreNotShownWhenSupported) {
    text_->SetText("<b>a</b><color=#ff0000>b</color><size=30>a</size>");
    EXPECT_FLOAT_EQ(text_->preferredWidth(), 26);
    EXPECT_EQ(text_->DisplayText(), "aba");
    text_->SetText("a<x>b<color>");  // unknown tags and a colour without a value stay text
    EXPECT_EQ(text_->DisplayText(), "a<x>b<color>");
    text_->SetText("<b>a</b>");
    text_->SetSupportRichText(false);
    EXPECT_FLOAT_EQ(text_->preferredWidth(), 10 + 8 + 6 + 8 + 8 + 8 + 6 + 8);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    text_->SetText("aaaaaaaaaa");  // 100 wide at 20
    text_->SetRect({0, 0, 50, 20});
    text_->SetResizeTextForBestFit(true);
    text_->SetResizeTextMinSize(5);
    text_->SetResizeTextMaxSize(30);
    const TextLayout layout = text_->Layout();
    EXPECT_EQ(layout.lineCount, 1);            // size 10: ten 5-wide characters on one line
    EXPECT_FLOAT_EQ(layout.glyphs[0].rect.height, 10);
    EXPECT_FLOAT_EQ(text_->preferredWidth(), 100);  // preferred sizes stay at fontSize
}

TEST_F(TextTest, WithoutAFontSizesUseTheFallbackAdvanceAndNothingIsDrawn) {
    text_->SetFont(nullptr);
    text_->SetFontSize(14);
    text_->SetText("abc\nd");
    EXPECT_FLOAT_EQ(text_->preferredWidth(), 3 * 14 * TextGenerator::kFallbackAdvance);
    EXPECT_FLOAT_EQ(text_->preferredHeight(), 28);
    text_->Rebuild();
    EXPECT_EQ(text_->mesh().currentVertCount(), 0);
    text_->SetText(std::string("\xff\xfe", 2));  // ill-formed bytes measure as characters
    EXPECT_FLOAT_EQ(text_->preferredWidth(), 14);
    text_->SetFontSize(-3);
    EXPECT_EQ(text_->fontSize(), 0);
    EXPECT_FLOAT_EQ(text_->preferredHeight(), 0);
}

}  // namespace

namespace {

TEST_F(TextTest, AFontMeasuredAtAnotherSizeScalesItsTable) {
    std::string error;
    auto font = Font::FromDescription("big", *json::Parse(R"({"lineHeight": 48, "fontSize": 40, "advances": {"a": 30}})"), error);
    ASSERT_NE(font, nullptr) << error;
    EXPECT_FLOAT_EQ(font->GetAdvance('a', 20), 15);
    text_->SetFont(font);
    text_->SetText("aa\na");
    EXPECT_FLOAT_EQ(text_->preferredWidth(), 30);
    EXPECT_FLOAT_EQ(text_->preferredHeight(), 48);
    EXPECT_EQ(Font::FromDescription("bad", *json::Parse(R"({"lineHeight": 20, "fontSize": 0})"), error), nullptr);
    EXPECT_NE(error.find("\"fontSize\" must be a number above 0"), std::string::npos);
}

}  // namespace
