// Robots, early robots and walkers: what the queue makes of their role types, the robots'
// state set, position syncs and arrivals (the turn to the look-at role, Lua 15), and walkers
// walking their way points with the fades at both ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/timers/TimerMgr.h"
#include "entities/EarlyRobot.h"
#include "entities/data/BeAttackData.h"
#include "entities/EntityFixture.h"
#include "entities/Robot.h"
#include "entities/Walker.h"
#include "presentation/effects/RoleEffectWidget.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/BuffState.h"
#include "entities/states/DestroyState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/RobotAttackState.h"
#include "entities/states/RobotRunState.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/Transform.h"
#include "support/GroundScene.h"

namespace noxtest {
namespace {

// Also records the four-value commands (id, x, y, z) as "x,y,z", rounded.
class SyncSink : public EntityCommandSink {
public:
    void call(LuaCallCmd id, const Variant& a, const Variant& x, const Variant& y, const Variant& z) override {
        auto r = [](const Variant& v) { return std::to_string(std::lround(v.AsDouble())); };
        calls.push_back({id, a.AsInt(), r(x) + "," + r(y) + "," + r(z)});
    }
    using EntityCommandSink::call;
};

class RobotWalkerTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        VelaLuaCallMgr::Release();  // the first sink stays: this one takes its place
        sink = std::make_shared<SyncSink>();
        VelaLuaCallMgr::Register(sink);
        MakeGround();
        VelaTimer::TimerMgr::Initilize();
    }
    void TearDown() override {
        VelaTimer::TimerMgr::Release();
        EntityTest::TearDown();
    }

    // A role of the type made by the queue, on the ground at `at`, moving at speed 6.
    template <class T>
    T* Make(int64_t id, RoleType type, engine::Vector3 at = {0, 0, 0}) {
        Record(id, type)->MoveSpeed = 6;
        EntityMgr::create(EntityMgr::Roles().GetData(id), nullptr);
        for (int i = 0; i < 30 && !Initialised(id); ++i) Frames(1);
        T* role = EntityMgr::Roles().GetRole<T>(id);
        if (role) role->Kick(at);
        return role;
    }
    // Walks the points as a path: the first is run to, the rest wait as way points.
    void Walk(Role* role, std::vector<engine::Vector3> points) {
        for (size_t i = 1; i < points.size(); ++i) role->CachePath().push_back(points[i]);
        role->TransFSM(StateFlags::Run, FSMArgs::create({points[0], 6.0f, true}));
    }
    bool RunUntilIdle(Role* role, int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            if (role->FSM()->CurrentStateFlag == "Idle") return true;
        }
        return false;
    }
    float Yaw(const Role* role) const { return role->Prefab()->transform()->eulerAngles().y; }

    // The type of the role's current material effect (None when idle).
    static RoleEffectType CurrentEffect(Role* role) {
        BaseRoleEffect* e = role->Effect() ? role->Effect()->CurrentEffect() : nullptr;
        return e ? e->Rtype() : RoleEffectType::None;
    }
    // Argument 0 of the current effect.
    static float ArgOf(Role* role) { return role->Effect()->CurrentEffect()->args().GetParam<float>(0); }
};

TEST_F(RobotWalkerTest, TheQueueMakesRobotsEarlyRobotsAndWalkers) {
    const std::pair<RoleType, const std::type_info*> rows[] = {{RoleType::Robot, &typeid(Robot)},
                                                               {RoleType::CGFightActor, &typeid(Robot)},
                                                               {RoleType::EarlyRobot, &typeid(EarlyRobot)},
                                                               {RoleType::Walker, &typeid(Walker)}};
    int64_t id = 100;
    for (const auto& [type, cls] : rows) {
        Actor* made = Make<Actor>(++id, type);
        ASSERT_TRUE(made) << int(type);
        EXPECT_EQ(typeid(*made), *cls) << int(type);
    }
    // Controllers: an early robot's is 0.1 wide, a walker's has no width.
    EXPECT_FLOAT_EQ(EntityMgr::Roles().GetRole<Role>(103)->CC()->radius(), 0.1f);
    EXPECT_FLOAT_EQ(EntityMgr::Roles().GetRole<Role>(104)->CC()->radius(), 0.0f);
}

TEST_F(RobotWalkerTest, RobotsCarryTheFightingStatesAndWalkersThePartEntitySet) {
    auto* robot = Make<Robot>(1, RoleType::Robot);
    auto* early = Make<EarlyRobot>(2, RoleType::EarlyRobot);
    auto* walker = Make<Walker>(3, RoleType::Walker);
    for (Robot* r : {robot, static_cast<Robot*>(early)}) {
        FSMWidget* fsm = r->FSM();
        EXPECT_TRUE(dynamic_cast<IdleState*>(fsm->GetState("Idle")));
        EXPECT_TRUE(dynamic_cast<RobotRunState*>(fsm->GetState("Run")));
        EXPECT_TRUE(dynamic_cast<BuffState*>(fsm->GetState("Buff")));
        EXPECT_TRUE(dynamic_cast<BeAttackState*>(fsm->GetState("BeAttack")));
        EXPECT_TRUE(dynamic_cast<RobotAttackState*>(fsm->GetState("SkillAttack")));
        EXPECT_TRUE(dynamic_cast<DestroyState*>(fsm->GetState("Destroy")));
        EXPECT_TRUE(fsm->GetState("AnyMotion"));
    }
    FSMWidget* fsm = walker->FSM();
    EXPECT_FALSE(dynamic_cast<RobotRunState*>(fsm->GetState("Run")));
    EXPECT_TRUE(fsm->GetState("Run"));
    EXPECT_EQ(fsm->GetState("SkillAttack"), nullptr);
    EXPECT_EQ(fsm->GetState("BeAttack"), nullptr);
}

TEST_F(RobotWalkerTest, ARobotSyncsPositionsAsAMonsterDoes) {
    auto* robot = Make<Robot>(7, RoleType::Robot);
    robot->SyncPosition({3, 1, -4});
    const auto calls = sink->Of(LuaCallCmd::MonsterPositionSyncMsg);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].roleId, 7);
    EXPECT_EQ(calls[0].value, "3,1,-4");
}

TEST_F(RobotWalkerTest, AKnockBackFromTheMainPlayerReportsTheRobotsLandingPoint) {
    Make<EntityRole>(1, RoleType::Entity, {-2, 0, 0});
    EntityMgr::Roles().PlayerID = 1;
    auto* robot = Make<Robot>(7, RoleType::Robot, {3, 0, 0});
    robot->LookAt(270.0f);  // facing the player: pushed back along +x
    auto hit = DataCachePoolMgr::GetCacheBeAttackData();
    hit->Launther = 1;
    hit->skillGUID = 1;
    hit->hitstyle = static_cast<int32_t>(HitStyle::Repel);
    hit->hitbackstep = 2;
    hit->hitbackspeed = 10;
    hit->hitheight = 1;
    hit->hitdir = static_cast<int32_t>(HitDir::Back);
    robot->BeAttack(hit);
    const auto calls = sink->Of(LuaCallCmd::MonsterPositionSyncMsg);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].roleId, 7);
    // Two back along x, on the walkable mask under the ground (the sampled landing point).
    EXPECT_EQ(calls[0].value.substr(0, 2), "5,");
    EXPECT_EQ(calls[0].value.substr(calls[0].value.size() - 2), ",0");
}

TEST_F(RobotWalkerTest, ARobotFollowsItsRouteAndTurnsToItsLookAtRoleOnArrival) {
    auto* robot = Make<Robot>(7, RoleType::Robot);
    Make<EntityRole>(8, RoleType::Entity, {10, 0, 4});
    robot->LookAtId(8);
    Walk(robot, {{2, 0, 0}, {2, 0, 4}, {4, 0, 4}});
    ASSERT_TRUE(RunUntilIdle(robot));
    EXPECT_NEAR(robot->Position().x, 4, 0.05f);
    EXPECT_NEAR(robot->Position().z, 4, 0.05f);
    EXPECT_TRUE(robot->CachePath().empty());
    EXPECT_NEAR(Yaw(robot), 90, 1);  // towards the role east of it
}

TEST_F(RobotWalkerTest, AFailedRobotMoveKeepsItsLookAtTarget) {
    auto* robot = Make<Robot>(7, RoleType::Robot);
    Make<EntityRole>(8, RoleType::Entity, {0, 0, -5});
    robot->LookAt(90.0f);
    robot->LookAtId(8);
    robot->OnMoveReached(false);
    EXPECT_NEAR(Yaw(robot), 90, 0.5f);
    robot->OnMoveReached(true);  // the target was kept: this arrival turns to it
    Frames(30);
    EXPECT_NEAR(Yaw(robot), 180, 1);
    EXPECT_TRUE(sink->Of(LuaCallCmd::onMoveReached).empty());  // a plain robot tells no one
}

TEST_F(RobotWalkerTest, AnEarlyRobotReportsEveryArrival) {
    auto* early = Make<EarlyRobot>(9, RoleType::EarlyRobot);
    early->OnMoveReached(false);
    Walk(early, {{1, 0, 0}});
    ASSERT_TRUE(RunUntilIdle(early));
    const auto calls = sink->Of(LuaCallCmd::onMoveReached);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].roleId, 9);
    EXPECT_EQ(calls[0].value, "false");
    EXPECT_EQ(calls[1].value, "true");
}

TEST_F(RobotWalkerTest, AWalkerFadesInWalksItsPointsAndFadesOutAtTheEnd) {
    auto* walker = Make<Walker>(30, RoleType::Walker, {50, 0, 50});
    walker->FadeIn({1, 0, 1});
    EXPECT_EQ(CurrentEffect(walker), RoleEffectType::FadeIn);
    EXPECT_NEAR(walker->Position().x, 1, 1e-4);
    EXPECT_NEAR(walker->Position().y, 0.05f, 1e-3);  // on the ground

    Walk(walker, {{3, 0, 1}, {3, 0, 3}, {5, 0, 3}});
    // The fade-out waits for the fade-in (queued behind it when the way is short); none runs
    // between the legs.
    for (int i = 0; i < 300 && CurrentEffect(walker) != RoleEffectType::FadeOut; ++i) {
        Frames(1);
        EXPECT_TRUE(walker->Effect()->queue().size() <= 1u);
    }
    EXPECT_NEAR(walker->Position().x, 5, 0.05f);
    EXPECT_NEAR(walker->Position().z, 3, 0.05f);
    EXPECT_EQ(CurrentEffect(walker), RoleEffectType::FadeOut);
    EXPECT_FLOAT_EQ(ArgOf(walker), 1.0f);
    EXPECT_TRUE(RunUntilIdle(walker));
}

TEST_F(RobotWalkerTest, AWalkerWithoutWayPointsFadesOutOnItsFirstArrival) {
    auto* walker = Make<Walker>(30, RoleType::Walker);
    walker->Effect()->Dispose();  // the start's fade-in out of the way
    walker->OnMoveReached(true);
    EXPECT_EQ(CurrentEffect(walker), RoleEffectType::FadeOut);
}

}  // namespace
}  // namespace noxtest
