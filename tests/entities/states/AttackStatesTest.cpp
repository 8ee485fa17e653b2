// The attack states on a spawned role: the phases moved by the clip events, the queue of casts,
// the Lua commands 4, 5 and 23 in their order, the run and hit rules of the variants, and the
// attack records going back to their pool exactly once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "entities/EntityFixture.h"
#include "support/GroundScene.h"
#include "entities/Role.h"
#include "entities/data/AttackData.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/RoleConstants.h"
#include "entities/states/AvatarAttackState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/MainPlayerSkillAttackState.h"
#include "entities/states/MonsterAttackState.h"
#include "entities/states/PlayerSkillAttackState.h"
#include "entities/states/RobotAttackState.h"
#include "entities/states/SkillAttackState.h"
#include "entities/move/SyncHelper.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/Time.h"

using engine::Vector3;

namespace {

// Drives attack states by hand: a test spawns a role through Attacker, gives it pooled records
// from Cast, and calls the FSM's clip event methods itself, so each phase change happens at a
// known line. The usual path is Strat, then Casting on enterAttackEvent, then Backing or the next
// queued cast on onEnterAttackBackEvent, and Idle on resetEvent. Results are read from State(),
// from the guids Lua() lists in order, and from whether the records are back in their pool.
class AttackStatesTest : public noxtest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        noxtest::MakeGround();
    }
    // A pooled attack record.
    std::shared_ptr<AttackData> Cast(int64_t guid, bool normal, bool force = false, int32_t how = 3) {
        // The guid is what Lua() prints after the command number, so casts within one test need
        // different guids to be told apart.
        auto record = DataCachePoolMgr::GetCacheAttackData();
        record->skillGUID = guid;
        record->isNormal = normal;
        record->isForceCast = force;
        record->animator = normal ? 1 : 1010;
        record->cloudMoveOrRotate = how;
        return record;
    }
    std::shared_ptr<BeAttackData> Hit(int64_t attacker, int32_t forceHit) {
        auto hit = DataCachePoolMgr::GetCacheBeAttackData();
        hit->Launther = attacker;
        hit->forceHit = forceHit;
        return hit;
    }
    // A spawned role whose "SkillAttack" is the given state.
    template <class S>
    Role* Attacker(int64_t id, RoleType type = RoleType::Entity) {
        // The role type is set before the state is added and before the first cast. On a failed
        // spawn nothing is pushed to states_, so callers must check the result before they use
        // State().
        Role* role = Spawn(id);
        if (!role) return nullptr;
        EntityMgr::Roles().GetData(id)->SetType(static_cast<int32_t>(type));
        auto state = std::make_shared<S>();
        states_.push_back(state);
        role->FSM()->AddState(state);
        role->Kick({0, 0, 0});
        return role;
    }
    // Gives the state added last by Attacker. The cast is unchecked, so S must derive from
    // SkillAttackState, and states_ must not be empty; a test that adds its states itself cannot
    // use this.
    SkillAttackState& State() { return *std::static_pointer_cast<SkillAttackState>(states_.back()); }
    // The Lua attack commands in their order: "4:11", "5:11", "23:12"...
    std::vector<std::string> Lua() const {
        // Other commands in the sink are skipped, so a test can compare the whole list: a missing,
        // extra or reordered attack command fails it.
        std::vector<std::string> out;
        for (const auto& c : sink->calls)
            if (c.id == LuaCallCmd::ReqOnAttack || c.id == LuaCallCmd::ReqOnAttackComplete ||
                c.id == LuaCallCmd::onBreakAttack)
                out.push_back(std::to_string(static_cast<int>(c.id)) + ":" + c.value);
        return out;
    }
    // Runs frames until at least the given simulated seconds have passed.
    void Wait(float seconds) {
        // Time advances by whole frames, so the wait can overshoot by part of a frame; limits
        // under test need more margin than that.
        const float start = engine::Time::realtimeSinceStartup();
        while (engine::Time::realtimeSinceStartup() - start < seconds) Frames(1);
    }
    static engine::AnimationEvent Event() { return engine::AnimationEvent{}; }

    std::vector<std::shared_ptr<BaseState>> states_;
};

}  // namespace

TEST_F(AttackStatesTest, TwoNormalAttacksChainWithoutACompleteBetween) {
    Role* role = Attacker<SkillAttackState>(1);
    ASSERT_NE(role, nullptr);
    FSMWidget* fsm = role->FSM();
    auto first = Cast(11, true);
    ASSERT_EQ(role->Attack(first), FSMChangeStatu::Success);
    EXPECT_EQ(State().AttackStateFlag(), AttackActionState::Strat);
    fsm->enterAttackEvent(Event());
    EXPECT_EQ(State().AttackStateFlag(), AttackActionState::Casting);
    auto second = Cast(12, true);
    // A normal cast arriving while another normal one is in Casting is queued, and the running
    // cast keeps its record.
    role->Attack(second);  // waits
    EXPECT_EQ(State().QueuedCount(), 1u);
    EXPECT_EQ(State().CurAttackData()->skillGUID, 11);
    fsm->onEnterAttackBackEvent(Event());  // the queued cast starts
    EXPECT_EQ(State().AttackStateFlag(), AttackActionState::Strat);
    EXPECT_EQ(State().CurAttackData()->skillGUID, 12);
    fsm->enterAttackEvent(Event());
    // The same event as before, but the queue is now empty, so the attack goes into its back-swing
    // instead of starting another cast.
    fsm->onEnterAttackBackEvent(Event());
    EXPECT_EQ(State().AttackStateFlag(), AttackActionState::Backing);
    fsm->resetEvent(Event());
    EXPECT_EQ(fsm->CurrentStateFlag, "Idle");
    // Cast 11 landed and was followed directly by 12, so it has no "5:11"; one complete command
    // closes the whole chain and names its last cast.
    EXPECT_EQ(Lua(), (std::vector<std::string>{"4:11", "4:12", "5:12"}));
    EXPECT_TRUE(first->IsInCachePool());
    EXPECT_TRUE(second->IsInCachePool());
}

TEST_F(AttackStatesTest, EarlyResetIsIgnoredALateOneBreaksTheAttack) {
    Role* role = Attacker<SkillAttackState>(2);
    ASSERT_NE(role, nullptr);
    FSMWidget* fsm = role->FSM();
    role->Attack(Cast(21, false));
    // The two waits lie on either side of the state's time limit: a reset about 0.3 s after the
    // start is ignored, one at about 0.6 s ends the attack. If the limit moves out of that span,
    // these waits must move too.
    Wait(0.3f);
    fsm->resetEvent(Event());  // the clip before the attack
    EXPECT_EQ(fsm->CurrentStateFlag, "SkillAttack");
    EXPECT_EQ(State().AttackStateFlag(), AttackActionState::Strat);
    Wait(0.3f);
    fsm->resetEvent(Event());
    EXPECT_EQ(fsm->CurrentStateFlag, "Idle");
    EXPECT_EQ(State().AttackStateFlag(), AttackActionState::None);
    // Never landed: nothing for command 4; the end names the cast that ended.
    EXPECT_EQ(Lua(), (std::vector<std::string>{"5:21"}));
}

TEST_F(AttackStatesTest, LeavingDuringTheWindUpBreaksOffAndDropsTheQueue) {
    Role* role = Attacker<SkillAttackState>(3);
    ASSERT_NE(role, nullptr);
    auto first = Cast(31, false);
    role->Attack(first);
    auto queued = Cast(32, true);
    role->Attack(queued);
    ASSERT_EQ(State().QueuedCount(), 1u);
    EXPECT_EQ(role->BreakAttack(), FSMChangeStatu::Success);
    // Cast 31 had not landed, so it is reported as broken off before its end. The queued 32 is
    // dropped without a command of its own, unlike in the main player's state.
    EXPECT_EQ(Lua(), (std::vector<std::string>{"23:31", "5:31"}));
    EXPECT_TRUE(queued->IsInCachePool());
    EXPECT_EQ(State().QueuedCount(), 0u);
    EXPECT_EQ(State().CurSkillGUID(), 0);
    EXPECT_TRUE(first->IsInCachePool());
    // A later stay starts from its own cast; the dropped one never replays.
    role->Attack(Cast(33, true));
    role->FSM()->enterAttackEvent(Event());
    role->FSM()->onEnterAttackBackEvent(Event());
    // Backing shows that the queue was empty: had 32 survived the break, this event would have
    // started it and left the state in Strat.
    EXPECT_EQ(State().AttackStateFlag(), AttackActionState::Backing);
    EXPECT_EQ(State().CurAttackData()->skillGUID, 33);
}

TEST_F(AttackStatesTest, SkillOrForcedCastReplacesAtOnce) {
    struct Row {
        const char* name;
        bool landFirst;  // the first cast is in Casting when the second arrives
        bool secondNormal, secondForced;
    };
    for (const Row& row : {Row{"skill in wind-up", false, false, false}, Row{"skill in casting", true, false, false},
                           Row{"forced normal in casting", true, true, true}}) {
        SCOPED_TRACE(row.name);
        // states_ grows by one with each Attacker call, so the rows get the role ids 40, 41 and 42
        // and do not share a role.
        const int64_t id = 40 + static_cast<int64_t>(states_.size());
        Role* role = Attacker<SkillAttackState>(id);
        ASSERT_NE(role, nullptr);
        auto first = Cast(41, true);
        role->Attack(first);
        auto waiting = Cast(42, true);
        if (row.landFirst) role->FSM()->enterAttackEvent(Event());
        role->Attack(waiting);
        // The normal cast must wait in both phases, wind-up and Casting; otherwise the next cast
        // would have no queue to clear.
        ASSERT_EQ(State().QueuedCount(), 1u);
        role->Attack(Cast(43, row.secondNormal, row.secondForced));
        EXPECT_EQ(State().QueuedCount(), 0u);
        EXPECT_TRUE(waiting->IsInCachePool());
        // Replacing releases the running record as well as the waiting one, at once and not when
        // the state is left.
        EXPECT_TRUE(first->IsInCachePool());
        EXPECT_EQ(State().CurAttackData()->skillGUID, 43);
        EXPECT_EQ(State().AttackStateFlag(), AttackActionState::Strat);
        role->TransFSM(StateFlags::Idle);
    }
}

TEST_F(AttackStatesTest, AttackWithoutRecordGoesIdle) {
    Role* role = Attacker<SkillAttackState>(5);
    ASSERT_NE(role, nullptr);
    role->Attack(nullptr);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Idle");
}

TEST_F(AttackStatesTest, PlayerRunDuringCastingTurnsInPlaceAndRunsAfterTheBackSwing) {
    Role* role = Attacker<PlayerSkillAttackState>(6, RoleType::Player);
    ASSERT_NE(role, nullptr);
    FSMWidget* fsm = role->FSM();
    role->Attack(Cast(61, true, false, /*turn only*/ 2));
    fsm->enterAttackEvent(Event());
    const Vector3 before = role->Position();
    const Vector3 target(4, before.y, 0);
    // Fail means only that the state does not change now: the run is remembered, its target is
    // used for turning, and it starts at the back-swing.
    EXPECT_EQ(role->TransFSM(StateFlags::Run, FSMArgs::create({target, 6.0f, true})), FSMChangeStatu::Fail);
    Frames(20);
    EXPECT_EQ(fsm->CurrentStateFlag, "SkillAttack");
    EXPECT_NEAR(role->Position().x, before.x, 1e-3);
    // For a unit forward vector, x above 0.9 means facing within about 26 degrees of +x, where the
    // target lies.
    EXPECT_GT(role->Forward().x, 0.9f);  // turned to the target
    fsm->onEnterAttackBackEvent(Event());
    // With a run waiting, the back event leaves the attack directly, without a stay in Backing,
    // and the end is still reported as "5:61".
    EXPECT_EQ(fsm->CurrentStateFlag, "Run");
    EXPECT_EQ(Lua(), (std::vector<std::string>{"4:61", "5:61"}));
}

TEST_F(AttackStatesTest, MainPlayerRunKeepsTheAttackAndReportsTheTarget) {
    Role* role = Attacker<MainPlayerSkillAttackState>(7, RoleType::MainPlayer);
    ASSERT_NE(role, nullptr);
    EntityMgr::Roles().PlayerID = 7;
    FSMWidget* fsm = role->FSM();
    role->Attack(Cast(71, true));
    const Vector3 target(3, role->Position().y, 0);
    // Phase 0 asks for the run during the wind-up, phase 1 after the cast has landed; both must be
    // refused and still reported.
    for (int phase = 0; phase < 2; ++phase) {
        if (phase == 1) fsm->enterAttackEvent(Event());
        // z follows the phase, giving (3, y, 0) and then (3, y, 1), so the second check cannot
        // pass on the point left by the first.
        const Vector3 to(3, target.y, phase);
        EXPECT_EQ(role->TransFSM(StateFlags::Run, FSMArgs::create({to, 6.0f, true})), FSMChangeStatu::Fail);
        EXPECT_EQ(fsm->CurrentStateFlag, "SkillAttack");
        const SyncPoint* sync = SyncHelper::Find(7);
        ASSERT_NE(sync, nullptr);
        EXPECT_EQ(sync->theLastPoint, to);  // the target goes to the server
    }
    // Unlike the other player's state, this one does not keep the refused run for the back-swing.
    EXPECT_FALSE(State().HasCachedRun());
    // Leaving breaks off the queued casts too, after the end of the running one.
    auto current = State().CurAttackData();
    auto q1 = Cast(72, true), q2 = Cast(73, true);
    role->Attack(q1);
    role->Attack(q2);
    role->BreakAttack();
    // Cast 71 had landed, so it gets a complete and no break. The queued casts follow with one
    // break each, in queue order.
    EXPECT_EQ(Lua(), (std::vector<std::string>{"4:71", "5:71", "23:72", "23:73"}));
    for (const auto& r : {current, q1, q2}) EXPECT_TRUE(r->IsInCachePool());
}

TEST_F(AttackStatesTest, HitRulesOfTheVariants) {
    Role* npc = Spawn(90);
    Role* player = Spawn(91);
    ASSERT_TRUE(npc && player);
    EntityMgr::Roles().GetData(91)->SetType(static_cast<int32_t>(RoleType::Player));
    // Each row names an owner variant and one hit. Attacker 90 is the npc and also the master, 91
    // is the player, and 99 is not spawned, which stands for an attacker that has left.
    struct Row {
        const char* name;
        std::shared_ptr<SkillAttackState> state;
        RoleType ownerType;
        int64_t attacker;
        int32_t forceHit;
        bool breakSkill;
        bool allowed;
    };
    std::vector<Row> rows = {
        {"plain lets hits through", std::make_shared<SkillAttackState>(), RoleType::Entity, 90, 0, false, true},
        {"player: forced npc hit", std::make_shared<PlayerSkillAttackState>(), RoleType::Player, 90, 1, false, true},
        {"player: unforced", std::make_shared<PlayerSkillAttackState>(), RoleType::Player, 90, 0, false, false},
        {"player: from a player", std::make_shared<PlayerSkillAttackState>(), RoleType::Player, 91, 1, false, false},
        {"player: attacker gone", std::make_shared<PlayerSkillAttackState>(), RoleType::Player, 99, 1, false, false},
        {"main player: forced", std::make_shared<MainPlayerSkillAttackState>(), RoleType::MainPlayer, 91, 1, false, true},
        {"main player: unforced", std::make_shared<MainPlayerSkillAttackState>(), RoleType::MainPlayer, 90, 0, false, false},
        {"monster: breakable", std::make_shared<MonsterAttackState>(), RoleType::Monster, 91, 0, false, true},
        {"monster: BreakSkillAni", std::make_shared<MonsterAttackState>(), RoleType::Monster, 91, 1, true, false},
        {"robot", std::make_shared<RobotAttackState>(), RoleType::Robot, 91, 0, false, true},
        {"robot: BreakSkillAni", std::make_shared<RobotAttackState>(), RoleType::Robot, 91, 1, true, false},
        {"avatar: from master", std::make_shared<AvatarAttackState>(), RoleType::NetAvatar, 90, 0, false, true},
        {"avatar: from another", std::make_shared<AvatarAttackState>(), RoleType::NetAvatar, 91, 1, false, false},
    };
    // Owners get ids from 101 up, clear of the two attackers and of the missing 99.
    int64_t id = 100;
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        Role* owner = Spawn(++id);
        ASSERT_NE(owner, nullptr);
        std::shared_ptr<RoleData> record = EntityMgr::Roles().GetData(id);
        record->SetType(static_cast<int32_t>(row.ownerType));
        record->SetBreakSkillAni(row.breakSkill);
        // Set for every owner, but it decides the avatar rows: an unforced hit from 90 passes,
        // while a forced one from 91 is refused.
        record->MasterId = 90;
        owner->FSM()->AddState(row.state);
        auto cast = Cast(id, true);
        // Every cast is marked breakable, so the rows differ by owner, attacker, force and
        // BreakSkillAni and not by the cast.
        cast->canBreak = AttackBreakType::YES;
        owner->Attack(cast);
        // A bare state that carries just the BeAttack flag: Allow is asked directly, so no
        // transition runs and no real hit state is needed.
        struct Named : RoleStateBase {
            Named() : RoleStateBase(StateFlags::BeAttack) {}
        } next;
        auto hit = Hit(row.attacker, row.forceHit);
        EXPECT_EQ(row.state->Allow(next, FSMArgs::create({hit})), row.allowed);
        EXPECT_EQ(hit->IsInCachePool(), !row.allowed);  // a refused hit goes back to its pool
        // An allowed hit would pass on to the next state; none is entered here, so the test has to
        // return the record itself.
        if (row.allowed) DataCachePoolMgr::RecycleBeAttackData(hit);
    }
}

TEST_F(AttackStatesTest, MonsterReplacesOutsideTheWindUpAndEndsAtTheBackSwing) {
    Role* role = Attacker<MonsterAttackState>(8, RoleType::Monster);
    ASSERT_NE(role, nullptr);
    FSMWidget* fsm = role->FSM();
    auto first = Cast(81, true);
    role->Attack(first);
    EXPECT_EQ(State().AttackStateFlag(), AttackActionState::Strat);
    auto queued = Cast(82, true);
    role->Attack(queued);  // waits: the first is winding up
    EXPECT_EQ(State().QueuedCount(), 1u);
    fsm->enterAttackEvent(Event());
    auto third = Cast(83, false);
    role->Attack(third);  // replaces the landed cast at once
    EXPECT_TRUE(first->IsInCachePool());
    EXPECT_EQ(State().CurAttackData(), third);
    fsm->onEnterAttackBackEvent(Event());  // the queue is dropped unplayed, and the attack ends
    EXPECT_EQ(fsm->CurrentStateFlag, "Idle");
    // 81 landed but was replaced, so it has no complete; 83 was ended before its own
    // enterAttackEvent, so it has no "4:83"; 82 was dropped from the queue and is not reported at
    // all.
    EXPECT_EQ(Lua(), (std::vector<std::string>{"4:81", "5:83"}));
    for (const auto& r : {first, queued, third}) EXPECT_TRUE(r->IsInCachePool());
}
