// Monsters, fleeing monsters and altars: their state sets, the interrupted run they remember
// and resume, and the knock-back report.
#include <gtest/gtest.h>

#include <typeinfo>

#include "core/scene/MathHelper.h"
#include "core/timers/TimerMgr.h"
#include "entities/GroundedEntityFixture.h"
#include "entities/data/BeAttackData.h"
#include "entities/monster/AltarEntity.h"
#include "entities/monster/EscapeMonster.h"
#include "entities/monster/Monster.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/BuffState.h"
#include "entities/states/DestroyState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/MonsterAttackState.h"
#include "entities/states/RunState.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "support/GroundScene.h"

using engine::Vector3;

namespace {

class MonsterTest : public noxtest::GroundedEntityTest {
protected:
    // The class of the state registered under the flag; "-" when none is.
    static std::string StateClass(FSMWidget* fsm, StateFlags flag) {
        BaseState* s = fsm->GetState(StateFlagsString::FlagsToString(flag));
        if (!s) return "-";
        if (dynamic_cast<MonsterBeAttackState*>(s)) return "MonsterBeAttackState";
        if (dynamic_cast<MonsterAttackState*>(s)) return "MonsterAttackState";
        if (dynamic_cast<BeAttackState*>(s)) return "BeAttackState";
        if (dynamic_cast<BuffState*>(s)) return "BuffState";
        if (dynamic_cast<DestroyState*>(s)) return "DestroyState";
        if (dynamic_cast<RunState*>(s)) return "RunState";
        if (dynamic_cast<IdleState*>(s)) return "IdleState";
        return "other";
    }
    // Idle on the ground at the origin, with a move speed.
    Monster* Place(int64_t id, RoleType type = RoleType::Monster) {
        Monster* m = SpawnTyped<Monster>(id, type);
        if (!m) return nullptr;
        EntityMgr::Roles().GetData(id)->MoveSpeed = 4;
        m->Kick({0, 0, 0});
        return m;
    }
};

}  // namespace

TEST_F(MonsterTest, EachKindHasItsStateSet) {
    struct Row {
        RoleType type;
        const char* idle;
        const char* run;
        const char* beAttack;
        const char* attack;
        const char* buff;
        const char* destroy;
    };
    const Row rows[] = {
        {RoleType::Monster, "IdleState", "RunState", "MonsterBeAttackState", "MonsterAttackState", "BuffState", "DestroyState"},
        {RoleType::CityDragon, "IdleState", "RunState", "MonsterBeAttackState", "MonsterAttackState", "BuffState", "DestroyState"},
        {RoleType::EscapeMonster, "IdleState", "RunState", "MonsterBeAttackState", "MonsterAttackState", "BuffState", "DestroyState"},
        {RoleType::Altar, "IdleState", "-", "-", "-", "-", "DestroyState"},
    };
    int64_t id = 200;
    for (const Row& r : rows) {
        Monster* m = SpawnTyped<Monster>(++id, r.type);
        ASSERT_NE(m, nullptr) << static_cast<int>(r.type);
        FSMWidget* fsm = m->FSM();
        ASSERT_NE(fsm, nullptr);
        EXPECT_EQ(StateClass(fsm, StateFlags::Idle), r.idle) << static_cast<int>(r.type);
        EXPECT_EQ(StateClass(fsm, StateFlags::Run), r.run) << static_cast<int>(r.type);
        EXPECT_EQ(StateClass(fsm, StateFlags::BeAttack), r.beAttack) << static_cast<int>(r.type);
        EXPECT_EQ(StateClass(fsm, StateFlags::SkillAttack), r.attack) << static_cast<int>(r.type);
        EXPECT_EQ(StateClass(fsm, StateFlags::Buff), r.buff) << static_cast<int>(r.type);
        EXPECT_EQ(StateClass(fsm, StateFlags::Destroy), r.destroy) << static_cast<int>(r.type);
        EXPECT_EQ(fsm->CurrentStateFlag, StateFlagsString::Idle());
        EXPECT_TRUE(m->isAbleToEnemy());
    }
    EXPECT_NE(dynamic_cast<EscapeMonster*>(EntityMgr::Roles().GetRole(203)), nullptr);
    EXPECT_NE(dynamic_cast<AltarEntity*>(EntityMgr::Roles().GetRole(204)), nullptr);
    // An altar cannot be sent running.
    Monster* altar = EntityMgr::Roles().GetRole<Monster>(204);
    EXPECT_EQ(altar->TransFSM(StateFlags::Run, FSMArgs::create({Vector3(1, 0, 1), 4.0f, true})), FSMChangeStatu::Invalid);
}

TEST_F(MonsterTest, LastMoveTargetKeepsTheFirstCorrectionUntilCleared) {
    Monster* m = Place(210);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(MathHelper::IsInvalid(m->LastMoveTarget()));
    m->LastMoveTarget({3, 0, 0});
    m->LastMoveTarget({5, 0, 0});
    EXPECT_TRUE(MathHelper::Vector3Equal(m->LastMoveTarget(), {3, 0, 0}));
    m->LastMoveTarget(MathHelper::Invalid3);
    EXPECT_TRUE(MathHelper::IsInvalid(m->LastMoveTarget()));
    m->LastMoveTarget({5, 0, 0});
    EXPECT_TRUE(MathHelper::Vector3Equal(m->LastMoveTarget(), {5, 0, 0}));
}

TEST_F(MonsterTest, ArrivalResumesTheInterruptedRunThenReachesTheState) {
    Monster* m = Place(211);
    ASSERT_NE(m, nullptr);
    m->LastMoveTarget({0, 0, 3});
    m->TransFSM(StateFlags::Run, FSMArgs::create({Vector3(1, 0, 0), 40.0f, true}));
    // The correction's run arrives: the interrupted run goes on, and is forgotten.
    ASSERT_TRUE(RunFramesUntil([&] { return MathHelper::IsInvalid(m->LastMoveTarget()); }));
    EXPECT_EQ(m->FSM()->CurrentStateFlag, StateFlagsString::Run());
    // The resumed run arrives at its target: the run state hears of it and the monster idles.
    ASSERT_TRUE(RunFramesUntil([&] { return m->FSM()->CurrentStateFlag == StateFlagsString::Idle(); }));
    EXPECT_NEAR(m->Position().z, 3, 0.1);
    // After resuming, the next correction is kept again.
    m->LastMoveTarget({7, 0, 0});
    EXPECT_TRUE(MathHelper::Vector3Equal(m->LastMoveTarget(), {7, 0, 0}));
}

TEST_F(MonsterTest, AKnockBackLandingIsReportedWithLua12) {
    Monster* m = Place(213);
    ASSERT_NE(m, nullptr);
    m->SyncPosition({1.5f, 0, -2});
    auto calls = sink->Of(LuaCallCmd::MonsterPositionSyncMsg);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].roleId, 213);
    EXPECT_EQ(calls[0].value, "1.50,0.00,-2.00");
}

TEST_F(MonsterTest, AHitOfARunningMonsterEntersTheMonsterHitState) {
    Monster* m = Place(214);
    ASSERT_NE(m, nullptr);
    m->TransFSM(StateFlags::Run, FSMArgs::create({Vector3(0, 0, 5), 4.0f, true}));
    auto hit = DataCachePoolMgr::GetCacheBeAttackData();
    hit->Launther = 0;
    hit->hitstyle = static_cast<int32_t>(HitStyle::Normal);
    m->BeAttack(hit);
    EXPECT_EQ(m->FSM()->CurrentStateFlag, StateFlagsString::BeAttack());
    EXPECT_NE(dynamic_cast<MonsterBeAttackState*>(m->FSM()->CurrentState()), nullptr);
    // The flinch ends with its clip, and the monster goes back to rest.
    m->FSM()->resetEvent(engine::AnimationEvent{});
    EXPECT_EQ(m->FSM()->CurrentStateFlag, StateFlagsString::Idle());
}

TEST_F(MonsterTest, WayPointsComeFirstAndAMonsterWithoutARecordOnlyForgetsAndArrives) {
    Monster* m = Place(215);
    ASSERT_NE(m, nullptr);
    // With a record, a queued way point is run to before the stored target is resumed.
    m->LastMoveTarget({0, 0, 4});
    m->CachePath().push_back(Vector3(2, 0, 0));
    m->OnMoveReached(true);
    EXPECT_EQ(m->FSM()->CurrentStateFlag, StateFlagsString::Run());
    EXPECT_TRUE(m->CachePath().empty());
    EXPECT_TRUE(MathHelper::Vector3Equal(m->LastMoveTarget(), {0, 0, 4}));
    m->TransFSM(StateFlags::Idle);

    // The record goes; the entity stays registered.
    m->CachePath().push_back(Vector3(2, 0, 0));
    EntityMgr::Roles().AddRoleObject(215, nullptr);
    EntityMgr::Roles().RemoveData(215);
    EntityMgr::Roles().AddRoleObject(215, m);
    ASSERT_EQ(m->Data(), nullptr);
    m->TransFSM(StateFlags::Run, FSMArgs::create({Vector3(0, 0, 1), 4.0f, true}));
    ASSERT_EQ(m->FSM()->CurrentStateFlag, StateFlagsString::Run());
    // No point is taken and nothing is resumed, but the stored target is forgotten and the run
    // state hears of the arrival, so the monster does not stay in Run.
    m->OnMoveReached(true);
    EXPECT_TRUE(MathHelper::IsInvalid(m->LastMoveTarget()));
    EXPECT_EQ(m->CachePath().size(), 1u);
    EXPECT_EQ(m->FSM()->CurrentStateFlag, StateFlagsString::Idle());
}
