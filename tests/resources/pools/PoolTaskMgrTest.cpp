// Pool load tasks: requests that arrive while a bundle loads share one bundle request and are
// answered in order, withdrawn requests and destroyed targets are not answered, the longest-
// living request decides the pool type, a failed load leaves nothing behind, and type None
// makes no pool.
#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "resources/bundles/AssetMgr.h"
#include "resources/bundles/VelaAsset.h"

namespace noxtest {
namespace {

using VelaBundle::PoolCacheMgr;
using VelaBundle::PoolMgr;
using VelaBundle::PoolTaskMgr;
using VelaBundle::PoolType;
using VelaBundle::PoolUseType;

class PoolTaskMgrTest : public PoolTest {};

// While another bundle is loading, three requests for one path wait behind it as one bundle
// request; when it arrives the three are answered in request order with three copies of one
// pool. A pool-only request among them gets no copy.
TEST_F(PoolTaskMgrTest, RequestsBeforeArrivalShareOneLoadAndAreAnsweredInOrder) {
    Bundle("m/blocker");
    Bundle("m/hero");
    ASSERT_TRUE(Start());
    PoolMgr::Create("m/blocker", Recorder("blocker"));
    PoolMgr::Create("m/hero", Recorder("first"));
    PoolMgr::CreatePool("M/Hero", Recorder("pool only"));
    PoolMgr::Create("m/HERO", Recorder("second"));
    PoolMgr::Create("m/hero", Recorder("third"));
    EXPECT_EQ(VelaBundle::AssetMgr::Instance()->WaitingCount(), 1u);
    EXPECT_EQ(PoolTaskMgr::Instance()->TaskCount(), 2u);
    EXPECT_TRUE(answers.empty());

    ASSERT_TRUE(RunUntilAnswers(5));
    EXPECT_EQ(Tags(), (std::vector<std::string>{"blocker", "first", "pool only", "second", "third"}));
    for (const Answer& a : answers) EXPECT_TRUE(a.ok) << a.tag;
    EXPECT_FALSE(answers[2].obj);
    EXPECT_TRUE(answers[1].obj && answers[3].obj && answers[4].obj);
    EXPECT_NE(answers[1].obj.get(), answers[3].obj.get());
    EXPECT_EQ(answers[4].obj->GetComponent<VelaBundle::PoolObj>()->ResId, "m/hero");
    EXPECT_EQ(PoolCacheMgr::GetPool("m/hero")->UsedCount(), 3);
    EXPECT_EQ(PoolTaskMgr::Instance()->TaskCount(), 0u);
}

TEST_F(PoolTaskMgrTest, AWithdrawnRequestAndADestroyedTargetAreNotAnswered) {
    Bundle("m/hero");
    ASSERT_TRUE(Start());
    engine::GameObject* owner = engine::GameObject::Create("owner");
    const VelaBundle::PoolObjHandler withdrawn = Recorder("withdrawn");
    PoolMgr::Create("m/hero", Recorder("first"));
    PoolMgr::Create("m/hero", withdrawn);
    PoolMgr::Create("m/hero", Recorder("owned", owner));
    PoolMgr::Create("m/hero", Recorder("last"));
    PoolMgr::UnCreate("M/HERO", withdrawn);
    PoolMgr::UnCreate("m/hero", Recorder("never added"));  // no such entry: nothing
    engine::Object::Destroy(owner);

    ASSERT_TRUE(RunUntilAnswers(2));
    Frames(2);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(PoolCacheMgr::GetPool("m/hero")->UsedCount(), 2);  // no copy for the skipped ones
}

// The task's type is the longest-living of its requests': UseTime then Global makes a Global
// pool, and the path with its dependencies becomes global, so the cache keeps its bundles.
TEST_F(PoolTaskMgrTest, AUseTimeRequestThenAGlobalOneMakesAGlobalPool) {
    Bundle("m/shared");
    Bundle("m/hero");
    Manifest({{"m/hero", {"m/shared"}}, {"m/shared", {}}});
    ASSERT_TRUE(Start());
    EXPECT_FALSE(PoolMgr::IsGlobalObj("m/hero"));
    PoolMgr::Create("m/hero", Recorder("timed"), false, PoolType::UseTime, PoolUseType::Model);
    PoolMgr::Create("m/hero", Recorder("global"), false, PoolType::Global, PoolUseType::Model);
    PoolMgr::Create("m/hero", Recorder("level"), false, PoolType::Level, PoolUseType::Model);
    EXPECT_TRUE(PoolMgr::IsGlobalObj("M/Hero"));
    EXPECT_TRUE(PoolMgr::IsGlobalObj("m/shared"));
    ASSERT_TRUE(RunUntilAnswers(3));
    VelaBundle::BasePool* pool = PoolCacheMgr::GetPool("m/hero");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->PType(), PoolType::Global);
    EXPECT_EQ(PoolCacheMgr::Instance()->UseTimeCount(PoolUseType::Model), 0);
    EXPECT_TRUE(VelaBundle::AssetCache::GetAsset("m/hero")->IsWrite());
    EXPECT_TRUE(VelaBundle::AssetCache::GetAsset("m/shared")->IsWrite());
}

// A bundle that does not load answers every waiting request with (path, false, null) and
// leaves no task, so the next request loads again, and succeeds once the bundle is there.
TEST_F(PoolTaskMgrTest, AFailedLoadIsAnsweredAndTheNextRequestLoadsAgain) {
    ASSERT_TRUE(Start());
    PoolMgr::Create("m/late", Recorder("a"));
    PoolMgr::Create("m/late", Recorder("b"));
    ASSERT_TRUE(RunUntilAnswers(2));
    for (const Answer& a : answers) {
        EXPECT_FALSE(a.ok);
        EXPECT_FALSE(a.obj);
        EXPECT_EQ(a.path, "m/late");
    }
    EXPECT_EQ(PoolTaskMgr::Instance()->TaskCount(), 0u);
    EXPECT_FALSE(PoolCacheMgr::HasPool("m/late"));

    Bundle("m/late");
    answers.clear();
    PoolMgr::Create("m/late", Recorder("retry"));
    ASSERT_TRUE(RunUntilAnswers(1));
    EXPECT_TRUE(answers[0].ok);
    EXPECT_TRUE(answers[0].obj);
    EXPECT_TRUE(PoolCacheMgr::HasPool("m/late"));
}

// Type None: no pool; every waiting request that wants an object gets its own new instance
// (pool type None, so it is destroyed when given back), a pool-only request gets none, and
// the next request loads again.
TEST_F(PoolTaskMgrTest, TypeNoneGivesEachRequestAFreshInstanceAndMakesNoPool) {
    Bundle("m/once");
    ASSERT_TRUE(Start());
    PoolMgr::Create("m/once", Recorder("a"), false, PoolType::None, PoolUseType::Effect);
    PoolMgr::CreatePool("m/once", Recorder("pool only"), false, PoolType::None, PoolUseType::Effect);
    PoolMgr::Create("m/once", Recorder("b"), false, PoolType::None, PoolUseType::Effect);
    ASSERT_TRUE(RunUntilAnswers(3));
    for (const Answer& a : answers) EXPECT_TRUE(a.ok) << a.tag;
    EXPECT_FALSE(answers[1].obj);
    ASSERT_TRUE(answers[0].obj && answers[2].obj);
    EXPECT_NE(answers[0].obj.get(), answers[2].obj.get());
    auto* poolObj = answers[0].obj->GetComponent<VelaBundle::PoolObj>();
    ASSERT_NE(poolObj, nullptr);
    EXPECT_EQ(poolObj->PType, PoolType::None);
    EXPECT_EQ(poolObj->PUType, PoolUseType::Effect);
    EXPECT_EQ(poolObj->ResId, "m/once");
    EXPECT_FALSE(PoolCacheMgr::HasPool("m/once"));

    PoolMgr::Destroy(answers[0].obj.get());
    Frames(11);
    EXPECT_FALSE(answers[0].obj);
    PoolMgr::Create("m/once", Recorder("again"), false, PoolType::None, PoolUseType::Effect);
    EXPECT_EQ(PoolTaskMgr::Instance()->TaskCount(), 1u);
}

// A handler that throws is logged; the requests after it are still answered.
TEST_F(PoolTaskMgrTest, AThrowingHandlerDoesNotStopTheOthers) {
    Bundle("m/hero");
    ASSERT_TRUE(Start());
    PoolMgr::Create("m/hero", VelaBundle::PoolObjHandler([](const std::string&, bool, engine::GameObject*) {
                        throw std::runtime_error("handler broke");
                    }));
    PoolMgr::Create("m/hero", Recorder("after"));
    ASSERT_TRUE(RunUntilAnswers(1));
    EXPECT_TRUE(answers[0].ok);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "handler broke\n  at VelaBundle.PrefabPoolTask.ProcessHandle (m/hero)"));
}

// Without the service the requests do nothing; after Release a load in flight finds nobody.
TEST_F(PoolTaskMgrTest, NothingIsAnsweredWithoutTheService) {
    Bundle("m/hero");
    PoolMgr::Create("m/hero", Recorder("before start"));
    EXPECT_FALSE(PoolMgr::IsGlobalObj("m/hero"));
    ASSERT_TRUE(Start());
    PoolMgr::Create("m/hero", Recorder("in flight"));
    PoolTaskMgr::Release();
    Frames(5);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(PoolCacheMgr::HasPool("m/hero"));
}

}  // namespace
}  // namespace noxtest
