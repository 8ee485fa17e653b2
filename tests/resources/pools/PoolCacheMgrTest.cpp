// The pool registry: how long each pool type lives, the limit rule per use type, the idle
// list's bound, double and stray give-backs, and paths in any case.
#include <gtest/gtest.h>

#include <limits>

#include "PoolFixture.h"
#include "resources/pools/ModelPool.h"
#include "resources/tables/PoolCacheConfig.h"
#include "support/VectorExpect.h"

namespace noxtest {
namespace {

using VelaBundle::PoolCacheMgr;
using VelaBundle::PoolMgr;
using VelaBundle::PoolType;
using VelaBundle::PoolUseType;

std::string LimitRow(int id, int limit, int deletes) {
    return R"({"ID":)" + std::to_string(id) + R"(,"limitCounts":)" + std::to_string(limit) + R"(,"deleteCounts":)" +
           std::to_string(deletes) + "}";
}

class PoolCacheMgrTest : public PoolTest {};

TEST_F(PoolCacheMgrTest, TheRegistryIsAFarAwayObjectKeptAcrossLoads) {
    ASSERT_TRUE(Start());
    PoolCacheMgr* registry = Registry();
    ASSERT_NE(registry, nullptr);
    engine::GameObject* object = registry->gameObject();
    EXPECT_EQ(object->name(), "_PoolMgr");
    EXPECT_TRUE(object->dontDestroyOnLoad());
    ExpectNear(object->transform()->position(), {0, 0, 100000});
    EXPECT_EQ(PoolCacheMgr::PoolRoot(), object->transform());
    // Before the first level load no use type has a limit, and the clear interval is 5 s.
    EXPECT_FALSE(registry->IsInitLimitConf());
    EXPECT_EQ(registry->ClearInterval(), 5);
    for (int u = 0; u < PoolCacheMgr::MAX_TYPE_VALUE; ++u) EXPECT_EQ(registry->LimitCount(PoolUseType(u)), 0);

    engine::Ref<engine::GameObject> ref(object);
    PoolMgr::Release();
    EXPECT_EQ(Registry(), nullptr);
    EXPECT_FALSE(PoolCacheMgr::HasPool("anything"));
    Frames(1);
    EXPECT_FALSE(ref);
}

// A live time too long to count in milliseconds is held at the longest one.
TEST_F(PoolCacheMgrTest, ALiveTimeBeyondTheMillisecondRangeIsHeldAtTheLongest) {
    Bundle("m/forever");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(MakePool("m/forever", PoolType::UseTime, PoolUseType::Model, 100000));
    EXPECT_EQ(Pool("m/forever")->PreLiveTime(), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(Pool("m/forever")->isLive());
}

// UseTime pools go after their live time without use (the minute check, copies out or not; a
// level load only when none are out), Level pools at the next level load, Global pools never
// before quit.
TEST_F(PoolCacheMgrTest, EachPoolTypeLivesAsLongAsItsRuleSays) {
    for (const char* name : {"m/timed", "m/busy", "m/level", "m/global"}) Bundle(name);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(MakePool("m/timed", PoolType::UseTime));
    engine::Ref<engine::GameObject> out(Spawn("m/busy", PoolType::UseTime));
    ASSERT_TRUE(out);
    ASSERT_TRUE(MakePool("m/level", PoolType::Level));
    ASSERT_TRUE(MakePool("m/global", PoolType::Global));
    EXPECT_EQ(Pool("m/timed")->PreLiveTime(), 60000);
    EXPECT_EQ(Pool("m/timed")->DisplayName(), "[UseTime][Model][1]m/timed");
    EXPECT_EQ(Registry()->UseTimeCount(PoolUseType::Model), 2);

    PoolMgr::OnLoadLevel();  // too early for the timed pools
    EXPECT_FALSE(PoolCacheMgr::HasPool("m/level"));
    EXPECT_TRUE(PoolCacheMgr::HasPool("m/timed"));

    Advance(61);
    PoolMgr::OnLoadLevel();  // the timed pool is idle long enough; the busy one has a copy out
    EXPECT_FALSE(PoolCacheMgr::HasPool("m/timed"));
    EXPECT_TRUE(PoolCacheMgr::HasPool("m/busy"));
    EXPECT_EQ(Registry()->UseTimeCount(PoolUseType::Model), 1);

    Frames(1);  // the minute check: expired goes, copies out or not
    EXPECT_FALSE(PoolCacheMgr::HasPool("m/busy"));
    EXPECT_EQ(Registry()->UseTimeCount(PoolUseType::Model), 0);
    EXPECT_TRUE(out.IsLive());  // the copy out stays in the scene

    const int64_t before = Registry()->LastClearTimeStamp();
    Advance(3600);
    Frames(1);
    EXPECT_GE(Registry()->LastClearTimeStamp(), before + 3600);  // the cache's sweep sets the clear time
    PoolMgr::OnLoadLevel();
    EXPECT_TRUE(PoolCacheMgr::HasPool("m/global"));
    PoolMgr::Release();
    EXPECT_FALSE(PoolCacheMgr::HasPool("m/global"));
}

// With a Model limit of 5 and a delete count of 2, adding the fifth UseTime model pool destroys
// the two longest-idle eligible ones: not the Global pool, not the pool with a copy out, not one
// idle under 5 s, however long the others have been idle. Then the cache sweep (interval 5 s)
// sets the clear time.
TEST_F(PoolCacheMgrTest, TheLimitRuleEvictsTheLongestIdleEligiblePools) {
    Table<PoolCacheConfig>({{"1", LimitRow(1, 5, 2)}, {"999", LimitRow(999, 5, 0)}, {"3", LimitRow(3, 2, 10)}});
    for (const char* name : {"m/global", "m/busy", "m/old", "m/mid", "m/young", "m/recent", "e/one", "e/two"})
        Bundle(name);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(LoadTables());
    PoolMgr::OnLoadLevel();
    ASSERT_EQ(Registry()->LimitCount(PoolUseType::Model), 5);
    EXPECT_EQ(Registry()->DeleteCount(PoolUseType::Model), 2);
    EXPECT_EQ(Registry()->LimitCount(PoolUseType::UI), 0);  // no row: no limit
    EXPECT_EQ(Registry()->ClearInterval(), 5);
    const int64_t levelClear = Registry()->LastClearTimeStamp();

    ASSERT_TRUE(MakePool("m/global", PoolType::Global));
    ASSERT_NE(Spawn("m/busy"), nullptr);
    Advance(8);
    ASSERT_TRUE(MakePool("m/old"));
    Advance(10);
    ASSERT_TRUE(MakePool("m/mid"));
    Advance(10);
    ASSERT_TRUE(MakePool("m/young"));
    Advance(8);
    ASSERT_EQ(Registry()->UseTimeCount(PoolUseType::Model), 4);  // below the limit: nothing yet
    ASSERT_EQ(Registry()->PoolCount(), 5u);
    ASSERT_TRUE(MakePool("m/recent"));

    EXPECT_FALSE(PoolCacheMgr::HasPool("m/old"));
    EXPECT_FALSE(PoolCacheMgr::HasPool("m/mid"));
    for (const char* kept : {"m/global", "m/busy", "m/young", "m/recent"}) EXPECT_TRUE(PoolCacheMgr::HasPool(kept)) << kept;
    EXPECT_EQ(Registry()->UseTimeCount(PoolUseType::Model), 3);
    EXPECT_GE(Registry()->LastClearTimeStamp(), levelClear + 36);

    // A delete count above the number of candidates destroys the candidates there are.
    ASSERT_TRUE(MakePool("e/one", PoolType::UseTime, PoolUseType::Effect));
    Advance(6);
    ASSERT_TRUE(MakePool("e/two", PoolType::UseTime, PoolUseType::Effect));
    EXPECT_FALSE(PoolCacheMgr::HasPool("e/one"));
    EXPECT_TRUE(PoolCacheMgr::HasPool("e/two"));
    EXPECT_EQ(Registry()->UseTimeCount(PoolUseType::Effect), 1);
    EXPECT_TRUE(PoolCacheMgr::HasPool("m/young"));  // another use type's rule
}

TEST_F(PoolCacheMgrTest, LowQualityDevicesReadTheirOwnLimitRows) {
    RuntimeSetting::isSimqualityDevice = true;
    Table<PoolCacheConfig>({{"1", LimitRow(1, 5, 2)}, {"101", LimitRow(101, 3, 1)}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(LoadTables());
    PoolMgr::OnLoadLevel();
    EXPECT_EQ(Registry()->LimitCount(PoolUseType::Model), 3);
    EXPECT_EQ(Registry()->DeleteCount(PoolUseType::Model), 1);
    EXPECT_EQ(Registry()->ClearInterval(), 5);  // no row 999
}

// The idle list keeps at most 101 copies: the 102nd copy given back is destroyed.
TEST_F(PoolCacheMgrTest, TheHundredAndSecondCopyGivenBackIsDestroyed) {
    Bundle("m/crowd");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(MakePool("m/crowd"));
    std::vector<engine::Ref<engine::GameObject>> copies;
    for (int i = 0; i < 102; ++i) copies.emplace_back(PoolCacheMgr::GetObject("m/crowd"));
    EXPECT_EQ(Pool("m/crowd")->UsedCount(), 102);
    for (auto& copy : copies) PoolMgr::Destroy(copy.get());
    EXPECT_EQ(Pool("m/crowd")->IdleCount(), 101u);
    EXPECT_EQ(Pool("m/crowd")->UsedCount(), 0);
    Frames(1);
    EXPECT_FALSE(copies.back());
    EXPECT_TRUE(copies[100]);
    EXPECT_EQ(copies[100]->transform()->parent(), Pool("m/crowd")->Root()->transform());
}

// A copy given back twice warns once and is idle once; the count of copies out falls only for
// the first give-back, so it never reads fewer than the copies really out.
TEST_F(PoolCacheMgrTest, AGiveBackOfAnIdleCopyWarnsAndChangesNothing) {
    Bundle("m/twice");
    ASSERT_TRUE(Start());
    engine::GameObject* a = Spawn("m/twice");
    engine::GameObject* b = Spawn("m/twice");
    ASSERT_TRUE(a && b);
    VelaBundle::BasePool* pool = Pool("m/twice");
    EXPECT_EQ(pool->UsedCount(), 2);
    PoolMgr::Destroy(a);
    PoolMgr::Destroy(a);
    EXPECT_EQ(CountLog(engine::LogType::Warning), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "Pool ResId:m/twice obj is Recycle Error"));
    EXPECT_EQ(pool->IdleCount(), 1u);
    EXPECT_EQ(pool->UsedCount(), 1);  // b is still out
    EXPECT_EQ(PoolCacheMgr::GetObject("m/twice"), a);
    EXPECT_EQ(pool->IdleCount(), 0u);
}

// Objects no pool takes back (no PoolObj, or their pool is gone) are moved far away and
// destroyed 0.3 s later; a copy destroyed while out no longer counts as out.
TEST_F(PoolCacheMgrTest, ObjectsWithoutAPoolAreDestroyedAfterAShortDelay) {
    Bundle("m/gone");
    ASSERT_TRUE(Start());
    engine::GameObject* copy = Spawn("m/gone");
    engine::GameObject* lost = PoolCacheMgr::GetObject("m/gone");
    ASSERT_TRUE(copy && lost);
    engine::GameObject* plain = engine::GameObject::Create("plain");
    engine::Ref<engine::GameObject> copyRef(copy), plainRef(plain);

    engine::Object::Destroy(lost);
    Frames(1);
    EXPECT_EQ(Pool("m/gone")->UsedCount(), 1);

    PoolMgr::DestroyPool("M/Gone");
    EXPECT_FALSE(PoolCacheMgr::HasPool("m/gone"));
    PoolMgr::Destroy(copy);
    PoolMgr::Destroy(plain);
    PoolMgr::Destroy(nullptr);
    ExpectNear(copy->transform()->position(), {0, 0, 100000});
    Frames(5);
    EXPECT_TRUE(copyRef.IsLive());
    EXPECT_TRUE(plainRef.IsLive());
    Frames(6);
    EXPECT_FALSE(copyRef);
    EXPECT_FALSE(plainRef);
}

TEST_F(PoolCacheMgrTest, PathsMatchWhateverTheirCase) {
    Bundle("prefabs/role/hero");
    ASSERT_TRUE(Start());
    ASSERT_NE(Spawn("Prefabs/Role/HERO"), nullptr);
    EXPECT_EQ(answers[0].path, "prefabs/role/hero");
    EXPECT_TRUE(PoolCacheMgr::HasPool("PREFABS/ROLE/HERO"));
    ASSERT_NE(Spawn("prefabs/ROLE/hero"), nullptr);  // answered at once from the same pool
    EXPECT_EQ(Pool("prefabs/role/hero")->UsedCount(), 2);
    PoolMgr::DestroyPool("PreFabs/Role/Hero");
    EXPECT_FALSE(PoolCacheMgr::HasPool("prefabs/role/hero"));
}

// A second pool for a registered path, or one without a path, is refused and disposed.
TEST_F(PoolCacheMgrTest, ADuplicatePoolIsRefused) {
    Bundle("m/dup");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(MakePool("m/dup"));
    auto again = std::make_unique<VelaBundle::ModelPool>();
    again->SetPoolInfo(VelaBundle::AssetCache::GetAsset("m/dup"), PoolCacheMgr::PoolRoot(), PoolType::UseTime,
                       PoolUseType::Model, 1, 0);
    engine::Ref<engine::GameObject> againRoot(again->Root());
    EXPECT_FALSE(PoolCacheMgr::AddPool(std::move(again)));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "has the pool Name:m/dup"));
    EXPECT_FALSE(PoolCacheMgr::AddPool(std::make_unique<VelaBundle::BasePool>()));
    EXPECT_EQ(Registry()->PoolCount(), 1u);
    EXPECT_EQ(Registry()->UseTimeCount(PoolUseType::Model), 1);
    Frames(1);
    EXPECT_FALSE(againRoot);  // the refused pool was disposed
}

}  // namespace
}  // namespace noxtest
