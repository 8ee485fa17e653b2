// The hit and buff states on spawned roles and the simulated clock: flinches, knock-backs,
// launches and merges, the end of a reaction by its movement and clip or by the time-out, the
// monster resuming its move, a knock-back during a path walk, and the buff's rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/timers/TimerMgr.h"
#include "entities/GroundedEntityFixture.h"
#include "support/GroundScene.h"
#include "entities/Role.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/BuffStateData.h"
#include "entities/data/RoleConstants.h"
#include "entities/move/IMove.h"
#include "entities/move/SyncHelper.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/BuffState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/ReHitState.h"
#include "entities/states/StateFlagsString.h"
#include "presentation/camera/IPlayerCamera.h"

using engine::Vector3;

namespace {

// A state with nothing but a name. It serves as a target whose arrival, or refusal, is all a test
// looks at.
class Named : public RoleStateBase {
public:
    explicit Named(StateFlags flag) : RoleStateBase(flag) {}
};

// Supplies hit records and placed roles. Tests drive a reaction by raising the clip events by hand
// and by stepping the simulated clock.
class HitStatesTest : public noxtest::GroundedEntityTest {
protected:
    // By default the hit is neither forced nor moves its target: step 0 means a reaction in place,
    // and forceHit 0 lets a player merely flinch.
    std::shared_ptr<BeAttackData> Hit(int64_t attacker, HitStyle style, float step = 0, int32_t forceHit = 0,
                                      HitDir dir = HitDir::Back) {
        // The record is a pooled one. Tests keep their own pointer to it and later ask whether the
        // state has given it back.
        auto hit = DataCachePoolMgr::GetCacheBeAttackData();
        hit->Launther = attacker;
        // Counted up before use, so the first hit of a test gets 1 and no two hits of a test share
        // an id.
        hit->skillGUID = ++guid_;
        hit->hitstyle = static_cast<int32_t>(style);
        hit->hitbackstep = step;
        hit->hitbackspeed = 10;
        hit->hitheight = 1;
        hit->hitdir = static_cast<int32_t>(dir);
        hit->forceHit = forceHit;
        return hit;
    }
    // A spawned role of the type with the given hit state, standing at x.
    template <class S>
    Role* Target(int64_t id, RoleType type, float x = 0) {
        Role* role = Spawn(id);
        // A failed spawn is passed on as null, so each caller has to assert the result before
        // using it.
        if (!role) return nullptr;
        EntityMgr::Roles().GetData(id)->SetType(static_cast<int32_t>(type));
        EntityMgr::Roles().GetData(id)->MoveSpeed = 5;
        // The state is created per role and handed to its machine, so no two targets share
        // reaction data.
        role->FSM()->AddState(std::make_shared<S>());
        role->Kick({x, 0, 0});
        return role;
    }
    // The cast is not checked, so this may be called only while the current state is a
    // BeAttackState. Tests assert the state's name first where the entry itself is in question.
    BeAttackState& HitState(Role* role) { return *dynamic_cast<BeAttackState*>(role->FSM()->CurrentState()); }
    static engine::AnimationEvent Event() { return engine::AnimationEvent{}; }
    // Runs whole frames until the simulated clock has advanced by at least s, so the wait may
    // overshoot by part of a frame. Time limits in the tests leave room for that.
    void Seconds(float s) {
        const float start = engine::Time::realtimeSinceStartup();
        while (engine::Time::realtimeSinceStartup() - start < s) Frames(1);
    }
    int64_t guid_ = 0;
};

}  // namespace

TEST_F(HitStatesTest, FlinchInPlaceEndsAtTheResetEvent) {
    Role* attacker = Spawn(1);
    Role* monster = Target<MonsterBeAttackState>(2, RoleType::Monster, 3);
    ASSERT_TRUE(attacker && monster);
    const Vector3 before = monster->Position();
    // With step 0 there is no movement to wait for, so the end of the clip alone is enough to end
    // the reaction.
    auto hit = Hit(1, HitStyle::Normal);
    monster->BeAttack(hit);
    ASSERT_EQ(monster->FSM()->CurrentStateFlag, "BeAttack");
    EXPECT_EQ(HitState(monster).HitPara(), AnimatorParameter::hit);
    // Nothing pushes the monster, so its own movement is not locked during the flinch.
    EXPECT_FALSE(monster->FSM()->CurrentState()->LockMove());
    Frames(5);
    EXPECT_NEAR(monster->Position().x, before.x, 1e-4);
    monster->FSM()->resetEvent(Event());
    EXPECT_EQ(monster->FSM()->CurrentStateFlag, "Idle");
    // Leaving the state gives the record back to the pool, even though the test still holds a
    // pointer to it.
    EXPECT_TRUE(hit->IsInCachePool());
}

TEST_F(HitStatesTest, KnockBackEndsWhenMoveAndClipAreBothOver) {
    Role* attacker = Spawn(1);
    Role* monster = Target<MonsterBeAttackState>(2, RoleType::Monster, 3);
    ASSERT_TRUE(attacker && monster);
    // Fixes the direction of the push: attacker at x = 0, monster at x = 3, so a hit relative to
    // the attacker drives it towards +x, and a step of 2 ends at 3 + 2 = 5.
    attacker->Kick({0, 0, 0});
    monster->BeAttack(Hit(1, HitStyle::Normal, 2, 0, HitDir::Relative));
    EXPECT_TRUE(monster->FSM()->CurrentState()->LockMove());
    EXPECT_TRUE(monster->FSM()->CurrentState()->LockAttack());
    monster->FSM()->resetEvent(Event());  // the clip ends first: the move goes on
    EXPECT_EQ(monster->FSM()->CurrentStateFlag, "BeAttack");
    // The lock is dropped with the clip while the reaction itself still runs until the push is
    // over.
    EXPECT_FALSE(monster->FSM()->CurrentState()->LockMove());
    // Bounded, so that a push that never ends makes the check below fail and does not hang the
    // test.
    for (int i = 0; i < 60 && monster->FSM()->CurrentStateFlag == "BeAttack"; ++i) Frames(1);
    EXPECT_EQ(monster->FSM()->CurrentStateFlag, "Idle");
    EXPECT_NEAR(monster->Position().x, 5, 0.1);  // pushed away from the attacker
}

TEST_F(HitStatesTest, PlayerFlinchesUnlessTheHitIsForced) {
    Role* attacker = Spawn(1);
    ASSERT_NE(attacker, nullptr);
    // One hit and what it should lead to; "locked" stands for both the move lock and a knock-back
    // still under way.
    struct Row {
        HitStyle style;
        int32_t forceHit;
        AnimatorParameter para;
        bool locked;
    };
    // Increased before use, so each row hits a new role and no reaction carries over into the next
    // row.
    int64_t id = 10;
    // A flinch of a normal hit leaves the reaction parameter as it was.
    for (const Row& row : {Row{HitStyle::Normal, 0, AnimatorParameter::defalut, false},
                           Row{HitStyle::Fly, 0, AnimatorParameter::defalut, false},
                           Row{HitStyle::Repel, 0, AnimatorParameter::defalut, false},
                           Row{HitStyle::Normal, 1, AnimatorParameter::hit, true},
                           Row{HitStyle::Fly, 1, AnimatorParameter::hitFloat, true},
                           Row{HitStyle::Repel, 1, AnimatorParameter::hitFloat, true}}) {
        // Gives each row its own number, the style in the tens and forceHit in the units, to tell
        // failures apart.
        SCOPED_TRACE(static_cast<int>(row.style) * 10 + row.forceHit);
        Role* player = Target<BeAttackState>(++id, RoleType::Player, 3);
        ASSERT_NE(player, nullptr);
        // A run lets only forced hits in: enter from idle.
        player->BeAttack(Hit(1, row.style, 2, row.forceHit));
        // Unforced hits enter the state as well; the rows differ only in the reaction that
        // follows.
        ASSERT_EQ(player->FSM()->CurrentStateFlag, "BeAttack");
        EXPECT_EQ(HitState(player).HitPara(), row.para);
        EXPECT_EQ(player->FSM()->CurrentState()->LockMove(), row.locked);
        // All rows carry a step of 2, yet for the unforced ones the move counts as over at once: a
        // flinching player is not pushed.
        EXPECT_EQ(HitState(player).MoveOver(), !row.locked);
    }
}

TEST_F(HitStatesTest, NormalHitDuringALaunchMovesButKeepsTheLaunch) {
    Role* attacker = Spawn(1);
    Role* monster = Target<MonsterBeAttackState>(2, RoleType::Monster, 3);
    ASSERT_TRUE(attacker && monster);
    // The launch has step 0, so the movement in this test can only stem from the second hit.
    monster->BeAttack(Hit(1, HitStyle::Fly, 0, 1));
    EXPECT_EQ(HitState(monster).HitPara(), AnimatorParameter::hitFloat);
    monster->BeAttack(Hit(1, HitStyle::Normal, 1, 1));
    // Had the second hit been treated on its own, the parameter would now be "hit"; the launch has
    // precedence until the role gets up.
    EXPECT_EQ(HitState(monster).HitPara(), AnimatorParameter::hitFloat);
    // The get-up event clears the launch parameter but does not leave the state, so HitState can
    // still be used below.
    monster->FSM()->enterUpEvent(Event());
    EXPECT_EQ(HitState(monster).HitPara(), AnimatorParameter::defalut);
}

TEST_F(HitStatesTest, ReactionThatPlaysNothingEndsAfterTheTimeOut) {
    Role* attacker = Spawn(1);
    ASSERT_NE(attacker, nullptr);
    // Two hits that give neither a movement nor a clip event to end on: a repel without distance,
    // and one whose attacker id 99 was never spawned.
    struct Row {
        const char* name;
        int64_t attacker;
        HitStyle style;
    };
    int64_t id = 20;
    for (const Row& row : {Row{"repel of step 0", 1, HitStyle::Repel}, Row{"attacker gone", 99, HitStyle::Normal}}) {
        SCOPED_TRACE(row.name);
        Role* monster = Target<MonsterBeAttackState>(++id, RoleType::Monster, 3);
        ASSERT_NE(monster, nullptr);
        // The second row gets a real step of 2, so it is the absent attacker and not a zero
        // distance that leaves it without a push.
        auto hit = Hit(row.attacker, row.style, row.style == HitStyle::Repel ? 0.0f : 2.0f);
        monster->BeAttack(hit);
        Seconds(0.5f);
        // Checked at 0.5 s and again after 1.1 s in total, which pins the time-out between the two
        // without relying on the exact frame.
        EXPECT_EQ(monster->FSM()->CurrentStateFlag, "BeAttack");
        Seconds(0.6f);
        EXPECT_EQ(monster->FSM()->CurrentStateFlag, "Idle");
        // The time-out takes the normal way out, so the record is returned just as after a clip
        // event.
        EXPECT_TRUE(hit->IsInCachePool());
    }
    // The main player's reaction ends then even when its clip never raises its reset.
    Role* player = Target<MainPlayerBeAttackState>(30, RoleType::MainPlayer, 3);
    ASSERT_NE(player, nullptr);
    // No reset event is raised for this hit, so only the time-out can bring the player back to
    // idle.
    player->BeAttack(Hit(1, HitStyle::Normal));
    Seconds(1.1f);
    EXPECT_EQ(player->FSM()->CurrentStateFlag, "Idle");
}

TEST_F(HitStatesTest, MovingMonsterStopsAndRunsOnAfterTheReaction) {
    Role* attacker = Spawn(1);
    Role* monster = Target<MonsterBeAttackState>(2, RoleType::Monster, 0);
    ASSERT_TRUE(attacker && monster);
    // The height is read after placing the role, so the run target lies on the same level and the
    // way is purely along z.
    const float y = monster->Position().y;
    monster->TransFSM(StateFlags::Run, FSMArgs::create({Vector3(0, y, 6), 5.0f, true}));
    Frames(5);
    monster->BeAttack(Hit(1, HitStyle::Normal));
    ASSERT_EQ(monster->FSM()->CurrentStateFlag, "BeAttack");
    // The interrupted run is kept by the hit state. Without it the monster would have nothing to
    // go back to after the reaction.
    EXPECT_TRUE(HitState(monster).HasCachedRun());
    const float z = monster->Position().z;
    Frames(5);
    EXPECT_NEAR(monster->Position().z, z, 1e-3);  // stopped
    monster->FSM()->resetEvent(Event());
    // The end of the reaction issues the kept run again in place of idle, with its old target.
    EXPECT_EQ(monster->FSM()->CurrentStateFlag, "Run");
    for (int i = 0; i < 120 && monster->FSM()->CurrentStateFlag == "Run"; ++i) Frames(1);
    // Arriving at z = 6 shows that the original target survived the interruption.
    EXPECT_NEAR(monster->Position().z, 6, 0.1);
}

TEST_F(HitStatesTest, KnockBackDuringAPathWalkEndsTheReactionThenWalksOn) {
    Role* attacker = Spawn(1);
    Role* walker = Target<BeAttackState>(2, RoleType::Entity, 0);
    ASSERT_TRUE(attacker && walker);
    // Puts the attacker behind the walker, so the push goes along +z, the direction of the first
    // leg.
    attacker->Kick({0, 0, -3});
    const float y = walker->Position().y;
    // The first point needs only z and the second only x, which lets the final check tell the two
    // legs apart.
    walker->PathRequestComplete({{0, y, 4}, {2, y, 4}});
    Frames(3);
    walker->BeAttack(Hit(1, HitStyle::Normal, 1, 1, HitDir::Relative));
    ASSERT_EQ(walker->FSM()->CurrentStateFlag, "BeAttack");
    // Ends the clip first, so that from here on only the end of the push can finish the reaction.
    walker->FSM()->resetEvent(Event());
    for (int i = 0; i < 30 && walker->FSM()->CurrentStateFlag == "BeAttack"; ++i) Frames(1);
    EXPECT_EQ(walker->FSM()->CurrentStateFlag, "Run");  // told first, then the next point
    for (int i = 0; i < 120 && walker->FSM()->CurrentStateFlag == "Run"; ++i) Frames(1);
    // The push acts along z, so x = 2 can only be reached by walking the second leg: the path was
    // kept through the hit.
    EXPECT_NEAR(walker->Position().x, 2, 0.1);
}

TEST_F(HitStatesTest, MergeAsksForDestroyWhichOnlyTheAvatarLetsThrough) {
    Role* attacker = Spawn(1);
    Role* monster = Target<MonsterBeAttackState>(2, RoleType::Monster, 3);
    Role* avatar = Target<AvatarBeAttackState>(3, RoleType::NetAvatar, -3);
    ASSERT_TRUE(attacker && monster && avatar);
    // Both roles get a Destroy state. Otherwise the monster's request would fail merely because
    // the name is unknown, and the test would not show a refusal.
    for (Role* role : {monster, avatar}) role->FSM()->AddState(std::make_shared<Named>(StateFlags::Destroy));
    monster->BeAttack(Hit(1, HitStyle::Merge));
    // The monster's hit state refuses the change, so it stays in its reaction and shows the merge
    // parameter.
    EXPECT_EQ(monster->FSM()->CurrentStateFlag, "BeAttack");
    EXPECT_EQ(HitState(monster).HitPara(), AnimatorParameter::merge);
    auto hit = Hit(1, HitStyle::Merge);
    avatar->BeAttack(hit);
    // No frame has run since the hit, so the change to Destroy happens within the BeAttack call.
    EXPECT_EQ(avatar->FSM()->CurrentStateFlag, "Destroy");
    EXPECT_TRUE(hit->IsInCachePool());
}

TEST_F(HitStatesTest, BuffRules) {
    Role* attacker = Spawn(1);
    Role* player = Target<MainPlayerBuffState>(2, RoleType::MainPlayer, 0);
    ASSERT_TRUE(attacker && player);
    // Makes role 2 the local player in the role manager; the tests reset nothing else for it.
    EntityMgr::Roles().PlayerID = 2;
    player->FSM()->AddState(std::make_shared<BeAttackState>());
    // Added so that the request below is answered Fail, a refusal by the buff, and not Invalid for
    // want of the state.
    player->FSM()->AddState(std::make_shared<Named>(StateFlags::SkillAttack));
    auto buff = DataCachePoolMgr::GetCacheBuffStateData();
    buff->motion = "stun";
    // With this value the run request further down turns the player but leaves it where it stands.
    buff->cloudMoveOrRotate = 2;
    buff->canBreak = AttackBreakType::NO;
    ASSERT_EQ(player->DoBuffState(buff), FSMChangeStatu::Success);
    FSMWidget* fsm = player->FSM();
    EXPECT_EQ(fsm->ChangeState("Idle"), FSMChangeStatu::Fail);
    EXPECT_EQ(fsm->ChangeState("SkillAttack"), FSMChangeStatu::Fail);
    // Even a forced hit is kept out while the buff may not be broken.
    auto hit = Hit(1, HitStyle::Normal, 0, 1);
    player->BeAttack(hit);
    EXPECT_EQ(fsm->CurrentStateFlag, "Buff");
    // A refused hit never enters its state, so the record has to be given back on the refusal;
    // otherwise each such hit would be lost to the pool.
    EXPECT_TRUE(hit->IsInCachePool());
    // A run turns the player to its target in place, and the target is reported.
    const Vector3 before = player->Position();
    // The answer is Fail because the state does not change, yet the request still has effects: the
    // turn and the report checked below.
    EXPECT_EQ(player->TransFSM(StateFlags::Run, FSMArgs::create({Vector3(0, before.y, -4), 6.0f, true})),
              FSMChangeStatu::Fail);
    // The turn takes some frames, so the facing is checked only after a few have passed.
    Frames(20);
    EXPECT_EQ(fsm->CurrentStateFlag, "Buff");
    // The target lies at z = -4 from a player near z = 0, so the forward vector should end close
    // to (0, 0, -1).
    EXPECT_LT(player->Forward().z, -0.9f);
    EXPECT_NEAR(player->Position().z, before.z, 1e-3);
    ASSERT_NE(SyncHelper::Find(2), nullptr);
    EXPECT_EQ(SyncHelper::Find(2)->theLastPoint, Vector3(0, before.y, -4));
    // The motion's end lets the buff go.
    fsm->resetEvent(Event());
    EXPECT_EQ(fsm->CurrentStateFlag, "Idle");
    EXPECT_TRUE(buff->IsInCachePool());
    // A breakable buff lets hits through.
    auto breakable = DataCachePoolMgr::GetCacheBuffStateData();
    breakable->canBreak = AttackBreakType::YES;
    player->DoBuffState(breakable);
    player->BeAttack(Hit(1, HitStyle::Normal, 0, 1));
    // The same forced hit that was refused above now replaces the buff, so canBreak alone makes
    // the difference.
    EXPECT_EQ(fsm->CurrentStateFlag, "BeAttack");
    // Being broken off returns the buff's record too, just like its regular end.
    EXPECT_TRUE(breakable->IsInCachePool());
    // No record: straight to idle.
    EXPECT_EQ(player->DoBuffState(nullptr), FSMChangeStatu::Success);
    EXPECT_EQ(fsm->CurrentStateFlag, "Idle");
}

// What the re-hit state asks of the player camera, recorded.
class FollowRecordingCamera : public IPlayerCamera {
public:
    // No transform is offered, since the re-hit is only observed through the follow types it sets.
    engine::Transform* GetTransform() override { return nullptr; }
    void ChangeFollowType(int32_t type) override { followTypes.push_back(type); }
    std::vector<int32_t> followTypes;
};

TEST_F(HitStatesTest, ReHitEndGivesTheMainPlayersCameraSmoothFollowBack) {
    auto camera = std::make_shared<FollowRecordingCamera>();
    IPlayerCamera::Register(camera);
    Role* other = Spawn(2);
    Role* player = Spawn(3);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(player, nullptr);
    // Only role 3 is the local player. Role 2 runs the same state with the same timing and serves
    // as the counter-check.
    EntityMgr::Roles().PlayerID = 3;
    for (Role* role : {other, player}) {
        role->FSM()->AddState(std::make_shared<ReHitState>());
        // The pack holds the duration first, then three texts; no callback is given here, so the
        // end has to cope without one.
        role->TransFSM(StateFlags::ReHit, FSMArgs::create({0.2f, std::string("b"), std::string("d"), std::string("e")}));
    }
    // Past the 0.2 s duration, so both roles have ended their re-hit and the single entry shows
    // that role 2 did not touch the camera.
    Seconds(0.3f);
    EXPECT_EQ(camera->followTypes, (std::vector<int32_t>{1})) << "only the main player's re-hit, Smooth (1)";
    // Takes the camera away before a second re-hit, and also leaves none registered for later
    // tests.
    IPlayerCamera::Register(nullptr);
    player->TransFSM(StateFlags::ReHit, FSMArgs::create({0.1f, std::string("b"), std::string("d"), std::string("e")}));
    Seconds(0.2f);  // without a camera the end still comes
    // Still the one entry from before: the unregistered camera was not called again.
    EXPECT_EQ(camera->followTypes.size(), 1u);
}

TEST_F(HitStatesTest, ReHitEndsAfterItsDurationAndCallsBack) {
    Role* role = Spawn(1);
    ASSERT_NE(role, nullptr);
    role->FSM()->AddState(std::make_shared<ReHitState>());
    // Starts at 0, which is not the id of the role used here, so a change to 1 shows both that the
    // callback ran and that it got the role's id.
    int64_t called = 0;
    FSMCallback done = [&called](const engine::Variant& id) { called = id.AsInt(); };
    // The callback is the last entry of the pack. It captures a local by reference, so the test
    // waits for it before returning.
    role->TransFSM(StateFlags::ReHit, FSMArgs::create({0.5f, std::string("b"), std::string("d"), std::string("e"), done}));
    // 0.3 s is short of the 0.5 s duration and the second wait makes 0.6 s, so the callback must
    // fall between the two checks.
    Seconds(0.3f);
    EXPECT_EQ(called, 0);
    Seconds(0.3f);
    EXPECT_EQ(called, 1);
}
