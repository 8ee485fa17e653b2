// The text parts on live billboards: values sent before the template arrives applied at the
// set-up, tags stripped and widths from the font, blinking on the simulated clock, shader
// variants, guild texts, the treasure label and the appellations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BillboardFixture.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/TextMesh.h"
#include "presentation/billboard/AppellationPart.h"
#include "presentation/billboard/NamePart.h"
#include "presentation/billboard/TreasurePart.h"

namespace {

using engine::Color;
using noxtest::BillboardTest;

class TextPartTest : public BillboardTest {
protected:
    // A player's billboard (treasure, appellation, name, guild) for a spawned role, not loaded.
    BaseBillboardWidget* Player() {
        EntityRole* role = Role(1);
        cameraObject->transform()->SetPosition({0, 2, -20});  // far enough for scale 1
        return MakeFor(role, RoleType::Player);
    }
    bool Load(BaseBillboardWidget* w) {
        w->Load();
        const bool arrived = RunUntilArrived(w);
        Frames(1);
        return arrived;
    }
    static NamePart* NameOf(BaseBillboardWidget* w) { return static_cast<NamePart*>(w->getPart(BillboardType::Name)); }
};

TEST_F(TextPartTest, ValuesSentBeforeTheTemplateAreAppliedAtSetUp) {
    BaseBillboardWidget* w = Player();
    w->set(BillboardType::Name, "<color=#ff0000><size=30>Boss</size></color>");
    w->setSize(BillboardType::Name, 28);
    w->setColor(BillboardType::Name, "255,0,0,255");
    w->setAni(BillboardType::Name, true);
    w->changeShader(BillboardType::Name);
    w->set(BillboardType::Guild, "Knights");
    w->set(BillboardType::Treasure, "100");
    NamePart* name = NameOf(w);
    EXPECT_FLOAT_EQ(name->Width(), NamePart::kWidthBeforeSetUp);
    EXPECT_FLOAT_EQ(name->Height(), NamePart::kHeight);
    ASSERT_TRUE(Load(w));
    ASSERT_NE(name->TextMesh(), nullptr);
    EXPECT_EQ(name->TextMesh()->text(), "Boss");
    EXPECT_NEAR(name->Width(), (20 + 14 + 12 + 12) * 0.01f, 1e-5f);  // the font's advances at 28
    // Blinking since its set-up: the colour set or the template's own, by the blink's phase.
    const Color shownColor = name->TextMesh()->color();
    EXPECT_TRUE(shownColor == Color(1, 0, 0, 1) || shownColor == Color(0, 1, 0, 1));
    EXPECT_NE(name->BlinkTimer(), -1);
    ASSERT_NE(name->ShadowText(), nullptr);
    EXPECT_EQ(name->ShadowText()->text(), "Boss");
    EXPECT_EQ(name->ShadowText()->color(), Color::black());
    auto* renderer = name->Target()->gameObject()->GetComponent<engine::Renderer>();
    EXPECT_EQ(renderer->material()->shaderName(), "Title/Text_main");
    EXPECT_FALSE(name->ShaderChangeWaiting());
    // Already a "_main" variant: nothing changes.
    w->changeShader(BillboardType::Name);
    EXPECT_EQ(renderer->material()->shaderName(), "Title/Text_main");
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), name->TextMesh()->font()->material()->mainTexture());

    auto* guild = w->getPart(BillboardType::Guild);
    EXPECT_TRUE(guild->isVisible());
    auto* treasure = static_cast<TreasurePart*>(w->getPart(BillboardType::Treasure));
    EXPECT_EQ(treasure->TextMesh()->text(), "100");
    EXPECT_TRUE(treasure->Background()->activeSelf());
    EXPECT_NEAR(treasure->Height(), 0.6f, 1e-3f);  // the background (60 px) is taller than 0.4
    w->set(BillboardType::Treasure, "");
    EXPECT_FALSE(treasure->Background()->activeSelf());
}

TEST_F(TextPartTest, AnEmptyGuildTextKeepsTheShownTextButCountsAsHidden) {
    BaseBillboardWidget* w = Player();
    w->set(BillboardType::Guild, "Knights");
    ASSERT_TRUE(Load(w));
    auto* guild = static_cast<NamePart*>(w->getPart(BillboardType::Guild));
    EXPECT_EQ(guild->TextMesh()->text(), "Knights");
    w->set(BillboardType::Guild, "");
    EXPECT_EQ(guild->TextMesh()->text(), "Knights");
    EXPECT_FALSE(guild->isVisible());
}

TEST_F(TextPartTest, TagsAreStripped) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<color=#ff0000>Boss</color>", "Boss"},
        {"<size=40>Big</size> and <color=red>red</color>", "Big and red"},
        {"plain", "plain"},
        {"<color=#fff><color=#000>Two</color></color>", "Two"},
        {"<b>kept</b>", "<b>kept</b>"},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(NamePart::StripTags(text), want) << text;
}

TEST_F(TextPartTest, BlinksEvery100MsUntilAColourIsSet) {
    BaseBillboardWidget* w = Player();
    w->set(BillboardType::Name, "Hero");
    w->setColor(BillboardType::Name, "255,0,0,255");
    ASSERT_TRUE(Load(w));
    NamePart* name = NameOf(w);
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1);  // the template's colour is green
    w->setAni(BillboardType::Name, true);
    const int timer = name->BlinkTimer();
    ASSERT_NE(timer, -1);
    std::vector<Color> seen;
    const double start = engine::Time::time();
    while (engine::Time::time() < start + 0.45) {
        Frames(1);
        const Color c = name->TextMesh()->color();
        if (seen.empty() || seen.back() != c) seen.push_back(c);
    }
    ASSERT_GE(seen.size(), 4u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_TRUE((seen[i - 1] == red) == (seen[i] == green)) << i;
    w->setColor(BillboardType::Name, "0,0,255,255");
    EXPECT_EQ(name->BlinkTimer(), -1);
    Frames(10);
    EXPECT_EQ(name->TextMesh()->color(), Color(0, 0, 1, 1));
    name->onBlink(timer, 0);  // a tick of the stopped timer does nothing
    EXPECT_EQ(name->TextMesh()->color(), Color(0, 0, 1, 1));
}

TEST_F(TextPartTest, AppellationsWithThreeAndTwoPieces) {
    BaseBillboardWidget* w = Player();
    w->set(BillboardType::Appellation, "appellation/hero,<color=#fff>Ann</color>,1.2");
    ASSERT_TRUE(Load(w));
    auto* app = static_cast<AppellationPart*>(w->getPart(BillboardType::Appellation));
    for (int i = 0; i < 30 && !app->Child(); ++i) Frames(1);
    ASSERT_NE(app->Child(), nullptr);
    EXPECT_EQ(app->Child()->transform()->parent(), app->Target());
    EXPECT_NEAR(app->Target()->localScale().x, 1.2f, 1e-6f);
    auto text = [&](const char* path) { return app->Child()->transform()->Find(path)->gameObject()->GetComponent<engine::TextMesh>()->text(); };
    EXPECT_EQ(text("Text"), "Ann");
    EXPECT_EQ(text("Text/Text1"), "<color=#fff>Ann</color>");
    // The same appellation again only rewrites the texts.
    engine::Ref<engine::GameObject> child(app->Child());
    w->set(BillboardType::Appellation, "appellation/hero,Bob,1.2");
    EXPECT_EQ(app->Child(), child.get());
    EXPECT_EQ(text("Text"), "Bob");
    // Two pieces: the second is the scale and is written into the texts too.
    w->set(BillboardType::Appellation, "appellation/hero,1.5");
    EXPECT_NEAR(app->Target()->localScale().x, 1.5f, 1e-6f);
    EXPECT_EQ(text("Text/Text1"), "1.5");
    // A bad scale leaves the part at 1, logged.
    w->set(BillboardType::Appellation, "appellation/hero,Cy,abc");
    EXPECT_NEAR(app->Target()->localScale().x, 1, 1e-6f);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "scale 'abc'"));
    // A name that leaves the folder is refused and nothing is loaded.
    w->set(BillboardType::Appellation, "../secret,Dee,1");
    EXPECT_EQ(app->Appellation(), "appellation/hero");
    EXPECT_TRUE(app->ChildResUrl().empty());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "refused the template name '../secret'"));
    // The empty text gives the object back.
    w->set(BillboardType::Appellation, "");
    EXPECT_EQ(app->Child(), nullptr);
    EXPECT_TRUE(child.IsLive());
}

}  // namespace
