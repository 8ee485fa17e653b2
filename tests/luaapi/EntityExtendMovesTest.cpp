// EntityExtend's moves, states and combat records, driven from Lua as the scripts call them:
// records refused or without a role going back to their pools, a killing hit, the skill
// attack's phases, the server position rules of monsters and players, moves without
// animation, the single-layer move test and the camera around a flash kick.
#include <gtest/gtest.h>

#include "EntityExtendFixture.h"
#include "entities/data/AttackData.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/BuffStateData.h"
#include "entities/monster/Monster.h"
#include "entities/move/IMove.h"
#include "entities/player/MainPlayer.h"
#include "entities/states/FSMWidget.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/BoxCollider.h"
#include "presentation/animation/AnimatorWidget.h"

using engine::Vector3;

namespace {

// Drives movement and combat through Lua, then checks the state machine's flag, positions, sent
// sync messages and record pool counts. Attack phases are advanced by calling the state machine's
// animation event handlers directly, so they don't depend on clip timing. Combat records are taken
// from the pools in Lua and handed over to EntityExtend; the tests keep a Lua reference just to
// ask whether the record has been disposed. Pool counts mean something only relative to a snapshot
// taken after Prime. The frame step is a thirtieth of a second, which the waits and distances
// below rely on.
class EntityExtendMovesTest : public noxtest::EntityExtendTest {
protected:
    // A missing role or one without a state machine gives "-", so a comparison with a state name
    // fails cleanly instead of dereferencing null.
    std::string StateOf(int64_t id) {
        Role* role = EntityMgr::Roles().GetRole<Role>(id);
        return role && role->FSM() ? role->FSM()->CurrentStateFlag : "-";
    }
    // Adds one for each recorded sync request of that role. The total covers the test so far, so
    // callers compare it with an earlier reading.
    size_t SyncsOf(int64_t id) {
        size_t n = 0;
        for (const auto& c : sink->Of(LuaCallCmd::ReqSnycMsg)) n += c.roleId == id;
        return n;
    }
    static engine::AnimationEvent Event() { return engine::AnimationEvent{}; }
    // Fills each combat record pool with a few records, so that counts taken after it show
    // every record that came out going back.
    static void Prime() {
        // Five of each kind covers the tests that call this; the fight takes the most, three hit
        // records.
        for (int i = 0; i < 5; ++i) {
            DataCachePoolMgr::RecycleAttackData(std::make_shared<AttackData>());
            DataCachePoolMgr::RecycleBeAttackData(std::make_shared<BeAttackData>());
            DataCachePoolMgr::RecycleBuffStateData(std::make_shared<BuffStateData>());
        }
    }
    // The defaulted comparison goes member by member, so two snapshots match only if the three
    // pools each hold the same number.
    struct Counts {
        size_t attack, hit, buff;
        bool operator==(const Counts&) const = default;
    };
    // The values fill Counts by position, so their order must follow its fields: attack, hit,
    // buff.
    static Counts Pooled() {
        auto& p = DataCachePoolMgr::Pools();
        return {p.attackData.Count(), p.beAttackData.Count(), p.buffStateData.Count()};
    }
};

TEST_F(EntityExtendMovesTest, RecordsWithoutTheirRoleGoBackToThePools) {
    Prime();
    const Counts before = Pooled();
    // Id 404 has no role, so each record is refused. The globals keep the records reachable after
    // the chunk ends, while the locals would be lost.
    Run(R"(
        local a = DataCachePoolMgr.GetCacheAttackData() a.Launther = 404
        attacked = EntityExtend.Attack(a) attack = a
        local b = DataCachePoolMgr.GetCacheBuffStateData() b.launther = 404
        buffed = EntityExtend.DoBuffState(b) buff = b
        local h = DataCachePoolMgr.GetCacheBeAttackData() h.beAttackId = 404 h.Launther = 1
        EntityExtend.BeAttack(h) hit = h)");
    EXPECT_EQ(Eval<bool>("attacked"), false);
    EXPECT_EQ(Eval<bool>("buffed"), false);
    // The buff record is merely checked for being there; its return to the pool shows in the count
    // comparison that follows.
    EXPECT_EQ(Eval<bool>("attack:IsDispose() and buff ~= nil and hit:IsDispose()"), true);
    EXPECT_TRUE(Pooled() == before);
}

TEST_F(EntityExtendMovesTest, AKillingHitReleasesTheJoystickAndEndsInDead) {
    MainPlayer* me = Place<MainPlayer>(10, RoleType::MainPlayer, {0, 0, 0});
    ASSERT_NE(me, nullptr);
    // The control calls carry no id, so role 10 is made the main player before they run.
    EntityMgr::Roles().PlayerID = 10;
    Run("EntityExtend.ControlStart() EntityExtend.ControlActivate(0, 1)");
    EXPECT_TRUE(me->ActiveControl());
    // Attacker 7 was never placed: the hit still kills, and the id is kept as the last attacker.
    // The joystick is active going in, so the release below comes from this hit.
    Run(R"(
        local h = DataCachePoolMgr.GetCacheBeAttackData()
        h.beAttackId = 10 h.Launther = 7 h.isDeath = true
        EntityExtend.BeAttack(h) hit = h)");
    EXPECT_FALSE(me->ActiveControl());
    EXPECT_EQ(StateOf(10), "Dead");
    EXPECT_EQ(me->LastAttacker(), 7);
    EXPECT_EQ(Eval<bool>("hit:IsDispose()"), true);
}

TEST_F(EntityExtendMovesTest, TheRecordPoolsBalanceAfterAFight) {
    Role* hero = Place<Monster>(1, RoleType::Monster, {0, 0, 0});
    ASSERT_NE(Place<Monster>(2, RoleType::Monster, {0, 0, 2}), nullptr);
    ASSERT_NE(hero, nullptr);
    // Primed after both monsters are placed, so the snapshot on the next line already includes
    // anything their creation did to the pools.
    Prime();
    const size_t attacks = Pooled().attack;
    // One attack and three hits on monster 2, of which the third alone is deadly. The hits arrive
    // with no frame between them, so a later one can come while an earlier one is still being
    // handled.
    Run(R"(
        local a = DataCachePoolMgr.GetCacheAttackData() a.Launther = 1 a.skillGUID = 5 a.isNormal = true a.animator = 1
        started = EntityExtend.Attack(a)
        for i = 1, 3 do
            local h = DataCachePoolMgr.GetCacheBeAttackData()
            h.beAttackId = 2 h.Launther = 1 h.hitstyle = 1 h.isDeath = (i == 3)
            EntityExtend.BeAttack(h)
            hits = hits or {} hits[i] = h
        end)");
    EXPECT_EQ(Eval<bool>("started"), true);
    // Hit, backing and reset are raised in the order an attack passes through them, which ends the
    // attack so that its record can go back.
    hero->FSM()->enterAttackEvent(Event());
    hero->FSM()->onEnterAttackBackEvent(Event());
    hero->FSM()->resetEvent(Event());
    // Sixty frames are two seconds, time for the hit reactions to play out and the death to
    // settle.
    Frames(60);
    EXPECT_EQ(StateOf(2), "Dead");
    // The dead monster leaves the field; whatever its states still held goes back with it.
    Run("EntityExtend.DestoryEntity(2)");
    Frames(2);
    EXPECT_EQ(Eval<bool>("hits[1]:IsDispose() and hits[2]:IsDispose() and hits[3]:IsDispose()"), true);
    // The attack pool is compared by count, whereas the three hit records were asked one by one
    // above.
    EXPECT_EQ(Pooled().attack, attacks);
}

TEST_F(EntityExtendMovesTest, ASkillAttackInItsBackingPhaseIsOver) {
    Role* role = Place<Role>(1, RoleType::Player, {0, 0, 0});
    ASSERT_NE(role, nullptr);
    Run(R"(local a = DataCachePoolMgr.GetCacheAttackData() a.Launther = 1 a.skillGUID = 9 a.isNormal = true
           a.animator = 1 EntityExtend.Attack(a))");
    EXPECT_EQ(Eval<bool>("EntityExtend.IsInState(1, 7)"), true);
    role->FSM()->enterAttackEvent(Event());
    EXPECT_EQ(Eval<bool>("EntityExtend.IsInState(1, 7)"), true);
    // The flag still reads SkillAttack after this event, yet the query for state 7 turns false:
    // the backing phase no longer counts as attacking, though the state has not been left.
    role->FSM()->onEnterAttackBackEvent(Event());
    EXPECT_EQ(StateOf(1), "SkillAttack");
    EXPECT_EQ(Eval<bool>("EntityExtend.IsInState(1, 7)"), false);
    EXPECT_EQ(Eval<bool>("EntityExtend.IsInState(404, 0)"), false);
}

TEST_F(EntityExtendMovesTest, SetStateToTheCurrentStateDoesNothing) {
    Monster* m = Place<Monster>(1, RoleType::Monster, {0, 0, 0});
    ASSERT_NE(m, nullptr);
    // At 2 units a second the 20 units take ten seconds, so the monster cannot arrive during the
    // few frames of this test and drop out of Run by itself.
    EntityMgr::Roles().GetData(1)->MoveSpeed = 2;
    Run("EntityExtend.InitMove(1, 0, 0, 20)");
    Frames(2);
    ASSERT_EQ(StateOf(1), "Run");
    const Vector3 goal = m->TheMove()->Goal();
    // State 1 is the Run it is already in. An unchanged goal shows that the move was not restarted
    // or cleared; state 0 afterwards does take it to Idle.
    Run("EntityExtend.SetState(1, 1)");
    Frames(2);
    EXPECT_EQ(StateOf(1), "Run");
    EXPECT_EQ(m->TheMove()->Goal(), goal);
    Run("EntityExtend.SetState(1, 0)");
    EXPECT_EQ(StateOf(1), "Idle");
}

TEST_F(EntityExtendMovesTest, UpdatePosRunsAMonsterOnlyForANearPointAhead) {
    Monster* m = Place<Monster>(1, RoleType::Monster, {0, 0, 0});
    ASSERT_NE(m, nullptr);
    EntityMgr::Roles().GetData(1)->MoveSpeed = 1;
    m->LookAt(Vector3{0, 0, 1});
    Run("EntityExtend.UpdatePos(1, 0, 0, 3)");  // 3 straight ahead
    EXPECT_EQ(StateOf(1), "Idle");
    // A main player gets a point only 0.5 ahead and still stays idle, so the monster's rule does
    // not carry over to it.
    ASSERT_NE(Place<MainPlayer>(2, RoleType::MainPlayer, {5, 0, 0}), nullptr);
    Run("EntityExtend.UpdatePos(2, 5, 0, 0.5)");
    EXPECT_EQ(StateOf(2), "Idle");
    // 0.5 ahead, 2 away: a run at ten times the monster's speed (10 a second).
    const float side = std::sqrt(4.0f - 0.25f);
    Run("EntityExtend.UpdatePos(1, " + std::to_string(side) + ", 0, 0.5)");
    EXPECT_EQ(StateOf(1), "Run");
    Frames(6);  // 0.2 s: 2 units at 10 a second, against 0.2 at its own speed
    // The monster's own height is used for the target, so the ground height does not enter the
    // distance. At its own speed of 1 it would still be about 1.8 away.
    EXPECT_LT(Vector3::Distance(m->Position(), {side, m->Position().y, 0.5f}), 0.3f);
}

TEST_F(EntityExtendMovesTest, VerifyPosMovesOnlyFarPlayersAndMonsters) {
    ASSERT_NE(Place<EntityRole>(1, RoleType::NPC, {0, 0, 0}), nullptr);
    Monster* m = Place<Monster>(2, RoleType::Monster, {0, 0, 0});
    ASSERT_NE(m, nullptr);
    EntityMgr::Roles().GetData(2)->MoveSpeed = 4;
    // The NPC is 5 away but is not of a kind that gets moved; the monster is of the right kind but
    // only 0.5 away. Each call thus fails a different condition.
    Run("EntityExtend.VerifyPos(1, 0, 0, 5) EntityExtend.VerifyPos(2, 0, 0, 0.5)");
    Frames(3);
    EXPECT_EQ(StateOf(1), "Idle");
    EXPECT_EQ(StateOf(2), "Idle");
    // The same monster at ten times that distance does run, so it was the distance that held it
    // back before.
    Run("EntityExtend.VerifyPos(2, 0, 0, 5)");
    Frames(3);
    EXPECT_EQ(StateOf(2), "Run");
}

TEST_F(EntityExtendMovesTest, MoveWithoutAnimationSyncsTheMainPlayerFirst) {
    MainPlayer* me = Place<MainPlayer>(10, RoleType::MainPlayer, {0, 0, 0});
    ASSERT_NE(me, nullptr);
    EntityMgr::Roles().PlayerID = 10;
    // Read before the calls, so that syncs sent while placing the player are not counted.
    const size_t before = SyncsOf(10);
    Run("EntityExtend.MoveWithOutAni(10, 0, 0, 5, 0, 1)");  // speed 0
    Run("EntityExtend.MoveWithOutAni(10, 0, 0, 0.05, 3, 1)");  // too near
    EXPECT_EQ(SyncsOf(10), before);
    // Neither refused call may leave the far point behind as a goal, even though the first one
    // named it.
    EXPECT_EQ(me->TheMove()->Goal() == Vector3(0, 0, 5), false);
    Run("EntityExtend.MoveWithOutAni(10, 0, 0, 5, 3, 1)");
    EXPECT_EQ(SyncsOf(10), before + 1);
    // Ten frames are a third of a second, about one unit at speed 3, so 0.5 leaves room for a slow
    // start.
    Frames(10);
    EXPECT_GT(me->Position().z, 0.5f);
}

TEST_F(EntityExtendMovesTest, CanMoveToTestsOnlyItsLayer) {
    ASSERT_NE(Place<Monster>(1, RoleType::Monster, {0, 0, 0}), nullptr);
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->SetLayer(8);
    // The box is 0.5 deep, so its near face lies at z 2.75. A test of length 5 along +z reaches it
    // and one of length 2 stops short.
    wall->transform()->SetPosition({0, 1, 3});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.5f});
    EXPECT_EQ(Eval<bool>("EntityExtend.CanMoveTo(1, 0, 0, 1, 5, 8)"), false);
    EXPECT_EQ(Eval<bool>("EntityExtend.CanMoveTo(1, 0, 0, 1, 5, 9)"), true);
    EXPECT_EQ(Eval<bool>("EntityExtend.CanMoveTo(1, 0, 0, 1, 2, 8)"), true);  // short of it
    // Layers run from 0 to 31, so 40 matches nothing and the way counts as clear. A missing role,
    // in contrast, answers false.
    EXPECT_EQ(Eval<bool>("EntityExtend.CanMoveTo(1, 0, 0, 1, 5, 40)"), true);  // no such layer
    EXPECT_EQ(Eval<bool>("EntityExtend.CanMoveTo(404, 0, 0, 1, 5, 8)"), false);
}

TEST_F(EntityExtendMovesTest, FlashKicksPlaceTheRoleAndRestoreTheFollowType) {
    Monster* m = Place<Monster>(1, RoleType::Monster, {0, 0, 0});
    ASSERT_NE(m, nullptr);
    Run("EntityExtend.FlashKick(1, 2, 0, 2)");  // no camera: placed all the same
    EXPECT_NEAR(m->Position().x, 2, 1e-3);
    PlayerCameraWidget* camera = PlayerCameraWidget::CreateMianCamera();
    // Starting from Fixed shows that the plain flash kick leaves the camera in Smooth.
    camera->followType = FollowType::Fixed;
    Run("EntityExtend.FlashKick(1, 3, 0, 3)");
    EXPECT_NEAR(m->Position().x, 3, 1e-3);
    EXPECT_EQ(camera->followType, FollowType::Smooth);
    // The last-distance variant is run from both follow types. Keeping Fixed once and Smooth once
    // shows that it puts back the earlier value and does not set a constant one.
    camera->followType = FollowType::Fixed;
    Run("EntityExtend.FlashKickLastDistance(1, 4, 0, 4)");
    EXPECT_EQ(camera->followType, FollowType::Fixed);
    camera->followType = FollowType::Smooth;
    Run("EntityExtend.FlashKickLastDistance(1, 5, 0, 5)");
    EXPECT_EQ(camera->followType, FollowType::Smooth);
    EXPECT_NEAR(m->Position().x, 5, 1e-3);
}

TEST_F(EntityExtendMovesTest, SpeedLockFlyAndRotation) {
    Monster* m = Place<Monster>(1, RoleType::Monster, {0, 0, 0});
    ASSERT_NE(m, nullptr);
    Run("EntityExtend.ChangeSpeed(1, 6.5) EntityExtend.SetMoveLock(1, true) EntityExtend.SetEntityRotate(1, 90)");
    EXPECT_FLOAT_EQ(EntityMgr::Roles().GetData(1)->MoveSpeed, 6.5f);
    EXPECT_TRUE(m->HasMoveLockState());
    EXPECT_NEAR(m->RotationAngles().y, 90, 0.1);
    // A missing role counts as flying, the opposite of the answer for the monster on the ground.
    EXPECT_EQ(Eval<bool>("not EntityExtend.IsInFly(1) and EntityExtend.IsInFly(404)"), true);
    Run("EntityExtend.LookAtPosByMotion(1, -3, 0, 0)");
    // Facing a point on the -x side means a yaw of 270, half a turn from the 90 set above. The
    // turn is spread over frames, so it gets a second and a tolerance of one degree.
    Frames(30);
    EXPECT_NEAR(m->RotationAngles().y, 270, 1.0);
    Run("EntityExtend.ChangeAnimatorSpeed(1, 0.5)");
    ASSERT_NE(m->TheAnimator(), nullptr);
    EXPECT_FLOAT_EQ(m->TheAnimator()->animator()->speed(), 0.5f);
}

}  // namespace
