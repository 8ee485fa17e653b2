// The grid mini-game's movers: the local player steered by a direction, the remote player
// walking to its reported cell and yaw, the monster's queue, speed-up and knock-away flight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/scene/LayerHelper.h"
#include "entities/move/BombermanMonsterMoveWidget.h"
#include "entities/move/BombermanMoveWidget.h"
#include "entities/move/BombermanNetMoveWidget.h"
#include "entities/move/IMoveAgent.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"

using engine::Vector3;

namespace {

// A role stand-in with a controller and a model child, recording the mover's reports.
template <class Mover>
class GridAgent : public IMoveAgent {
public:
    // The mover is handed a plain pointer to this agent and reports through it in later frames, so
    // the agent has to stay alive and in place while frames run.
    explicit GridAgent(Vector3 at) {
        object = engine::GameObject::Create("role");
        object->transform()->SetPosition(at);
        object->AddComponent<engine::CharacterController>()->SetCenter({0, 1, 0});
        model = engine::GameObject::Create("model");
        model->transform()->SetParent(object->transform(), false);
        mover = object->AddComponent<Mover>();
        mover->SetAgent(this);
    }
    // The movers get the model child here, not the role object. Yaw() reads the same child, so the
    // tests see the turning of the model, while Position() follows the role.
    engine::GameObject* Prefab() const override { return model; }
    Vector3 Position() const override { return object->transform()->position(); }
    void SetPosition(Vector3 p) override { object->transform()->SetPosition(p); }
    void OnMoveInit() override { calls.push_back("init"); }
    void OnJumpInit() override { calls.push_back("jump"); }
    void OnJumpReached() override { calls.push_back("landed"); }
    void OnBreakMove() override { calls.push_back("break"); }
    // A move that ends without success is recorded under another word, so it cannot pass for an
    // arrival in the checks of calls.
    void OnMoveReached(bool success) override { calls.push_back(success ? "reached" : "stopped"); }
    void OnMoveUpdate() override {}
    void OnDodgeReached() override { calls.push_back("dodged"); }
    int64_t GetID() const override { return 1; }
    float Yaw() const { return model->transform()->eulerAngles().y; }

    engine::GameObject* object = nullptr;
    engine::GameObject* model = nullptr;
    Mover* mover = nullptr;
    std::vector<std::string> calls;
};

// The seconds in one simulated frame. Expected distances follow from it: speed 3 for 30 frames is
// 3 units.
constexpr float kFrame = 1.0f / 30;

class GridMoversTest : public noxtest::EngineTest {};

TEST_F(GridMoversTest, TheLocalPlayerWalksAlongItsDirectionUntilItIsZero) {
    GridAgent<BombermanMoveWidget> a({0, 0, 0});
    Frames(5);  // no direction: stands still
    EXPECT_EQ(a.Position(), (Vector3{0, 0, 0}));
    // The vector has length 2 but the role covers 3 units in one second, so only its direction
    // counts and the speed argument sets the pace.
    a.mover->MoveTo(Vector3{0, 0, 2}, 3, true, false);  // a direction, not a point
    Frames(30);
    EXPECT_NEAR(a.Position().z, 3, 1e-3);
    EXPECT_NEAR(a.Position().y, 0, 1e-4);  // no gravity
    EXPECT_NEAR(a.Yaw(), 0, 0.5f);
    a.mover->JumpTo(Vector3{-1, 0, 0}, 5, 6, true, 1);  // the same as MoveTo
    Frames(10);
    // Speed 6 for 10 frames is 2 units, here towards -x.
    EXPECT_NEAR(a.Position().x, -2, 1e-3);
    // Yaw 0 faces +z, so -x is 270 degrees.
    EXPECT_NEAR(a.Yaw(), 270, 1);
    // A zero direction is the stop order for this mover. The position is taken before another
    // frame runs, so even one further step would show.
    a.mover->MoveTo(Vector3{}, 6, true, false);
    const Vector3 stopped = a.Position();
    Frames(5);
    EXPECT_EQ(a.Position(), stopped);
    EXPECT_TRUE(a.calls.empty());  // no reports at all
}

TEST_F(GridMoversTest, TheRemotePlayerSnapsOntoItsGoalTakesTheYawAndReportsOnce) {
    GridAgent<BombermanNetMoveWidget> a({0, 0, 0});
    a.mover->JumpTo(Vector3{3, 9, 0}, 135, 6, true, 1);  // height 135: the yaw on arrival
    Frames(1);
    // One frame at speed 6 is 6 / 30 = 0.2 units.
    EXPECT_NEAR(a.Position().x, 0.2f, 1e-4);
    EXPECT_NEAR(a.Position().y, 0, 1e-4);  // the goal is taken at the role's height
    // 3 units at 0.2 a frame take 15 frames. With the one above, 16 have run, which leaves one
    // spare for the arrival.
    Frames(15);
    // The comparison is exact, so stopping merely close to the goal would fail.
    EXPECT_EQ(a.Position(), (Vector3{3, 0, 0}));
    // Walking along +x would leave a yaw of 90, so 135 can come only from the height argument.
    EXPECT_NEAR(a.Yaw(), 135, 0.01f);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"reached"}));
    EXPECT_FALSE(a.mover->HasGoal());
    Frames(5);
    EXPECT_EQ(a.calls.size(), 1u);
}

// The goal equals a default Vector3, so a mover that took the zero vector to mean "no goal" would
// stay at x = 2 and report nothing.
TEST_F(GridMoversTest, TheWorldOriginIsAGoalLikeAnyOther) {
    GridAgent<BombermanNetMoveWidget> a({2, 0, 0});
    a.mover->MoveTo(Vector3{0, 0, 0}, 6, true, false);
    Frames(20);
    EXPECT_EQ(a.Position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(a.calls, (std::vector<std::string>{"reached"}));
}

TEST_F(GridMoversTest, AMonsterWalksItsQueueFasterWhenItIsLongAndReportsTheLastPoint) {
    GridAgent<BombermanMonsterMoveWidget> a({0, 0, 0});
    for (float x : {3.0f, 6.0f, 9.0f}) a.mover->JumpTo(Vector3{x, 0, 0}, 0, 3, false, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(a.mover->AddSpeed(), 1.4f);
    EXPECT_NEAR(a.Position().x, 3 * 1.4f * kFrame, 1e-4);
    // The frame limit lets a stuck mover fail the checks below instead of hanging the test.
    for (int i = 0; i < 300 && a.mover->Targets().size() > 1; ++i) Frames(1);
    // One more frame lets the mover work out its speed factor with a single point left.
    Frames(1);
    EXPECT_FLOAT_EQ(a.mover->AddSpeed(), 1.0f);
    // Two of the three points are behind it by now, and neither was reported.
    EXPECT_TRUE(a.calls.empty());
    for (int i = 0; i < 300 && !a.mover->Targets().empty(); ++i) Frames(1);
    EXPECT_NEAR(a.Position().x, 9, 0.04f);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"reached"}));
}

TEST_F(GridMoversTest, AKnockAwayFlightDropsTheQueueSlowsToAStopAndSpins) {
    GridAgent<BombermanMonsterMoveWidget> a({0, 0, 0});
    // This queued walk leads along +z. It is there to be dropped, and the check that z stays 0
    // would catch any step of it.
    a.mover->JumpTo(Vector3{0, 0, 5}, 0, 3, false, 1);
    a.mover->MoveTo(Vector3{2, 0, 0}, 10, true, false);  // along +x, speed 10
    EXPECT_TRUE(a.mover->Targets().empty());
    EXPECT_TRUE(a.mover->IsGoFly());
    Frames(1);
    // The model spins 10 degrees a frame, whatever the flight speed.
    EXPECT_NEAR(a.Yaw(), 10, 0.01f);
    int frames = 1;
    float lastX = a.Position().x;
    while (a.mover->IsGoFly() && frames < 100) {
        Frames(1);
        ++frames;
        // This would fail if the slowing speed were allowed to drop below zero.
        EXPECT_GE(a.Position().x, lastX);  // never a step backwards
        lastX = a.Position().x;
    }
    // Slowing by 20 per second takes 2/3 off the speed each frame, so it reaches 0 after 15
    // frames. The 15 speeds add up to 70, and 70 / 30 gives the 7/3 units checked next.
    EXPECT_NEAR(frames, 15, 1);  // 10 / 20 per second = 0.5 s
    // The speed falls before each step: 9.33, 8.67, ... 0 units a second, a frame each.
    EXPECT_NEAR(a.Position().x, 7.0f / 3, 0.05f);
    EXPECT_EQ(a.Position().z, 0);
    EXPECT_NEAR(a.Yaw(), 10.0f * frames, 0.01f);
    // The flight ends silently: no drift afterwards, and no report to the agent.
    Frames(3);
    EXPECT_EQ(a.Position().x, lastX);
    EXPECT_TRUE(a.calls.empty());
}

}  // namespace
