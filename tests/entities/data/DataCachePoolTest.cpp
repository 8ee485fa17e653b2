// The record pools: the bound on idle records, a second return and a stale holder's return,
// null, and Release.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "entities/data/CacheObjectPool.h"
#include "entities/data/DataCachePoolMgr.h"

namespace noxtest {
namespace {

struct Item : CachePooled {
    int value = 0;
};

TEST(CacheObjectPoolTest, HandsOutMoreThanItMadeAndKeepsAtMostItsBound) {
    CacheObjectPool<Item> pool(2, 3);
    EXPECT_EQ(pool.Count(), 2u);
    std::vector<std::shared_ptr<Item>> taken;
    for (int i = 0; i < 5; ++i) taken.push_back(pool.GetObject());
    EXPECT_EQ(pool.Count(), 0u);
    int kept = 0;
    for (auto& item : taken) kept += pool.Recycle(item);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(pool.Count(), 3u);
    // A dropped record lives on with its holder.
    EXPECT_FALSE(taken[4]->IsInCachePool());
    taken[4]->value = 7;
    EXPECT_EQ(taken[4]->value, 7);
}

TEST(CacheObjectPoolTest, ASecondReturnAndNullChangeNothing) {
    CacheObjectPool<Item> pool(0, 10);
    auto item = pool.GetObject();
    EXPECT_TRUE(pool.Recycle(item));
    EXPECT_FALSE(pool.Recycle(item));
    EXPECT_FALSE(pool.Recycle(nullptr));
    EXPECT_EQ(pool.Count(), 1u);
}

TEST(CacheObjectPoolTest, ARecordStillHeldElsewhereIsNeverHandedOutAgain) {
    CacheObjectPool<Item> pool(0, 10);
    auto first = pool.GetObject();
    Item* address = first.get();
    // Returned while its holder keeps it: the pool must not give it to a second user.
    pool.Recycle(first);
    auto second = pool.GetObject();
    EXPECT_NE(second.get(), address);
    EXPECT_FALSE(first->IsInCachePool());
    // Once the holder lets go, the record is reused.
    pool.Recycle(first);
    first.reset();
    auto third = pool.GetObject();
    EXPECT_EQ(third.get(), address);
}

TEST(CacheObjectPoolTest, AStaleReturnAfterReuseIsNotHandedToAThirdUser) {
    CacheObjectPool<Item> pool(0, 10);
    std::shared_ptr<Item> stale = pool.GetObject();
    Item* address = stale.get();
    pool.Recycle(stale);
    std::shared_ptr<Item> stale2 = stale;  // the stale holder
    stale.reset();
    stale2.reset();
    std::shared_ptr<Item> reused = pool.GetObject();
    ASSERT_EQ(reused.get(), address);
    std::shared_ptr<Item> staleAgain = reused;  // a stale copy returned while reused is live
    pool.Recycle(staleAgain);
    staleAgain.reset();
    EXPECT_NE(pool.GetObject().get(), address);
}

TEST(CacheObjectPoolTest, ReleaseEmptiesThePoolAndGetMakesNewRecords) {
    CacheObjectPool<Item> pool(3, 3);
    auto kept = pool.GetObject();
    pool.Recycle(kept);
    pool.Release();
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_FALSE(kept->IsInCachePool());
    EXPECT_NE(pool.GetObject(), nullptr);
    EXPECT_TRUE(pool.Recycle(kept));  // a released record may come back
}

TEST(DataCachePoolMgrTest, PoolsHaveTheirSizesAndRecycleResetsTheRecord) {
    DataCachePoolMgr::Release();
    DataCachePoolMgr::PoolSet& pools = DataCachePoolMgr::Pools();
    EXPECT_EQ(pools.roleData.MaxSize(), 200);
    EXPECT_EQ(pools.attackData.MaxSize(), 300);
    EXPECT_EQ(pools.beAttackData.MaxSize(), 300);
    EXPECT_EQ(pools.buffStateData.MaxSize(), 100);

    auto role = DataCachePoolMgr::GetCacheRoleData();
    role->ID = 12;
    role->DeadDelay = 5;
    DataCachePoolMgr::RecycleRoleData(role);
    EXPECT_EQ(role->ID, 0);
    EXPECT_EQ(role->DeadDelay, 2);
    EXPECT_TRUE(role->IsDispose());
    EXPECT_TRUE(role->IsInCachePool());
    role->ID = 44;  // written while idle (a stale holder)
    DataCachePoolMgr::RecycleRoleData(role);  // already idle: not reset again
    EXPECT_EQ(role->ID, 44);
    EXPECT_EQ(pools.roleData.Count(), 1u);
    DataCachePoolMgr::RecycleRoleData(nullptr);
    DataCachePoolMgr::RecycleAttackData(nullptr);
    DataCachePoolMgr::RecycleBeAttackData(nullptr);
    DataCachePoolMgr::RecycleBuffStateData(nullptr);

    auto attack = DataCachePoolMgr::GetCacheAttackData();
    attack->skillGUID = 3;
    DataCachePoolMgr::RecycleAttackData(attack);
    EXPECT_TRUE(attack->IsDispose());
    EXPECT_EQ(attack->skillGUID, 0);
    DataCachePoolMgr::Release();
    EXPECT_EQ(pools.roleData.Count() + pools.attackData.Count(), 0u);
}

}  // namespace
}  // namespace noxtest
