// Position sync of locally controlled roles, checked through the Lua commands it sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/EntityFixture.h"
#include "core/timers/TimerMgr.h"
#include "entities/move/SyncHelper.h"

using engine::Vector3;

namespace {

// Records the sync commands with their values as text.
class SyncSink : public noxtest::EntityCommandSink {
public:
    struct Sent {
        LuaCallCmd id;
        int64_t roleId;
        std::vector<float> values;
    };
    void callSixFloat(LuaCallCmd id, int64_t roleId, float x1, float y1, float z1, float x2, float y2, float z2) override {
        sent.push_back({id, roleId, {x1, y1, z1, x2, y2, z2}});
    }
    void callThreeFloat(LuaCallCmd id, int64_t roleId, float x, float y, float z) override {
        sent.push_back({id, roleId, {x, y, z}});
    }
    int Count(LuaCallCmd id) const {
        int n = 0;
        for (const Sent& s : sent) n += s.id == id;
        return n;
    }
    std::vector<Sent> sent;
};

class SyncHelperTest : public noxtest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        VelaTimer::TimerMgr::Initilize();
        syncSink = std::make_shared<SyncSink>();
        VelaLuaCallMgr::Release();  // the fixture's sink gives way to this one
        VelaLuaCallMgr::Register(syncSink);
        role = Spawn(kId);
        ASSERT_NE(role, nullptr);
        role->SetPosition(start);
        syncSink->sent.clear();
    }
    void TearDown() override {
        SyncHelper::RemoveCache(kId);
        VelaTimer::TimerMgr::Release();
        EntityTest::TearDown();
    }
    // One timer period (300 ms) of frames at 1/30 s.
    void Tick(int n = 1) { Frames(9 * n); }

    static constexpr int64_t kId = 77;
    const Vector3 start{1, 0, 1}, target{5, 0, 1};
    EntityRole* role = nullptr;
    std::shared_ptr<SyncSink> syncSink;
};

}  // namespace

TEST_F(SyncHelperTest, FirstTargetGoesAtOnceAndASecondAtTheNextTick) {
    SyncHelper::SyncPosition(kId, start, target);
    ASSERT_EQ(syncSink->sent.size(), 1u);
    EXPECT_EQ(syncSink->sent[0].id, LuaCallCmd::ReqMoveMsg);
    EXPECT_EQ(syncSink->sent[0].values, (std::vector<float>{1, 0, 1, 5, 0, 1}));
    SyncHelper::SyncPosition(kId, start, {6, 0, 2});
    EXPECT_EQ(syncSink->sent.size(), 1u);  // the running timer picks it up
    Tick();
    ASSERT_EQ(syncSink->Count(LuaCallCmd::ReqMoveMsg), 2);
    EXPECT_EQ(syncSink->sent[1].values, (std::vector<float>{1, 0, 1, 6, 0, 2}));
    // The first tick compares the position with the target: a role not yet there reports.
    EXPECT_EQ(syncSink->Count(LuaCallCmd::ReqSnycMsg), 1);
}

TEST_F(SyncHelperTest, StandingStillIsReportedOnEveryEighthTick) {
    SyncHelper::SyncPosition(kId, start, target);
    Tick();  // first tick: position differs from the target, reported
    ASSERT_EQ(syncSink->Count(LuaCallCmd::ReqSnycMsg), 1);
    Tick(7);
    EXPECT_EQ(syncSink->Count(LuaCallCmd::ReqSnycMsg), 1);
    Tick();
    EXPECT_EQ(syncSink->Count(LuaCallCmd::ReqSnycMsg), 2);
    Tick(8);
    EXPECT_EQ(syncSink->Count(LuaCallCmd::ReqSnycMsg), 3);
}

TEST_F(SyncHelperTest, KeepAliveCountRestartsWhenThePositionChanges) {
    SyncHelper::SyncPosition(kId, start, target);
    Tick();
    Tick(5);  // five still ticks counted
    role->SetPosition({2, 0, 1});
    Tick();  // moved: reported, and the count starts again
    EXPECT_EQ(syncSink->Count(LuaCallCmd::ReqSnycMsg), 2);
    Tick(7);
    EXPECT_EQ(syncSink->Count(LuaCallCmd::ReqSnycMsg), 2);
    Tick();
    EXPECT_EQ(syncSink->Count(LuaCallCmd::ReqSnycMsg), 3);
}

TEST_F(SyncHelperTest, StopForms) {
    SyncHelper::SyncPosition(kId, start, target);
    SyncHelper::SyncPosition(kId, start, {9, 0, 9});
    // needClear false: the unsent target is never sent, the position reports go on.
    SyncHelper::SyncStop(kId, start, false);
    ASSERT_EQ(syncSink->sent.back().id, LuaCallCmd::ReqStopMsg);
    Tick();
    EXPECT_EQ(syncSink->Count(LuaCallCmd::ReqMoveMsg), 1);
    EXPECT_EQ(syncSink->Count(LuaCallCmd::ReqSnycMsg), 1);
    EXPECT_TRUE(SyncHelper::Find(kId)->coolDowning);

    // The plain form stops the timer and keeps the entry.
    SyncHelper::SyncStop(kId, {3, 0, 3});
    EXPECT_EQ(syncSink->sent.back().values, (std::vector<float>{3, 0, 3}));
    const size_t sent = syncSink->sent.size();
    Tick(10);
    EXPECT_EQ(syncSink->sent.size(), sent);
    ASSERT_NE(SyncHelper::Find(kId), nullptr);
    EXPECT_FALSE(SyncHelper::Find(kId)->coolDowning);
    EXPECT_EQ(SyncHelper::Find(kId)->_timerId, 0);

    SyncHelper::SyncPosition(kId, start, target);  // starts again with a move
    EXPECT_EQ(syncSink->sent.back().id, LuaCallCmd::ReqMoveMsg);
    SyncHelper::StopCache(kId);
    EXPECT_NE(SyncHelper::Find(kId), nullptr);
    SyncHelper::RemoveCache(kId);
    EXPECT_EQ(SyncHelper::Find(kId), nullptr);
}

TEST_F(SyncHelperTest, GoneRoleStopsAndDropsItsPoint) {
    SyncHelper::SyncPosition(kId, start, target);
    EntityMgr::Roles().RemoveData(kId);
    const size_t sent = syncSink->sent.size();
    Tick();
    EXPECT_EQ(syncSink->sent.size(), sent);
    EXPECT_EQ(SyncHelper::Find(kId), nullptr);
}

TEST_F(SyncHelperTest, DirectSends) {
    SyncHelper::SendSyncPosition(kId, MathHelper::Invalid3);
    EXPECT_TRUE(syncSink->sent.empty());
    SyncHelper::SendSyncPosition(kId, {1, 2, 3});
    SyncHelper::SendMove(kId, {1, 2, 3}, {4, 5, 6});
    ASSERT_EQ(syncSink->sent.size(), 2u);
    EXPECT_EQ(syncSink->sent[0].id, LuaCallCmd::ReqSnycMsg);
    EXPECT_EQ(syncSink->sent[1].values, (std::vector<float>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(SyncHelper::Find(kId), nullptr);  // SendMove makes no point
}
