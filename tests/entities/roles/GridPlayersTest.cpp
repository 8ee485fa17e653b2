// The grid mini-game's roles: each makes its own grid mover, climbs no step, sizes its
// controller from its model row, idles in TranIdleState, and an arrival only stops the run
// animation.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "core/timers/TimerMgr.h"
#include "entities/GroundedEntityFixture.h"
#include "entities/move/BombermanMonsterMoveWidget.h"
#include "entities/move/BombermanMoveWidget.h"
#include "entities/move/BombermanNetMoveWidget.h"
#include "entities/player/BombermanNetMonster.h"
#include "entities/player/BombermanNetPlayer.h"
#include "entities/player/BombermanPlayer.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/PlayerSkillAttackState.h"
#include "entities/states/StateFlagsString.h"
#include "entities/states/TranIdleState.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/CharacterController.h"
#include "presentation/animation/AnimatorWidget.h"
#include "support/GroundScene.h"

using engine::Vector3;

namespace {

class GridPlayersTest : public noxtest::GroundedEntityTest {
protected:
    static constexpr int32_t kSlim = 1010;  // height 2, volume 0.4

    void AddResources(noxtest::Rows& modelInfo, noxtest::Rows& /*modelConfig*/) override {
        modelInfo.push_back({"1010", R"({"ID":1010,"Model":"knight","Scale":1,"height":2,"volume":0.4})"});
    }
    template <class T>
    T* Grid(int64_t id, RoleType type, int32_t skin = kSlim) {
        T* role = SpawnTyped<T>(id, type, skin);
        if (!role) return nullptr;
        EntityMgr::Roles().GetData(id)->MoveSpeed = 6;
        role->Kick({0, 0, 0});
        return role;
    }
    static float Speed(Role* role) { return role->TheAnimator()->animator()->GetFloat("speed"); }
};

}  // namespace

TEST_F(GridPlayersTest, EachGridRoleMakesItsOwnMoverAndAGridController) {
    auto* local = Grid<BombermanPlayer>(701, RoleType::MainBomberMan);
    auto* remote = Grid<BombermanNetPlayer>(702, RoleType::NetBomberMan);
    auto* monster = Grid<BombermanNetMonster>(703, RoleType::MonsterBomberMan);
    ASSERT_NE(local, nullptr);
    ASSERT_NE(remote, nullptr);
    ASSERT_NE(monster, nullptr);
    // The exact mover class of each (the three derive from one another).
    EXPECT_EQ(typeid(*dynamic_cast<engine::Component*>(local->TheMove())), typeid(BombermanMoveWidget));
    EXPECT_EQ(typeid(*dynamic_cast<engine::Component*>(remote->TheMove())), typeid(BombermanNetMoveWidget));
    EXPECT_EQ(typeid(*dynamic_cast<engine::Component*>(monster->TheMove())), typeid(BombermanMonsterMoveWidget));
    EXPECT_EQ(local->GetComponent<MoveWidget>(), dynamic_cast<MoveWidget*>(local->TheMove()));  // one mover only
    for (Role* role : {static_cast<Role*>(local), static_cast<Role*>(remote), static_cast<Role*>(monster)}) {
        EXPECT_FLOAT_EQ(role->CC()->stepOffset(), 0);
        EXPECT_FLOAT_EQ(role->CC()->radius(), 0.4f);  // min(height / 2, volume), not a player's 0.7
        FSMWidget* fsm = role->FSM();
        EXPECT_NE(dynamic_cast<TranIdleState*>(fsm->GetState(StateFlagsString::Idle())), nullptr);
        EXPECT_NE(dynamic_cast<PlayerSkillAttackState*>(fsm->GetState(StateFlagsString::SkillAttack())), nullptr);
        EXPECT_NE(fsm->GetState(StateFlagsString::CrawlIdle()), nullptr);
        EXPECT_EQ(fsm->CurrentStateFlag, StateFlagsString::Idle());
    }
    // A slim row's half height is the smaller one.
    auto* flat = Grid<BombermanNetPlayer>(704, RoleType::NetBomberMan, kKnight);
    ASSERT_NE(flat, nullptr);
    EXPECT_FLOAT_EQ(flat->getColliderBox(), 0);  // the knight's row has no volume
}

TEST_F(GridPlayersTest, ARemotePlayersArrivalOnlyStopsTheRunAnimation) {
    auto* remote = Grid<BombermanNetPlayer>(711, RoleType::NetBomberMan);
    ASSERT_NE(remote, nullptr);
    remote->CachePath().push_back(Vector3(9, 0, 9));  // a way point the grid never walks
    remote->TheAnimator()->PlayAnimation("speed", 3.0f);
    ASSERT_FLOAT_EQ(Speed(remote), 3);
    remote->TheMove()->JumpTo(Vector3(2, 0, 0), 90, 6, true, 1);  // the reported cell and yaw
    ASSERT_TRUE(RunFramesUntil([&] { return Speed(remote) == 0; }));
    EXPECT_NEAR(remote->Position().x, 2, 1e-3);
    EXPECT_EQ(remote->CachePath().size(), 1u);
    EXPECT_EQ(remote->FSM()->CurrentStateFlag, StateFlagsString::Idle());
    // A run whose mover arrives stays in Run: the state hears nothing of the arrival.
    remote->TransFSM(StateFlags::Run, FSMArgs::create({Vector3(4, 0, 0), 6.0f, true}));
    ASSERT_TRUE(RunFramesUntil([&] { return remote->Position().x > 3.99f; }));
    Frames(5);
    EXPECT_EQ(remote->FSM()->CurrentStateFlag, StateFlagsString::Run());
    EXPECT_TRUE(sink->Of(LuaCallCmd::onMoveReached).empty());
}

TEST_F(GridPlayersTest, AMonsterWalksItsQueueAndArrivesOnceAtItsEnd) {
    auto* monster = Grid<BombermanNetMonster>(721, RoleType::MonsterBomberMan);
    ASSERT_NE(monster, nullptr);
    monster->TheAnimator()->PlayAnimation("speed", 2.0f);
    IMove* mover = monster->TheMove();
    mover->JumpTo(Vector3(1, 0, 0), 0, 4, true, 1);
    mover->JumpTo(Vector3(1, 0, 1), 0, 4, true, 1);
    Frames(3);
    EXPECT_FLOAT_EQ(Speed(monster), 2);  // the first point is no arrival
    ASSERT_TRUE(RunFramesUntil([&] { return Speed(monster) == 0; }));
    EXPECT_NEAR(monster->Position().x, 1, 0.05);
    EXPECT_NEAR(monster->Position().z, 1, 0.05);
}
