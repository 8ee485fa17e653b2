// EntityExtend's look members from Lua: part changes and the record's sit style, a passenger
// recorded before the mount has loaded, the body change's completion kept on the role, the
// glow colour's bytes, layers that keep their own, and the one shadow object.
#include <gtest/gtest.h>

#include "EntityExtendFixture.h"
#include "core/scene/LayerHelper.h"
#include "entities/EntityRole.h"
#include "entities/player/NetPlayer.h"
#include "luaapi/EntityExtendLooks.h"
#include "platform/engine/scene/SceneManager.h"
#include "world/camera/ShadowWidget.h"

using engine::Vector3;

namespace {

// Runs the look calls through Lua against placed players and reads the outcome from the C++ side:
// the player's record, its game object, or the shared shadow object. SetUp adds the looks binding
// to the Lua state that the base fixture has just made, so the base must run first. The tests use
// small ids for placed roles and 404 for one that was never placed. Shadow tests find their object
// by the name "Shadow", which makes the widget shared state that has to be gone before the next
// test.
class EntityExtendLooksTest : public noxtest::EntityExtendTest {
protected:
    void SetUp() override {
        EntityExtendTest::SetUp();
        EntityExtendLooks::Bind(lua->L());
    }
    // The widget is released and a frame run while the engine and Lua state are still up; the base
    // TearDown then drops both.
    void TearDown() override {
        ShadowWidget::Release();
        Frames(1);
        EntityExtendTest::TearDown();
    }
    NetPlayer* Player(int64_t id) { return Place<NetPlayer>(id, RoleType::Player, {0, 0, 0}); }
};

TEST_F(EntityExtendLooksTest, ChangePartWritesTheSitStyleOnlyWhenAboveZero) {
    NetPlayer* p = Player(1);
    ASSERT_NE(p, nullptr);
    // Starting from 3 lets the two calls be told apart: a style of 0 leaves the 3 standing, a
    // style of 2 replaces it.
    p->Data()->SitStyle = 3;
    Run("EntityExtend.ChangePart(1, 5, 7005, 0)");
    EXPECT_EQ(p->Data()->SitStyle, 3);
    Run("EntityExtend.ChangePart(1, 5, 7006, 2)");
    EXPECT_EQ(p->Data()->SitStyle, 2);
    Run("EntityExtend.ChangePart(404, 5, 7006, 9)");  // missing: nothing
}

TEST_F(EntityExtendLooksTest, SetCopilotBeforeTheMountLoadsRecordsThePassenger) {
    NetPlayer* master = Player(1);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(Player(2), nullptr);
    Run("EntityExtend.SetCopilot(1, 404, 4, 2, 1.5)");  // passenger missing: nothing
    EXPECT_EQ(master->GetRecordCopilotID(), 0);
    Run("EntityExtend.SetCopilot(1, 2, 4, 2, 1.5)");
    EXPECT_EQ(master->GetRecordCopilotID(), 2);
    EXPECT_EQ(master->GetRecordSitStyle(), 4);
}

TEST_F(EntityExtendLooksTest, PlayChangeBodyKeepsItsCompletionOnTheRole) {
    NetPlayer* p = Player(1);
    ASSERT_NE(p, nullptr);
    Run("got = nil EntityExtend.PlayChangeBody(1, 0, function(ok) got = ok end)");
    ASSERT_TRUE(p->GetPartLoadHandle());
    // The test fires the stored handle itself instead of waiting for a load. The Lua closure
    // writes a global, so its argument can be read back afterwards.
    p->GetPartLoadHandle()(true);
    EXPECT_EQ(Eval<bool>("got"), true);
}

TEST_F(EntityExtendLooksTest, GlowBytesClampAndRoundHalvesToEven) {
    // Channels are scaled by 255, clamped and rounded to the nearest byte, a half going to the
    // even neighbour. In the first row 0.5 gives 127.5 and so 128, 1.2 clamps to 255 and -1 to 0.
    // In the second, 2.5 and 1.5 both give 2 and 0.5 gives 0, where rounding halves up would give
    // 3, 2 and 1.
    struct Case {
        float r, g, b, a;
        engine::Color32 want;
    } cases[] = {
        {0.5f, 1.2f, -1, 1, {128, 255, 0, 255}},
        {2.5f / 255, 1.5f / 255, 0.5f / 255, 0, {2, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::Color32 got = EntityExtendLooks::GlowBytes(c.r, c.g, c.b, c.a);
        EXPECT_EQ(got, c.want) << c.r << " " << c.g << " " << c.b << " gave " << int(got.r) << "," << int(got.g)
                               << "," << int(got.b) << "," << int(got.a);
    }
    ASSERT_NE(Player(1), nullptr);
    // Nothing is asserted after these calls beyond the script running without an error, for
    // out-of-range channels as well as for an absent id.
    Run("EntityExtend.EyeGlowColor(1, 0.5, 1.2, -1, 1) EntityExtend.EyeGlowColor(404, 1, 1, 1, 1)");
}

TEST_F(EntityExtendLooksTest, ChangeRoleLayerLeavesTransparentFXAndTitleObjects) {
    NetPlayer* p = Player(1);
    ASSERT_NE(p, nullptr);
    engine::GameObject* fx = engine::GameObject::Create("fx");
    fx->SetLayer(LayerHelper::TransparentFX());
    fx->transform()->SetParent(p->gameObject()->transform(), false);
    engine::GameObject* title = engine::GameObject::Create("title");
    title->SetLayer(LayerHelper::Title());
    title->transform()->SetParent(p->gameObject()->transform(), false);
    // This object hangs below the effect, which keeps its layer. It must still change, so the walk
    // has to go on into the children of an object it leaves alone.
    engine::GameObject* plain = engine::GameObject::Create("plain");
    plain->transform()->SetParent(fx->transform(), false);
    Run("EntityExtend.changeRoleLayer(1, " + std::to_string(LayerHelper::Role()) + ")");
    EXPECT_EQ(p->gameObject()->layer(), LayerHelper::Role());
    EXPECT_EQ(fx->layer(), LayerHelper::TransparentFX());
    EXPECT_EQ(title->layer(), LayerHelper::Title());
    EXPECT_EQ(plain->layer(), LayerHelper::Role());
}

TEST_F(EntityExtendLooksTest, CreateShadowMakesOneShadowObjectThatOutlivesASceneLoad) {
    NetPlayer* p = Player(1);
    ASSERT_NE(p, nullptr);
    Run("EntityExtend.CreateShadow(1)");
    Frames(1);
    engine::GameObject* shadow = engine::GameObject::Find("Shadow");
    ASSERT_NE(shadow, nullptr);
    ShadowWidget* widget = shadow->GetComponent<ShadowWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(shadow->dontDestroyOnLoad());
    // The second call only aims the same widget again.
    widget->SetTarget(nullptr, {}, 0);
    // The target was cleared just above, so finding the player's transform there again proves that
    // this call did the aiming.
    Run("EntityExtend.CreateShadow(1)");
    EXPECT_EQ(engine::GameObject::Find("Shadow"), shadow);
    EXPECT_EQ(shadow->GetComponents<ShadowWidget>().size(), 1u);
    EXPECT_EQ(widget->target(), p->Transform());
    EXPECT_EQ(widget->TargetOffset, (Vector3{0, 10, 8}));
    EXPECT_EQ(widget->UnanbleShadowCullingMask(), 1 << LayerHelper::CGRole());
    // The complement sets each bit but the ground's, so the projector ignores everything except
    // the ground layer.
    EXPECT_EQ(widget->ProjectIgnoreLayers(), ~(1 << LayerHelper::Ground()));
    // Switching the widget off leaves it in place and gives its culling mask the CGRole value
    // checked above.
    Run("EntityExtend.ActiveShadowWidget(false)");
    EXPECT_EQ(widget->ShadowCullingMask(), 1 << LayerHelper::CGRole());
}

TEST_F(EntityExtendLooksTest, AShadowObjectWithoutItsWidgetGetsOne) {
    // A plain object already carries the name, so creation has to reuse it and add the component
    // instead of making a second object.
    engine::GameObject* bare = engine::GameObject::Create("Shadow");
    engine::GameObject* target = engine::GameObject::Create("target");
    ASSERT_EQ(bare->GetComponent<ShadowWidget>(), nullptr);
    EntityExtendLooks::CreateShadowByTransform(target->transform(), 1, 2, 3);
    ShadowWidget* widget = bare->GetComponent<ShadowWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->target(), target->transform());
    EXPECT_EQ(widget->ShadowCullingMask(), (1 << LayerHelper::MainRole()) | (1 << LayerHelper::Role()));
}

}  // namespace
