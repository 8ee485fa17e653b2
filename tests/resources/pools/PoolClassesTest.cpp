// What each pool class does to its objects on the way out and back: models (animator, scale,
// active flag, renderers, particles), effects (trails, activation), UI pieces (rect layout,
// the bundle's own template), atlases (sprites by name, the texture bundle's lock) and audio.
#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/pools/EffectPool.h"
#include "resources/pools/UIPool.h"
#include "resources/tables/ModelConfig.h"
#include "support/VectorExpect.h"

namespace noxtest {
namespace {

using engine::Animator;
using engine::GameObject;
using VelaBundle::PoolCacheMgr;
using VelaBundle::PoolMgr;
using VelaBundle::PoolObj;
using VelaBundle::PoolType;
using VelaBundle::PoolUseType;

std::string ConfigRow(const std::string& id, int psNum) {
    return R"({"Id":")" + id + R"(","ResPath":"unused","PsNum":)" + std::to_string(psNum) + "}";
}

class PoolClassesTest : public PoolTest {
protected:
    GameObject* Child(GameObject* obj, const std::string& path) { return obj->transform()->Find(path)->gameObject(); }
};

TEST_F(PoolClassesTest, AModelComesBackAsItWasMade) {
    Table<ModelConfig>({{"knight", ConfigRow("knight", 1)}});
    Bundle("m/knight", {{"components", {{{"type", "Animator"}, {"state", "Idle"}}}},
                        {"children",
                         {{{"name", "body"}, {"components", {{{"type", "MeshRenderer"}}}}},
                          {{"name", "fx"}, {"components", {{{"type", "ParticleSystem"}}}}}}}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(LoadTables());
    GameObject* knight = Spawn("m/knight");
    ASSERT_NE(knight, nullptr);
    VelaBundle::BasePool* pool = PoolCacheMgr::GetPool("m/knight");
    EXPECT_EQ(pool->PsNum(), 1);
    GameObject* context = pool->Context();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->name(), "knight");
    EXPECT_EQ(context->transform()->parent(), pool->Root()->transform());
    EXPECT_FALSE(context->GetComponent<Animator>()->enabled());
    EXPECT_TRUE(context->GetComponent<PoolObj>()->AnimContorl);

    // Out: at the scene root, z 0, animator on, particles on.
    EXPECT_EQ(knight->name(), "knight");
    EXPECT_EQ(knight->transform()->parent(), nullptr);
    EXPECT_FLOAT_EQ(knight->transform()->position().z, 0);
    auto* animator = knight->GetComponent<Animator>();
    auto* poolObj = knight->GetComponent<PoolObj>();
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(poolObj->firstNameHash, Animator::StateHash("Idle"));
    EXPECT_EQ(poolObj->ParticleSystems.size(), 1u);
    EXPECT_TRUE(Child(knight, "fx")->activeSelf());
    EXPECT_TRUE(knight->SendMessage("enterAttackEvent"));  // animation events find a receiver

    // Used: another state, a parameter, a bigger scale, a renderer switched off.
    animator->Play("Attack");
    animator->SetFloat("speed", 3);
    Frames(1);
    knight->transform()->SetLocalScale({2, 2, 2});
    Child(knight, "body")->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    engine::Ref<GameObject> attached(GameObject::Create("weapon"));
    poolObj->AddRef(attached.get());

    PoolMgr::Destroy(knight);
    EXPECT_FALSE(attached.IsLive());  // what was attached goes with the give-back
    EXPECT_EQ(poolObj->RefCount(), 0u);
    EXPECT_EQ(knight->transform()->parent(), pool->Root()->transform());
    EXPECT_TRUE(knight->activeSelf());  // models stay active far away
    ExpectNear(knight->transform()->localScale(), {1, 1, 1});
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("Idle"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0);
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(Child(knight, "body")->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(Child(knight, "fx")->activeSelf());

    EXPECT_EQ(PoolCacheMgr::GetObject("m/knight"), knight);
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(Child(knight, "fx")->activeSelf());
}

// Idle effects with particle systems are deactivated (those without stay active); trails are
// cleared on the way back.
TEST_F(PoolClassesTest, EffectsAreClearedAndDeactivatedWhenTheyHaveParticles) {
    Table<ModelConfig>({{"spark", ConfigRow("spark", 2)}});
    Bundle("e/spark", {{"components", {{{"type", "TrailRenderer"}}}},
                       {"children", {{{"name", "ps"}, {"components", {{{"type", "ParticleSystem"}}}}}}}});
    Bundle("e/glow");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(LoadTables());
    ASSERT_TRUE(MakePool("e/spark", PoolType::UseTime, PoolUseType::Effect, 1, 2));
    ASSERT_TRUE(MakePool("e/glow", PoolType::UseTime, PoolUseType::Effect, 1, 1));
    auto* spark = static_cast<VelaBundle::EffectPool*>(PoolCacheMgr::GetPool("e/spark"));
    EXPECT_TRUE(spark->HasTrail());
    EXPECT_EQ(spark->IdleCount(), 2u);

    GameObject* fx = PoolCacheMgr::GetObject("e/spark");
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->activeSelf());
    fx->transform()->SetPosition({1, 0, 0});
    Frames(1);
    fx->transform()->SetPosition({2, 0, 0});
    Frames(1);
    auto* trail = fx->GetComponent<engine::TrailRenderer>();
    EXPECT_GE(trail->positionCount(), 2);
    PoolMgr::Destroy(fx);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_FALSE(fx->activeSelf());

    GameObject* glow = PoolCacheMgr::GetObject("e/glow");
    ASSERT_NE(glow, nullptr);
    PoolMgr::Destroy(glow);
    EXPECT_TRUE(glow->activeSelf());
}

// The UI pool's template is the bundle's own object: copies are made from it, it is never
// destroyed by the pool, and a copy gets its layout back each time it goes out.
TEST_F(PoolClassesTest, AUIPieceGetsItsLayoutBackAndTheBundlesTemplateIsNotDestroyed) {
    Table<ModelConfig>({{"panel", ConfigRow("panel", 999)}});
    Bundle("ui/panel", {{"position", {10, 20, 0}},
                        {"components",
                         {{{"type", "RectTransform"}, {"sizeDelta", {200, 100}}, {"pivot", {0, 1}}}, {{"type", "Canvas"}}}},
                        {"children", {{{"name", "hidden"}, {"active", false}, {"components", {{{"type", "RectTransform"}}}}}}}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(LoadTables());
    GameObject* panel = Spawn("ui/panel", PoolType::UseTime, PoolUseType::UI, 2);
    ASSERT_NE(panel, nullptr);
    auto* pool = static_cast<VelaBundle::UIPool*>(PoolCacheMgr::GetPool("ui/panel"));
    EXPECT_EQ(pool->PreLiveTime(), 120000);
    ExpectNear(pool->Root()->transform()->localScale(), {0, 0, 0});
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(VelaBundle::AssetCache::GetAsset("ui/panel")->Content());
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(pool->Context(), prefab->root());
    GameObject* warm = pool->WarmCopy();
    ASSERT_NE(warm, nullptr);
    EXPECT_FALSE(warm->GetComponent<engine::Canvas>()->enabled());  // particle count above 998
    EXPECT_TRUE(Child(warm, "hidden")->activeSelf());

    auto* rect = panel->GetComponent<engine::RectTransform>();
    ExpectNear(rect->anchoredPosition3D(), {10, 20, 0});
    rect->SetAnchoredPosition3D({-5, -5, 3});
    rect->SetSizeDelta({1, 1});
    panel->transform()->SetLocalScale({3, 3, 3});
    PoolMgr::Destroy(panel);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->transform()->parent(), pool->Root()->transform());

    ASSERT_EQ(PoolCacheMgr::GetObject("ui/panel"), panel);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->transform()->parent(), nullptr);
    ExpectNear(rect->anchoredPosition3D(), {10, 20, 0});
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(200, 100));
    EXPECT_EQ(rect->pivot(), engine::Vector2(0, 1));
    ExpectNear(panel->transform()->localScale(), {1, 1, 1});

    engine::Ref<GameObject> warmRef(warm);
    PoolMgr::DestroyPool("ui/panel");
    Frames(1);
    EXPECT_FALSE(warmRef);
    EXPECT_FALSE(prefab->root()->IsDestroyed());
    EXPECT_FALSE(HasLog(engine::LogType::Error, "Destroying assets is not permitted"));
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

// An atlas pool hands out sprites by name and locks the atlas texture bundle it maps to; an
// atlas bundle without a map is logged. An audio request gets the bundle's main object, and a
// request of type None still makes a (UseTime) pool.
TEST_F(PoolClassesTest, AtlasAndAudioPoolsHandOutNamedAssets) {
    Bundle("altas/icons");
    Bundle("ui/icons_map", {{"components", {{{"type", "AltasMap"}, {"AltasName", "icons"}, {"Sprites", {{{"name", "gem"}}}}}}}});
    Bundle("ui/nomap");
    AssetBundle("audio/hit", "hit.audio", R"({"length":0.25,"channels":1,"frequency":22050})");
    Manifest({{"ui/icons_map", {"altas/icons"}}, {"altas/icons", {}}, {"ui/nomap", {}}, {"audio/hit", {}}});
    ASSERT_TRUE(Start());

    PoolMgr::CreatePool("ui/icons_map", "gem", AssetRecorder("pool only"), false, PoolType::UseTime, PoolUseType::Atlas);
    ASSERT_TRUE(RunUntilAnswers(1));
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].asset, nullptr);
    // Made after the load unlocked its bundles: the pool's lock holds the texture bundle.
    EXPECT_TRUE(VelaBundle::AssetCache::GetAsset("altas/icons")->IsLock());

    PoolMgr::Create("UI/Icons_Map", "gem", AssetRecorder("gem"), false, PoolType::UseTime, PoolUseType::Atlas);
    PoolMgr::Create("ui/icons_map", "missing", AssetRecorder("missing"), false, PoolType::UseTime, PoolUseType::Atlas);
    ASSERT_EQ(answers.size(), 3u);  // answered at once from the pool
    auto sprite = std::dynamic_pointer_cast<engine::Sprite>(answers[1].asset);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "gem");
    EXPECT_TRUE(answers[2].ok);
    EXPECT_EQ(answers[2].asset, nullptr);
    EXPECT_EQ(PoolCacheMgr::GetObject("ui/icons_map"), nullptr);  // no copies of an atlas

    answers.clear();
    PoolMgr::Create("ui/nomap", "gem", AssetRecorder("no map"), false, PoolType::UseTime, PoolUseType::Atlas);
    PoolMgr::Create("audio/hit", "hit", AssetRecorder("clip"), false, PoolType::None, PoolUseType::Audio);
    ASSERT_TRUE(RunUntilAnswers(2));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "RES - ui/nomap 图集映射找不到!!!!!!!!!!!!!"));
    EXPECT_EQ(answers[0].asset, nullptr);
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(answers[1].asset);
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    EXPECT_EQ(PoolCacheMgr::GetPool("audio/hit")->PType(), PoolType::UseTime);
    answers.clear();
    PoolMgr::Create("AUDIO/HIT", "hit", AssetRecorder("from the pool"), false, PoolType::UseTime, PoolUseType::Audio);
    ASSERT_EQ(answers.size(), 1u);  // at once
    EXPECT_EQ(answers[0].asset, clip);
}

}  // namespace
}  // namespace noxtest
