// The effect manager: its record pool and records, the factory, spawns that replace an id,
// the size factor of a spawn, the shown-effects counter, dead entries, an effect whose host
// role is destroyed, and Release.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EffectFixture.h"
#include "presentation/effects/EffectCommon.h"
#include "presentation/effects/EffectFactory.h"
#include "resources/pools/BasePool.h"

namespace noxtest {
namespace {

TEST_F(EffectTest, RecordsComeFromAPoolOfSixtyAndGoBackReset) {
    EXPECT_EQ(Mgr()->IdleRecordCount(), 60u);
    std::shared_ptr<EffectData> d = Mgr()->GetCacheEffectData();
    EXPECT_FALSE(d->IsDispose());
    EXPECT_EQ(Mgr()->IdleRecordCount(), 59u);
    d->uniqueID = 3;
    d->bundle = "fx";
    d->color = engine::Color(1, 0, 0, 1);
    Mgr()->RecycleEffectData(d);
    EXPECT_TRUE(d->IsDispose());
    EXPECT_TRUE(d->IsInCachePool());
    EXPECT_EQ(d->uniqueID, 0);
    EXPECT_TRUE(d->bundle.empty());
    EXPECT_EQ(d->color, engine::Color());
    Mgr()->RecycleEffectData(d);  // already idle: ignored
    Mgr()->RecycleEffectData(nullptr);
    EXPECT_EQ(Mgr()->IdleRecordCount(), 60u);
    // Handed out again (once nobody else holds it), it reports not disposed.
    d.reset();
    EXPECT_FALSE(Mgr()->GetCacheEffectData()->IsDispose());
    // At most 100 idle.
    std::vector<std::shared_ptr<EffectData>> many;
    for (int i = 0; i < 120; ++i) many.push_back(std::make_shared<EffectData>());
    for (auto& r : many) Mgr()->RecycleEffectData(r);
    EXPECT_EQ(Mgr()->IdleRecordCount(), 100u);
}

TEST_F(EffectTest, TheFactoryMakesASimpleEffectOnAnObjectNamedByTheId) {
    SimpleEffect* e = EffectFactory::Create(7, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->gameObject()->name(), "7");
    EXPECT_EQ(EffectCommon::rootInstanceEffectTrans()->gameObject()->name(), "_rootEffectObject");
    EXPECT_TRUE(EffectCommon::rootInstanceEffectTrans()->gameObject()->dontDestroyOnLoad());
}

TEST_F(EffectTest, ASpawnWithTheSameIdReplacesTheLiveEffect) {
    for (bool sameRecord : {false, true}) {
        SCOPED_TRACE(sameRecord ? "same record object" : "two records");
        std::shared_ptr<EffectData> first = Data(5, 1, kSpark);
        first->duration = 3;
        SimpleEffect* a = EffectMgr::createEffect(first, {}, nullptr);
        ASSERT_TRUE(RunUntilLoaded(a));
        engine::Ref<SimpleEffect> aRef(a);
        std::shared_ptr<EffectData> second = sameRecord ? first : Data(5, 1, kSpark);
        second->duration = 3;
        SimpleEffect* b = EffectMgr::createEffect(second, {}, nullptr);
        EXPECT_EQ(Mgr()->LiveCount(), 1u);
        EXPECT_EQ(Mgr()->GetEffect(5), b);
        EXPECT_TRUE(aRef->getIsDestroy());
        // The second's record is intact; the first's went back to the pool only when it was its own.
        EXPECT_FALSE(second->IsDispose());
        EXPECT_EQ(second->bundle, kSpark);
        EXPECT_EQ(first->IsInCachePool(), !sameRecord);
        ASSERT_TRUE(RunUntilLoaded(b));
        Frames(1);
        EXPECT_EQ(aRef.get(), nullptr);
        // The first template went back: the pool lends out only the second's copy.
        EXPECT_EQ(Pool(kSparkPath)->UsedCount(), 1);
        Mgr()->Remove(5);
        Frames(1);
        EXPECT_EQ(Pool(kSparkPath)->UsedCount(), 0);
        EXPECT_TRUE(second->IsInCachePool());
    }
}

TEST_F(EffectTest, TheSizeFactorFollowsTheBindType) {
    TestActor* caster = MakeActor("caster", {}, 0);
    caster->effectScale = 2;
    caster->selectedScale = 0.8f;
    TestActor* target = MakeActor("target", {}, 0);
    target->effectScale = 0.5f;
    struct Case {
        int32_t bind;
        bool withCaster, withTarget;
        float factor;
    };
    const Case cases[] = {
        {2, true, true, 2},   {4, true, false, 2},  {6, true, true, 2},    {10, true, true, 2},
        {2, false, true, 1},  {10, false, true, 1}, {3, true, true, 0.5f}, {5, false, true, 0.5f},
        {7, true, true, 0.5f}, {11, true, true, 0.5f}, {3, true, false, 1}, {11, true, false, 1},
        {9, true, true, 0.8f}, {9, false, true, 1}, {1, true, true, 1},    {8, true, true, 1},
        {12, true, true, 1},  {13, true, true, 1},  {42, true, true, 1},
    };
    int32_t uid = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("bind " + std::to_string(c.bind) + (c.withCaster ? " caster" : "") + (c.withTarget ? " target" : ""));
        SimpleEffect* e = EffectMgr::createSkillEffect(Data(uid++, c.bind), c.withCaster ? caster : nullptr,
                                                       c.withTarget ? target : nullptr, false, {}, nullptr, nullptr);
        EXPECT_FLOAT_EQ(e->Scaler(), c.factor);
    }
    // A role without its model row has the factors 1.
    Record(44, RoleType::Entity, kNoRow);
    EntityMgr::create(EntityMgr::Roles().GetData(44), nullptr);
    Actor* bare = EntityMgr::Roles().GetRole(44);
    ASSERT_NE(bare, nullptr);
    EXPECT_FLOAT_EQ(EffectMgr::createSkillEffect(Data(uid++, 2), bare, nullptr, false, {}, nullptr, nullptr)->Scaler(), 1);
    // A factor of 0, below 0 or not finite is taken as 1.
    for (float bad : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        caster->effectScale = bad;
        EXPECT_FLOAT_EQ(EffectMgr::createSkillEffect(Data(uid++, 2), caster, nullptr, false, {}, nullptr, nullptr)->Scaler(), 1);
    }
    int factorLines = 0;
    for (const engine::LogEntry& e : log) factorLines += e.message.find("size factor") != std::string::npos;
    EXPECT_EQ(factorLines, 1);  // logged once
}

TEST_F(EffectTest, AFullScreenEffectIsSizedByTheScreenBeyondSixteenByNine) {
    const struct {
        int32_t w, h;
        float factor;
    } screens[] = {{2400, 1080, 1.25f}, {1280, 720, 1}, {1024, 768, 1}};
    int32_t uid = 1;
    for (const auto& s : screens) {
        engine::Screen::SetResolution(s.w, s.h, true);
        EXPECT_NEAR(EffectMgr::getFullScreenScale(), s.factor, 1e-5);
        std::shared_ptr<EffectData> d = Data(uid++, 2);
        d->etype = 6;
        TestActor* caster = MakeActor("caster", {}, 0);
        caster->effectScale = 3;
        EXPECT_NEAR(EffectMgr::createSkillEffect(d, caster, nullptr, false, {}, nullptr, nullptr)->Scaler(), s.factor, 1e-5);
    }
}

TEST_F(EffectTest, TheShownEffectsCounterNeverFallsBelowZeroAndCountsOnlyWhatItRaised) {
    EffectMgr::AddShowEffectNum(2);
    EffectMgr::AddShowEffectNum(-5);
    EXPECT_EQ(EffectMgr::GetShowEffectCount(), 0);
    // A showType 1 effect with a template counts while it lives.
    std::shared_ptr<EffectData> shown = Data(1, 1, kSpark);
    shown->showType = 1;
    EffectMgr::createEffect(shown, {}, nullptr);
    EXPECT_EQ(EffectMgr::GetShowEffectCount(), 1);
    // One with an empty bundle neither raises nor lowers it.
    std::shared_ptr<EffectData> empty = Data(2, 1);
    empty->showType = 1;
    EffectMgr::createEffect(empty, {}, nullptr);
    EXPECT_EQ(EffectMgr::GetShowEffectCount(), 1);
    Mgr()->Remove(2);
    EXPECT_EQ(EffectMgr::GetShowEffectCount(), 1);
    Mgr()->Remove(1);
    EXPECT_EQ(EffectMgr::GetShowEffectCount(), 0);
}

TEST_F(EffectTest, ADeadEntryIsNotLiveAndIsDroppedWithoutTouchingTheEffect) {
    SimpleEffect* e = EffectMgr::createEffect(Data(9, 1), {}, nullptr);
    ASSERT_TRUE(e->EffectObject());
    e->Dispose();  // disposed behind the manager's back: the entry is dead
    EXPECT_EQ(Mgr()->LiveCount(), 1u);
    Mgr()->ChangeEffectColor(9, engine::Color(1, 0, 0, 1));
    Mgr()->ChangeEffectRotate(9, {0, 90, 0});
    Mgr()->ChangeEffectTrans(9, {1, 1, 1}, {2, 2, 2});
    EXPECT_EQ(Mgr()->LiveCount(), 0u);
    EXPECT_EQ(Mgr()->GetEffect(9), nullptr);
    Mgr()->Remove(9);
    Mgr()->Remove(12345);  // never live
    Frames(1);
}

TEST_F(EffectTest, AnEffectWhoseHostIsDestroyedTellsTheManagerAndRecyclesItsRecord) {
    TestActor* host = MakeActor("host", {3, 0, 0}, 0);
    std::shared_ptr<EffectData> d = Data(4, 2, kSpark);
    d->duration = 5;
    std::vector<int32_t> ended;
    SimpleEffect* e = EffectMgr::createSkillEffect(d, host, nullptr, false, {}, [&](int32_t id, engine::GameObject*) {
        ended.push_back(id);
    }, nullptr);
    ASSERT_TRUE(RunUntilLoaded(e));
    ASSERT_EQ(e->transform()->parent(), host->transform());
    engine::Ref<engine::GameObject> copy(e->EffectObject());
    VelaBundle::BasePool* pool = Pool(kSparkPath);
    const size_t idleBefore = pool->IdleCount();
    engine::Object::Destroy(host->gameObject());
    Frames(1);
    EXPECT_EQ(Mgr()->LiveCount(), 0u);
    EXPECT_TRUE(d->IsInCachePool());
    EXPECT_TRUE(ended.empty());  // the scripts' end callback is for the play time, not this
    // The copy went with the host: gone from the pool's count, never handed out again.
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(pool->UsedCount(), 0);
    EXPECT_EQ(pool->IdleCount(), idleBefore);
    SimpleEffect* again = EffectMgr::createEffect(Data(5, 1, kSpark), {}, nullptr);
    ASSERT_TRUE(RunUntilLoaded(again));
    EXPECT_NE(again->EffectObject(), nullptr);
}

TEST_F(EffectTest, ReleaseDisposesEveryEffectAndEmptiesTheRecordPool) {
    std::vector<engine::Ref<SimpleEffect>> effects;
    for (int32_t uid = 1; uid <= 3; ++uid) effects.emplace_back(EffectMgr::createEffect(Data(uid, 1, kSpark), {}, nullptr));
    ASSERT_TRUE(RunUntilLoaded(effects[0].get()));
    EffectMgr::Release();
    EXPECT_FALSE(EffectMgr::HasInstance());
    for (auto& e : effects) EXPECT_TRUE(!e.get() || e->getIsDestroy());
    Frames(1);
    for (auto& e : effects) EXPECT_EQ(e.get(), nullptr);
    EXPECT_EQ(Pool(kSparkPath)->UsedCount(), 0);
    EXPECT_EQ(engine::GameObject::Find("_rootEffectObject"), nullptr);
    // A later use makes a fresh manager with a full pool.
    EXPECT_EQ(Mgr()->IdleRecordCount(), 60u);
}

}  // namespace
}  // namespace noxtest
