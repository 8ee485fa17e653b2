// The GPU animator widget on a baked model: cross-fade slots, bodies and colour sets, the
// checks of its tables, and the reading of the GPU animation asset.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/GpuAnimPlayer.h"
#include "presentation/animation/GpuAnimatorWidget.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {

using VelaCommon::Utils::GpuAnimationDate;

// The clips fill consecutive frame ranges: idle 0 to 29, walk 30 to 49, run 50 to 59. idle and
// walk treat hat and sword in opposite ways, while run has neither list. The first colour set,
// red, is the one used for an unknown name.
constexpr const char* kAsset = R"({
  "PixelCountPerFrame": 64, "mBoneNum": 1, "UseCrossAnimation": true,
  "mAnimatClips": [
    {"Name": "idle", "StartFrame": 0, "FrameCount": 30, "NeedShow": ["hat"], "NeedHide": ["sword"]},
    {"Name": "walk", "StartFrame": 30, "FrameCount": 20, "NeedShow": ["sword"], "NeedHide": ["hat"]},
    {"Name": "run", "StartFrame": 50, "FrameCount": 10}
  ],
  "mChildsMap": [
    {"Name": "body_a", "IsNeed": true, "Uvs": {"x": 0, "y": 0, "z": 0.5, "w": 1}},
    {"Name": "body_b", "IsNeed": true, "Uvs": {"x": 0.5, "y": 0, "z": 0.5, "w": 1}},
    {"Name": "hat", "IsNeed": false, "Uvs": {"x": 0, "y": 0.5, "z": 1, "w": 0.5}},
    {"Name": "sword", "IsNeed": false, "Uvs": {"x": 0.25, "y": 0.25, "z": 0.5, "w": 0.5}}
  ],
  "mMatColorTpyes": [
    {"Name": "red", "color_r": {"r": 1, "g": 0, "b": 0, "a": 1}, "color_g": {"r": 0, "g": 1, "b": 0, "a": 1},
     "color_b": {"r": 0, "g": 0, "b": 1, "a": 1}, "color_norgb": {"r": 1, "g": 1, "b": 1, "a": 1}},
    {"Name": "dark", "color_r": {"r": 0.2, "g": 0, "b": 0, "a": 1}, "color_g": {"r": 0, "g": 0.2, "b": 0, "a": 1},
     "color_b": {"r": 0, "g": 0, "b": 0.2, "a": 1}, "color_norgb": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 1}}
  ]
})";

class GpuAnimatorWidgetTest : public EngineTest {
protected:
    // The asset goes to the player before a test calls Init, which takes its tables from there.
    // The children are created in the order of mChildsMap, and position counts when entries are
    // matched to renderers.
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        asset = GpuAnimationDate::Read(kAsset, error);
        ASSERT_TRUE(asset) << error;
        model = engine::GameObject::Create("npc");
        shared = std::make_shared<engine::Material>("tess/GpuAnim");
        // Switched on beforehand so that Init can be seen to switch it off.
        shared->EnableKeyword("FOUR_BONE");
        for (const char* n : {"body_a", "body_b", "hat", "sword"}) {
            engine::GameObject* go = engine::GameObject::Create(n);
            go->transform()->SetParent(model->transform(), false);
            // The four renderers share one material, so keywords are checked on shared, while
            // values set per child are read from each renderer's property block.
            go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
        }
        player = model->AddComponent<GpuAnimPlayer>();
        player->SetAsset(asset);
        widget = model->AddComponent<GpuAnimatorWidget>();
    }
    // The name must be one of the four children, because the result of Find is dereferenced.
    // Inactive children have to be found as well, since Active() asks about hidden ones.
    engine::Renderer* R(const char* child) const {
        return model->transform()->Find(child)->gameObject()->GetComponent<engine::Renderer>();
    }
    float F(const char* child, const char* property) const { return R(child)->propertyBlock().GetFloat(property); }
    bool Active(const char* child) const { return R(child)->gameObject()->activeSelf(); }

    // Shared with the player, so a test can change the tables in place and have Init read the
    // change.
    std::shared_ptr<GpuAnimationDate> asset;
    std::shared_ptr<engine::Material> shared;
    engine::GameObject* model = nullptr;
    GpuAnimPlayer* player = nullptr;
    GpuAnimatorWidget* widget = nullptr;
};

TEST_F(GpuAnimatorWidgetTest, InitSetsKeywordsAndUvSetsAndClipsCrossFadeBetweenTheSlots) {
    widget->Init(player);
    EXPECT_TRUE(shared->IsKeywordEnabled("USE_ANIMCROSS"));
    EXPECT_TRUE(shared->IsKeywordEnabled("TWO_BONE"));
    EXPECT_FALSE(shared->IsKeywordEnabled("FOUR_BONE"));
    EXPECT_EQ(R("body_b")->propertyBlock().GetVector("_UVset"), (engine::Vector4{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(R("hat")->propertyBlock().GetVector("_UVset"), (engine::Vector4{0, 0.5f, 1, 0.5f}));

    widget->PlayAnimation("idle", 0.25f);  // a stopped widget starts first
    EXPECT_TRUE(widget->isPlaying());
    EXPECT_FLOAT_EQ(F("body_a", "_AnimSpeed"), 1);
    EXPECT_FLOAT_EQ(F("body_a", "_FrameCount"), 30);
    EXPECT_FLOAT_EQ(F("body_a", "_OffsetSeconds"), 0.25f);
    EXPECT_TRUE(Active("hat"));
    EXPECT_FALSE(Active("sword"));  // the clip hides it
    Frames(1);
    EXPECT_NEAR(F("body_a", "_LerpTime"), 0.9f, 1e-4);  // falling towards the first slot
    // The fade moves by 0.1 a frame, so eleven steps from 1 would pass 0; the exact comparison
    // shows that the value is clamped.
    Frames(10);
    EXPECT_FLOAT_EQ(F("body_a", "_LerpTime"), 0);
    EXPECT_FALSE(widget->isCrossing());
    EXPECT_FALSE(widget->nextIsFirstSlot());

    widget->PlayAnimation("walk", 0);  // into the second slot, rising
    EXPECT_FLOAT_EQ(F("body_b", "_StartFrameNext"), 30);
    EXPECT_FLOAT_EQ(F("body_b", "_StartFrame"), 0);  // the first slot keeps idle
    EXPECT_TRUE(Active("sword"));
    EXPECT_FALSE(Active("hat"));
    Frames(5);
    EXPECT_NEAR(F("body_b", "_LerpTime"), 0.5f, 1e-4);
    // The fade stands at 0.5 and is not restarted, so the next frame gives 0.6. Only the incoming
    // slot changes, from walk's frames to run's.
    widget->PlayAnimation(2, 0);  // mid-fade: run replaces the incoming clip; the fade goes on
    EXPECT_FLOAT_EQ(F("body_b", "_StartFrameNext"), 50);
    EXPECT_FLOAT_EQ(F("body_b", "_FrameCountNext"), 10);
    EXPECT_EQ(widget->currentClip(), "run");
    Frames(1);
    EXPECT_NEAR(F("body_b", "_LerpTime"), 0.6f, 1e-4);
    // 0.6 plus five steps of 0.1 would be 1.1; the value stops at 1, and the first slot becomes
    // free for the next clip.
    Frames(5);
    EXPECT_FLOAT_EQ(F("body_b", "_LerpTime"), 1);
    EXPECT_TRUE(widget->nextIsFirstSlot());
}

TEST_F(GpuAnimatorWidgetTest, PauseStopsTheFadeAndRefusesClipsUntilResume) {
    widget->Init(player);
    widget->PlayAnimation("idle", 0);
    // Stopping sets the speed to 0 but keeps idle as the current clip, so the checks below can
    // tell a refused clip from an accepted one.
    widget->StopAnimation();
    EXPECT_FLOAT_EQ(F("hat", "_AnimSpeed"), 0);
    widget->Pause();
    widget->PlayAnimation("walk", 0);
    EXPECT_EQ(widget->currentClip(), "idle");
    Frames(5);
    EXPECT_FLOAT_EQ(widget->lerpTime(), 0);
    widget->Resume();
    widget->PlayAnimation("walk", 0);
    EXPECT_EQ(widget->currentClip(), "walk");
    // walk hides hat, yet its property block is still written: clip values reach inactive
    // renderers too, unlike colours. The speed of 1 shows that playing also restarted the stopped
    // widget.
    EXPECT_FLOAT_EQ(F("hat", "_AnimSpeed"), 1);
}

TEST_F(GpuAnimatorWidgetTest, RandomBodiesSpareTheClipsChildrenAndInactiveOnesKeepTheirColours) {
    widget->Init(player);
    widget->PlayAnimation("idle", 0);  // shows hat, hides sword
    // The choice is random, so a single call could pass by luck; twenty make a wrong pick of hat
    // or sword likely to show.
    for (int i = 0; i < 20; ++i) {
        widget->RandomShowBodys();
        EXPECT_TRUE(Active("hat"));
        EXPECT_FALSE(Active("sword"));
    }
    // The random calls leave the bodies in an unknown state, so both are set by hand before the
    // colour checks.
    R("body_a")->gameObject()->SetActive(false);
    R("body_b")->gameObject()->SetActive(true);
    widget->SetColors("dark");
    EXPECT_EQ(R("body_b")->propertyBlock().GetColor("_Color_norgb"), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(R("body_a")->propertyBlock().HasProperty("_Color_r"));  // inactive: untouched
    EXPECT_FALSE(R("sword")->propertyBlock().HasProperty("_Color_r"));
    widget->SetColors("no such set");  // the default set, red
    EXPECT_EQ(R("body_b")->propertyBlock().GetColor("_Color_r"), (engine::Color{1, 0, 0, 1}));
    // -1 and 2 lie just outside the two sets; body_b must still be red afterwards.
    widget->SetColors(-1);
    widget->SetColors(2);
    EXPECT_EQ(R("body_b")->propertyBlock().GetColor("_Color_r"), (engine::Color{1, 0, 0, 1}));

    // A clip whose show list is empty leaves every body as it is.
    widget->PlayAnimation("run", 0);
    // body_b is still active from above, so both bodies start visible and twenty random calls must
    // hide neither.
    R("body_a")->gameObject()->SetActive(true);
    for (int i = 0; i < 20; ++i) widget->RandomShowBodys();
    EXPECT_TRUE(Active("body_a"));
    EXPECT_TRUE(Active("body_b"));
}

TEST_F(GpuAnimatorWidgetTest, EmptyTablesAndOddChildMapsChangeNothingTheyCannot) {
    // The tables are cleared in the asset the player holds, so Init meets no clip, colour set or
    // child entry, and even index 0 is out of range below.
    asset->mAnimatClips.clear();
    asset->mMatColorTpyes.clear();
    asset->mChildsMap.clear();
    widget->Init(player);
    widget->RandomBodys();
    widget->PlayAnimation("idle", 0);
    widget->PlayAnimation(-1, 0);
    widget->PlayAnimation(0, 0);
    widget->SetColors(0);
    for (const char* n : {"body_a", "body_b", "hat", "sword"}) {
        EXPECT_FALSE(R(n)->propertyBlock().HasProperty("_UVset")) << n;
        EXPECT_FALSE(R(n)->propertyBlock().HasProperty("_Color_r")) << n;
        EXPECT_FALSE(R(n)->propertyBlock().HasProperty("_StartFrame")) << n;
        EXPECT_TRUE(Active(n)) << n;
    }

    // Six entries for four renderers, one name twice: the first four map, the repeat keeps
    // its first renderer, the rest is logged; a renderer without an entry of its name takes
    // entry 0's UV set.
    asset->mChildsMap = {{"body_a", true, {1, 1, 1, 1}}, {"body_a", true, {2, 2, 2, 2}}, {"other", true, {3, 3, 3, 3}},
                         {"sword", true, {4, 4, 4, 4}}, {"x", true, {5, 5, 5, 5}}, {"y", true, {6, 6, 6, 6}}};
    // Renderers are matched by position, UV sets by name. Entry 0 takes the body_a renderer, entry
    // 1 repeats the name and changes nothing, entry 2 gives the hat renderer the name other, entry
    // 3 is sword; x and y are the 2 left over. body_b matches no entry name and so gets entry 0's
    // {1, 1, 1, 1}.
    widget->Init(player);
    EXPECT_EQ(widget->rendererNamed("body_a"), R("body_a"));
    EXPECT_EQ(widget->rendererNamed("other"), R("hat"));
    EXPECT_EQ(widget->rendererNamed("x"), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "2 child map entries"));
    EXPECT_EQ(R("sword")->propertyBlock().GetVector("_UVset"), (engine::Vector4{4, 4, 4, 4}));
    EXPECT_EQ(R("body_b")->propertyBlock().GetVector("_UVset"), (engine::Vector4{1, 1, 1, 1}));
}

TEST_F(GpuAnimatorWidgetTest, DisposeStopsAndDestroysTheWidget) {
    widget->Init(player);
    widget->PlayAnimation("idle", 0);
    engine::Ref<GpuAnimatorWidget> ref(widget);
    widget->Dispose();
    EXPECT_FLOAT_EQ(F("body_a", "_AnimSpeed"), 0);
    // Destruction completes with the next frame, so the widget can still be called here: a second
    // Dispose must do no harm, and a disposed widget refuses walk and keeps idle.
    widget->Dispose();
    widget->PlayAnimation("walk", 0);
    EXPECT_EQ(widget->currentClip(), "idle");
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST(GpuAnimationDateTest, AMalformedAssetIsRefusedWithItsReason) {
    // Each row pairs a text with a fragment of the expected message. The "beyond" case ends at
    // 2147483000 + 1000 = 2147484000, past the largest int32 value of 2147483647.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "JSON object"},
        {"[1, 2]", "JSON object"},
        {R"({"mBoneNum": 7})", "mBoneNum 7"},
        {R"({"PixelCountPerFrame": -1})", "negative"},
        {R"({"mAnimatClips": [{"Name": "", "FrameCount": 3}]})", "no name"},
        {R"({"mAnimatClips": [{"Name": "a", "StartFrame": -2, "FrameCount": 3}]})", "negative frame"},
        {R"({"mAnimatClips": [{"Name": "a", "StartFrame": 2, "FrameCount": 0}]})", "no frames"},
        {R"({"mAnimatClips": [{"Name": "a", "StartFrame": 2147483000, "FrameCount": 1000}]})", "beyond"},
        {R"({"mAnimatClips": [{"Name": "a", "FrameCount": 1, "NeedShow": [""]}]})", "without a name"},
        {R"({"mChildsMap": [{"Name": ""}]})", "child map entry 0"},
        {R"({"mMatColorTpyes": [{"Name": ""}]})", "colour set 0"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_EQ(GpuAnimationDate::Read(text, error), nullptr) << text;
        // A null result alone is not enough: without this check a row could be refused for some
        // other reason unnoticed.
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
    std::string error;
    // Fields left out are accepted: this text has no StartFrame, child map or colour sets.
    auto ok = GpuAnimationDate::Read(R"({"mBoneNum": 3, "mAnimatClips": [{"Name": "a", "FrameCount": 1}]})", error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->mBoneNum, 3);
}

TEST_F(GpuAnimatorWidgetTest, APlayerWithoutAnAssetReportsNothing) {
    player->SetAsset(nullptr);
    EXPECT_FALSE(player->IsHasGpuAnimationDate());
    EXPECT_EQ(player->PixelCountPerFrame(), 0);
    EXPECT_FALSE(player->UseCrossAnimation());
    EXPECT_TRUE(player->mAnimatClips().empty());
    // With no asset attached the flag cannot be switched on, and the call must still be harmless.
    player->SetUseCrossAnimation(true);
    EXPECT_FALSE(player->UseCrossAnimation());
    EXPECT_EQ(GpuAnimPlayer::GetGpuAnimPlayer(nullptr), nullptr);
    EXPECT_EQ(GpuAnimPlayer::GetGpuAnimPlayer(model), player);
}

}  // namespace
}  // namespace noxtest
